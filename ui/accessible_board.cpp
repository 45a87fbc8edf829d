/*
 * Gives assistive technology a child for each board element whose role is not none, and one more
 * for the warning. Two numberings run through the code: a child's position, which skips the
 * elements that only draw, and the element index, which picks the slot in ids_ and stands for the
 * warning when it equals elements().size(). Questions come in through the board's interface to an
 * item, which reads the board afresh at each call. Changes go the other way: the board's signals,
 * connected by tellBoardChanges(), become events sent on those same items.
 */
#include "accessible_board.h"

#include <QAccessibleWidget>
#include <vector>

#include "accessible_leaf.h"
#include "board.h"
#include "buttons.h"
#include "qt_values.h"

namespace pamuroko::ui {

namespace {

// A negative index would turn into a huge one here, so its sign has to be checked beforehand.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The time the clock tells when asked: never sent, so that the seconds
// going by are not announced.
class ClockText final : public QAccessibleTextInterface {
 public:
  ClockText(const Board* board, int item) : board_(board), item_(item) {}
  // The end is one past the last character wanted, while mid() takes a length: with "00:03",
  // text(3, 5) asks for 2 characters and gives "03".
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
  // The whole time is one run without attributes, so the run is from 0 to the character count
  // whatever offset is asked about.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString time() const { return toQString(board_->elements()[at(item_)].accessible.value); }
  const Board* board_;
  int item_;
};

// An item of the board, as an accessible child of it. The board outlives
// it: the board's own interface deletes its items' interfaces.
class AccessibleItem final : public AccessibleLeaf, public QAccessibleActionInterface {
 public:
  AccessibleItem(Board* board, int item) : AccessibleLeaf(board), board_(board), item_(item) {}

  // warning() has to be asked before told(): the warning's index is one past the last element,
  // where told() would read beyond the end of elements().
  QString text(QAccessible::Text t) const override {
    if (warning()) return t == QAccessible::Name ? toQString(board_->warning().text) : QString();
    if (t == QAccessible::Name) return toQString(told().name);
    if (t == QAccessible::Description) return toQString(told().description);
    return {};
  }
  QRect rect() const override {
    // The warning has no element of its own, so it takes the place of lbltyuui. Only the corner is
    // mapped to the screen; the size is kept as it is.
    const QRect place = board_->place(warning() ? static_cast<int>(elements::lbltyuui) : item_);
    return QRect(board_->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override {
    if (warning()) return QAccessible::Notification;
    switch (told().role) {
      case Role::button:
        return QAccessible::Button;
      case Role::clock:
      case Role::text:
        return QAccessible::StaticText;
      case Role::menuItem:
        return QAccessible::MenuItem;
      case Role::none:
        break;
    }
    return QAccessible::NoRole;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const bool shown = warning() ? board_->warning().spoken : told().inTree;
    // An element out of the tree is offscreen but not invisible, while a warning that is not
    // spoken is both. For a button with inTree false on a visible board, invisible is false and
    // offscreen true; hiding the board makes every item invisible.
    state.invisible = !board_->isVisible() || (warning() && !shown);
    state.offscreen = !shown;
    state.focusable = !warning() && told().focusable;
    state.focused = state.focusable && board_->hasFocus() && board_->focusedElement() == item_;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The result is a bare void*, so the cast to the exact interface has to happen here: the
    // action part is a second base and need not start where the object does.
    if (type == QAccessible::ActionInterface && pressable()) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && !warning() && told().role == Role::clock)
      return static_cast<QAccessibleTextInterface*>(&clockText_);
    return nullptr;
  }

  QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }
  void doAction(const QString& action) override {
    // Only the action that actionNames() offers to a button gets through; anything else is dropped
    // without a signal.
    if (!pressable() || action != pressAction()) return;
    // A press and a click of the left button.
    emit board_->pressed(item_, buttons::left);
    emit board_->clicked(item_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // With 40 elements, items 0 to 39 are elements and item 40 is the warning.
  bool warning() const { return at(item_) == board_->elements().size(); }
  const Accessible& told() const { return board_->elements()[at(item_)].accessible; }
  bool pressable() const { return !warning() && told().role == Role::button; }

  Board* board_;
  int item_;
  // Must stay declared after board_ and item_: members are initialised in order of declaration,
  // and this one is built from both.
  ClockText clockText_{board_, item_};
};

// The board: its children are the items it tells, not those that only draw.
class AccessibleBoardWidget final : public QAccessibleWidget {
 public:
  explicit AccessibleBoardWidget(Board* board) : QAccessibleWidget(board) {}
  ~AccessibleBoardWidget() override {
    // The items belong to Qt's cache, not to this object, and hold a plain pointer to the board,
    // so they have to be taken out of the cache here.
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(told().size()); }
  // The index is a position among the told items. With the roles button, none and text, told() is
  // {0, 2, 3}: child(1) is element 2, child(2) is the warning and child(3) is null.
  QAccessibleInterface* child(int index) const override {
    const std::vector<int>& items = told();
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return ofItem(items[at(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<int>& items = told();
    // Comparing pointers works because ofItem() keeps giving the same interface for an item until
    // ids_ is rebuilt. Items not asked for before are made on the way.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (ofItem(items[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int item = board()->elementAt(board()->mapFromGlobal(QPoint(x, y)));
    // A negative item means that no element is there, and is ruled out before it is used as an
    // index. An element that only draws counts as nothing too.
    return item >= 0 && board()->elements()[at(item)].accessible.role != Role::none ? ofItem(item) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int focused = board()->focusedElement();
    return board()->hasFocus() && focused >= 0 ? ofItem(focused) : nullptr;
  }

  // The item's interface, made the first time it is asked for.
  QAccessibleInterface* ofItem(int item) const {
    // One more for the warning.
    if (ids_.size() != board()->elements().size() + 1) {
      // Reached on first use, when ids_ is empty, and whenever the number of elements has changed.
      // All items go, since an index may now mean something else: growing from 3 elements to 4,
      // slot 3 turns from the warning into an element. Pointers given out earlier are dead after
      // this.
      for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
      ids_.assign(board()->elements().size() + 1, 0);
    }
    // The item is an element index, not a child position, and has to lie between 0 and
    // elements().size(): it is not checked.
    QAccessible::Id& id = ids_[at(item)];
    // Qt's cache owns the interface from here on.
    if (id == 0)
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
      id = QAccessible::registerAccessibleInterface(new AccessibleItem(board(), item));
    return QAccessible::accessibleInterface(id);
  }

 private:
  Board* board() const { return static_cast<Board*>(widget()); }
  // Rebuilt at each call, so a changed role counts at once. The reference is to told_, which the
  // next call overwrites, so a caller must be done with it by then.
  const std::vector<int>& told() const {
    told_.clear();
    const auto& elements = board()->elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (elements[i].accessible.role != Role::none) told_.push_back(static_cast<int>(i));
    told_.push_back(static_cast<int>(elements.size()));
    return told_;
  }

  mutable std::vector<QAccessible::Id> ids_;
  mutable std::vector<int> told_;
};

// The cast holds only if the board's interface came from boardInterface(), so the factory of
// installAccessibleControls() has to be in place before that interface is first asked for.
AccessibleBoardWidget* accessibleOf(Board& board) {
  return static_cast<AccessibleBoardWidget*>(QAccessible::queryAccessibleInterface(&board));
}

void send(QAccessibleInterface* item, QAccessible::Event type) {
  QAccessibleEvent event(item, type);
  QAccessible::updateAccessibility(&event);
}

// Compares name, description and inTree, but not the value, which is why a ticking clock stays
// silent. The name and description go out before the item is shown, so a listener that hears of it
// already has its new words.
void tellChange(Board& board, int element, const Accessible& before, const Accessible& now) {
  if (!QAccessible::isActive() || now.role == Role::none) return;
  QAccessibleInterface* told = accessibleOf(board)->ofItem(element);
  if (before.name != now.name) send(told, QAccessible::NameChanged);
  if (before.description != now.description) send(told, QAccessible::DescriptionChanged);
  if (before.inTree != now.inTree) send(told, now.inTree ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

// The text and its being spoken are compared separately: a new text that also starts to be spoken
// sends NameChanged and then ObjectShow, while the same text spoken again sends nothing.
void tellWarning(Board& board, const Announcement& before, const Announcement& now) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* told = accessibleOf(board)->ofItem(static_cast<int>(board.elements().size()));
  if (before.text != now.text) send(told, QAccessible::NameChanged);
  if (before.spoken != now.spoken) send(told, now.spoken ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void tellFocus(Board& board, int element) {
  if (!QAccessible::isActive()) return;
  send(accessibleOf(board)->ofItem(element), QAccessible::Focus);
}

}  // namespace

QAccessibleInterface* boardInterface(Board* board) { return new AccessibleBoardWidget(board); }

// Call it once for each board: a second call would connect everything again and send each event
// twice. The board is also the context of the connections, so they end with it and the captured
// reference is not used after its death.
void tellBoardChanges(Board& board) {
  QObject::connect(&board, &Board::accessibleChanged, &board,
                   [&board](int element, const Accessible& before, const Accessible& now) {
                     tellChange(board, element, before, now);
                   });
  QObject::connect(&board, &Board::warningChanged, &board,
                   [&board](const Announcement& before, const Announcement& now) { tellWarning(board, before, now); });
  QObject::connect(&board, &Board::elementFocused, &board, [&board](int element) { tellFocus(board, element); });
}

// Unlike the tell functions, this makes the interface even when no assistive technology is active.
QAccessibleInterface* accessibleElement(Board& board, int element) { return accessibleOf(board)->ofItem(element); }

}  // namespace pamuroko::ui
