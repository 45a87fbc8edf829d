/*
 * Decides which accessible interface Qt gets for each of the program's own widgets.
 * installAccessibleControls() registers controlInterface() as a factory, and Qt calls that with an
 * object when it needs the object's interface. The board's interface comes from boardInterface();
 * an announcer gets a status bar that makes its single notification child on demand, and labels
 * and windows get Qt's plain widget interface with a fitting role.
 */
#include "accessible_controls.h"

#include <QAccessibleWidget>

#include "accessible_board.h"
#include "accessible_leaf.h"
#include "announcer.h"
#include "board.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {

// The words an announcer last said, as the name of its notification.
class AccessibleWords final : public AccessibleLeaf {
 public:
  explicit AccessibleWords(Announcer* announcer) : AccessibleLeaf(announcer), announcer_(announcer) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? toQString(announcer_->said().text) : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  // The words have no place on the screen, hence the empty rectangle and the constant offscreen;
  // only invisible follows the announcer, as it starts and stops showing.
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !announcer_->showing();
    state.offscreen = true;
    return state;
  }

 private:
  Announcer* announcer_;
};

// An announcer: a status bar whose one child is the notification.
class AccessibleAnnouncer final : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::StatusBar) {}
  ~AccessibleAnnouncer() override {
    // An id of 0 means that the child was never asked for, so there is nothing to take out of Qt's
    // cache.
    if (id_ != 0) QAccessible::deleteAccessibleInterface(id_);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0) return nullptr;
    // Qt's cache owns the interface from here on.
    if (id_ == 0)
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
      id_ = QAccessible::registerAccessibleInterface(new AccessibleWords(static_cast<Announcer*>(widget())));
    return QAccessible::accessibleInterface(id_);
  }
  // Asking for child(0) makes the notification if need be, so the comparison is with the one
  // interface that stands for it.
  int indexOfChild(const QAccessibleInterface* child) const override { return child == this->child(0) ? 0 : -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  mutable QAccessible::Id id_ = 0;
};

// The class name is ignored: qobject_cast decides by the object itself, so a class derived from
// one of these is recognised too.
QAccessibleInterface* controlInterface(const QString&, QObject* object) {
  if (auto* board = qobject_cast<Board*>(object)) return boardInterface(board);
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new AccessibleAnnouncer(announcer);
  // Its name is the scene's: the text read as sentences.
  if (auto* label = qobject_cast<LabelBox*>(object)) return new QAccessibleWidget(label, QAccessible::StaticText);
  if (qobject_cast<GameWindow*>(object) || qobject_cast<InstructionsWindow*>(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  // Null leaves the object to Qt's other factories and its own defaults.
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  // A static local is initialised once, so the factory is installed by the first call and later
  // calls do nothing.
  static const bool installed = [] {
    QAccessible::installFactory(controlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace pamuroko::ui
