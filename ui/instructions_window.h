#pragma once

#include <QWidget>

#include "program.h"
#include "scene.h"
#include "twip_scale.h"

class QPushButton;

namespace pamuroko::ui {

class Announcer;

class LabelBox;

// The instructions window Form2: the text in lbl1 and the button "わかりました".
// Its client area keeps the layout's proportions at any window size,
// centred with even margins.
class InstructionsWindow final : public QWidget {
  Q_OBJECT

 public:
  // Opens at the layout's size at the given scale, as the scene lays it out.
  InstructionsWindow(const TwipScale& scale, const WindowScene& scene);

  const TwipScale& scale() const { return scale_; }
  // The client area of the layout, at the window's scale.
  QWidget* page() const { return page_; }

  LabelBox* lbl1() const { return lbl1_; }
  QPushButton* command1() const { return command1_; }
  // Where the window says the program's words.
  Announcer* announcer() const { return announcer_; }

 signals:
  // Enter or Escape, wherever the focus is.
  void keyTyped(pamuroko::Key key);
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Sizes, places, fonts and borders.
  void applyScale();
  const Element& text() const { return scene_.elements[elements::lbl1]; }
  const Element& button() const { return scene_.elements[elements::command1]; }

  TwipScale scale_;
  // The window as it opens: its frame, and its text's and button's places, looks and fonts.
  WindowScene scene_;
  QWidget* page_;
  LabelBox* lbl1_;
  QPushButton* command1_;
  Announcer* announcer_;
};

}  // namespace pamuroko::ui
