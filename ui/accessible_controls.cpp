/*
 * Describes the widgets of the windows to Qt's accessibility, one interface to a widget. The
 * factory controlInterface chooses by the widget's class or, for the board, by its place in a
 * GameWindow. The interfaces keep no copy of names, card visibility or time: they ask the widget
 * or its window at each query. So the window has to outlive the interfaces that point to it.
 */
#include "accessible_controls.h"

#include <QAccessibleWidget>

#include "clock_view.h"
#include "focus_ring.h"
#include "game_window.h"
#include "instructions_window.h"
#include "label_box.h"
#include "shadow_box.h"
#include "spoken_text.h"
#include "spoken_warning.h"

namespace pamuroko::ui {

namespace {

// Expects the control exactly two levels below the window: control, board, GameWindow. Anything
// placed otherwise gives null, which callers take as not belonging to a game.
GameWindow* gameWindowOf(const QWidget* control) {
  QWidget* board = control->parentWidget();
  return board ? qobject_cast<GameWindow*>(board->parentWidget()) : nullptr;
}

class AccessibleLabel final : public QAccessibleWidget {
 public:
  // The role is handed to the base class once, so a label whose role changes later keeps the one
  // it had when its interface was made.
  explicit AccessibleLabel(LabelBox* label) : QAccessibleWidget(label, label->accessibleRole()) {}

  QString text(QAccessible::Text t) const override {
    QString own = QAccessibleWidget::text(t);
    // A name set on the widget wins. Only an empty name falls back to the caption, and other
    // texts, such as an empty description, stay empty.
    if (t != QAccessible::Name || !own.isEmpty()) return own;
    return QString::fromStdU16String(spokenText(label()->caption().toStdU16String()));
  }

  // A card out of the player's sight is visible but not showing.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const GameWindow* window = gameWindowOf(label())) {
      const int card = window->cardIndex(label());
      // A label that is no card has a negative index and keeps the state the base class gave it.
      if (card >= 0 && !window->cardShowing(card)) state.offscreen = true;
    }
    return state;
  }

  QStringList actionNames() const override {
    // For a button this list replaces the base class's actions, and doAction treats press in the
    // same way.
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (role() == QAccessible::Button && action == pressAction())
      label()->activate();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  LabelBox* label() const { return static_cast<LabelBox*>(widget()); }
};

// The board without what only draws: the shadows, the focus ring, and the
// warning label, which its notification stands for, and the time label, which the
// clock tells.
class AccessibleBoard final : public QAccessibleWidget {
 public:
  AccessibleBoard(QWidget* board, const GameWindow* window) : QAccessibleWidget(board), window_(window) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = children();
    // A client may ask with a number from an earlier, longer list, so the range is checked against
    // the list as it is now.
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An interface without an object cannot be one of these children, which are all widgets.
    if (!child || !child->object()) return -1;
    return static_cast<int>(children().indexOf(child->object()));
  }

 private:
  // Built anew for each query, in the order of Qt's own child list, so that childCount, child and
  // indexOfChild agree on the numbering. Hidden widgets stay in the list; their state tells that
  // they are hidden.
  QList<QWidget*> children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      // A QObject's children can include timers or layouts, for which the cast gives null.
      auto* control = qobject_cast<QWidget*>(object);
      if (!control || dynamic_cast<ShadowBox*>(control) || dynamic_cast<FocusRing*>(control) ||
          control == window_->lbltyuui() || control == window_->lbltime())
        continue;
      shown.push_back(control);
    }
    return shown;
  }

  const GameWindow* window_;
};

// The clock: named, with the elapsed time as its text, read when asked and
// never sent, so that the seconds going by are not announced.
class AccessibleClock final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  AccessibleClock(ClockView* clock, const GameWindow* window)
      : QAccessibleWidget(clock, QAccessible::StaticText), window_(window) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast picks the address of the text part, which differs from that of the whole object; a
    // plain this in the void pointer would be misread.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The end is exclusive and mid wants a length: 0 to 2 gives the first two characters.
  QString text(int start, int end) const override { return time().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(time().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString time() const { return window_->elapsedTime(); }

  const GameWindow* window_;
};

// The classes are tested first and the board last, because the board is known only as the widget
// its window returns from board(). A widget without a parent passes through that test as null.
QAccessibleInterface* controlInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* label = qobject_cast<LabelBox*>(widget)) return new AccessibleLabel(label);
  if (auto* clock = qobject_cast<ClockView*>(widget)) {
    if (const GameWindow* window = gameWindowOf(clock)) return new AccessibleClock(clock, window);
    // Without a game window there is no elapsed time to ask for, so the clock is left to Qt's
    // other factories.
    return nullptr;
  }
  if (qobject_cast<SpokenWarning*>(widget)) return new QAccessibleWidget(widget, QAccessible::Notification);
  if (qobject_cast<GameWindow*>(widget) || qobject_cast<InstructionsWindow*>(widget))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (const GameWindow* window = qobject_cast<GameWindow*>(widget->parentWidget()); window && window->board() == widget)
    return new AccessibleBoard(widget, window);
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(controlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace pamuroko::ui
