#pragma once

#include <QMainWindow>

#include "scene.h"
#include "twip_scale.h"

class QAction;

namespace pamuroko::ui {

// The menu window main: a caption and a menu bar of three items that act
// as soon as they are clicked. The bar keeps the toolkit's look; its font
// follows the window's width, across which it runs, so that enlarging the
// window enlarges its items as the other windows enlarge their contents.
// From the keyboard, Alt (pressed and let go with nothing between) or F10
// opens the bar on its first item, shown as chosen, and either again closes
// it; the arrows choose an item and Enter starts it.
class MenuWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Opens with a client area of the layout's size at the given scale.
  // Its caption and items are the scene's.
  MenuWindow(const TwipScale& scale, const WindowScene& scene);

  const TwipScale& scale() const { return scale_; }

  QAction* asobikata() const { return asobikata_; }  // "あそびかた"
  QAction* game() const { return game_; }            // "ゲーム"
  QAction* end() const { return end_; }              // "おわり"

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Watches the window's keys and presses for a lone Alt while it shows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu's font.
  void applyScale();
  // Opens the bar on its first item, or closes it when it is open.
  void toggleMenuBar();

  TwipScale scale_;
  QAction* asobikata_;
  QAction* game_;
  QAction* end_;
  bool altAlone_ = false;  // Alt is down and nothing else came since
};

}  // namespace pamuroko::ui
