#pragma once

#include <QTimer>
#include <QWidget>

#include "speech.h"

namespace pamuroko::ui {

// Where a window says the program's words to a screen reader: a status bar
// that takes no room, whose one child is a notification with the words as
// its name. Each utterance shows the notification anew, which a screen
// reader speaks as it is, with no role before it. The words wait until
// their window is the active one, so that they come after what the reader
// says of the window and its focus.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // Speaks the words, when their count is new.
  void say(const Utterance& words);
  const Utterance& said() const { return said_; }
  // Whether the notification shows the last words.
  bool showing() const { return showing_; }

 signals:
  // The notification was shown anew with these words.
  void spoken(const QString& words);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void speakWhenActive();
  void speak();

  QTimer afterActivation_;
  Utterance said_;
  bool pending_ = false;
  bool showing_ = false;
};

}  // namespace pamuroko::ui
