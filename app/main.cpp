#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "fonts.h"
#include "shell.h"
#include "system_sources.h"

int main(int argc, char* argv[]) {
  pamuroko::ui::prepareToolkit();
  QApplication application(argc, argv);
  // The launcher's name, so that the desktop pairs the windows with it.
  const QString appId = QStringLiteral("io.github.pamuroko.Pamuroko");
  QGuiApplication::setDesktopFileName(appId);
  // Windows are only hidden and shown; the program ends by "おわり" alone.
  QApplication::setQuitOnLastWindowClosed(false);
  pamuroko::ui::installFontSubstitutions();

  pamuroko::SystemClock clock;
  pamuroko::StandardRandom random;
  pamuroko::ui::Shell shell(clock, random);
  QObject::connect(&shell, &pamuroko::ui::Shell::ended, &application, &QApplication::quit, Qt::QueuedConnection);
  shell.start();
  // Finding the theme's icon and drawing the SVG take longer than the whole
  // menu window, which need not wait for them.
  QTimer::singleShot(0, &application, [appId] {
    QApplication::setWindowIcon(QIcon::fromTheme(appId, QIcon(QStringLiteral(":/icons/%1.svg").arg(appId))));
  });
  return QApplication::exec();
}
