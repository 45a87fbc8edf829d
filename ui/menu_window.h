#pragma once

#include <QMainWindow>

#include "twip_scale.h"

class QAction;

namespace pamuroko::ui {

// The menu window main: a caption and a menu bar of three items that act
// as soon as they are clicked.
class MenuWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MenuWindow(const TwipScale& scale);

  QAction* asobikata() const { return asobikata_; }  // "あそびかた"
  QAction* game() const { return game_; }            // "ゲーム"
  QAction* end() const { return end_; }              // "おわり"

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The client area's size and the menu's font.
  void applyScale();

  TwipScale scale_;
  QAction* asobikata_;
  QAction* game_;
  QAction* end_;
};

}  // namespace pamuroko::ui
