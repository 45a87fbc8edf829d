// Renders the menu window and the game window, dealt from a fixed seed and
// clock, to PNG files for the README.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "fakes.h"
#include "fonts.h"
#include "game_window.h"
#include "menu_window.h"
#include "shell.h"

namespace {

bool save(QWidget& window, const QString& path) {
  const bool saved = window.grab().toImage().save(path);
  if (!saved) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: pamuroko-screenshots MENU.png GAME.png\n");
    return 2;
  }
  pamuroko::ui::installFontSubstitutions();

  // The same deal on every run: the seed is the clock's second alone.
  pamuroko::testing::FakeClock clock{63'900'000'000};
  pamuroko::testing::SeededRandom random;
  pamuroko::ui::Shell shell(clock, random);
  shell.start();
  QApplication::processEvents();
  if (!save(*shell.menuWindow(), arguments[1])) return 1;

  shell.menuWindow()->game()->trigger();
  // One minute and 23 seconds into the game, so both hands show.
  clock.advance(83);
  shell.timer3Tick();
  QApplication::processEvents();
  return save(*shell.gameWindow(), arguments[2]) ? 0 : 1;
}
