/*
 * Drives the real windows through one seeded run and checks them after each event. next picks an
 * event that suits the present state, and play works out what it means to the game, lets the
 * referee note the state, delivers it through Qt and then has the referee judge the change. If
 * that holds, windows, board and accessibility tree are compared with the game's state. end leaves
 * by way of the menu and checks that nothing stays open or running. Qt's own warnings gather in a
 * list shared by the whole process and fail the event during which they came.
 */
#include "widget_run.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <set>
#include <vector>

#include "accessible_board.h"
#include "board.h"
#include "card_slot.h"
#include "card_status.h"
#include "game_window.h"
#include "generator.h"
#include "instructions_window.h"
#include "layout.h"
#include "menu_window.h"
#include "qt_values.h"
#include "scene.h"

namespace pamuroko::ui::clicks {

namespace ev = pamuroko::events;

namespace {

using testing::at;

std::vector<std::string>& warnings() {
  static std::vector<std::string> kept;
  return kept;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so for every window feature it leaves out
// (raise, size hints); a screen of a real window system has them.
bool platformLacksFeature(const QString& message) {
  return QGuiApplication::platformName() == QStringLiteral("offscreen") &&
         message.startsWith(QStringLiteral("This plugin does not support "));
}

// Debug and info messages are passed on but not kept. The platform's notices about features it
// lacks are dropped before both steps, so they are neither kept nor printed.
void keepWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (platformLacksFeature(message)) return;
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) warnings().push_back(message.toStdString());
  if (previousHandler) previousHandler(type, context, message);
}

Qt::MouseButton qtButton(int button) {
  switch (button) {
    case 1:
      return Qt::LeftButton;
    case 2:
      return Qt::RightButton;
    case 4:
      return Qt::MiddleButton;
    default:
      return Qt::BackButton;
  }
}

// The button as the card reports it to the game.
int gameButton(int button) { return button == 1 || button == 2 || button == 4 ? button : 0; }

// sendEvent returns only after the target has handled the event. The held buttons are those down
// after it: the button itself for a press, none for a release.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A press and its release on whatever lies uppermost at the point, as the
// window system would deliver them.
void click(QWidget* window, QPoint point, Qt::MouseButton button, bool twice = false) {
  // childAt gives null where no visible child lies, and the window itself then takes the click.
  // The point is in the window's coordinates and has to be mapped into the target's own.
  QWidget* hit = window->childAt(point);
  QWidget* target = hit ? hit : window;
  const QPoint local = target->mapFrom(window, point);
  sendMouse(target, QEvent::MouseButtonPress, local, button, button);
  sendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
  if (!twice) return;
  // Qt reports the second press as a double click in place of a press. It goes to the widget found
  // for the first one, even if the first click has hidden it or changed what lies there.
  sendMouse(target, QEvent::MouseButtonDblClick, local, button, button);
  sendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton);
}

std::string mismatch(const std::string& what, int card = -1) {
  return "the windows do not show the game: " + what + (card >= 0 ? " of card " + std::to_string(card) : "");
}

}  // namespace

// To be called once per process: a second call would store keepWarning as its own previous
// handler, and a message would then be passed round without end.
void watchQtWarnings() { previousHandler = qInstallMessageHandler(keepWarning); }

// Reading also empties the list, so each call gives just the warnings since the one before.
std::string takeQtWarnings() {
  std::string text;
  for (const std::string& w : warnings()) text += w + "\n";
  warnings().clear();
  return text;
}

WidgetRun::WidgetRun(std::uint64_t seed) : random_(seed), shell_(clock_, random_), generator_(seed) {
  // The clock starts 30 to 629 seconds before the end of a day, so midnight comes early in a run:
  // seed 0 starts at second 86,370 of the day, seed 3 at second 86,367.
  clock_.set(20'000 * 86'400 + 86'400 - 30 - static_cast<std::int64_t>(seed % 600));
  // The program's own timers, started and stopped by it, but so slow that
  // none times out by itself: every tick is an event of the run, and the
  // event loop can paint between events without one slipping in.
  for (int n = 1; n <= 3; ++n) const_cast<QTimer&>(timer(n)).setInterval(std::chrono::hours(24));
  // The clock and the timer intervals must be set by now, since the program may read the one and
  // start the others as soon as it runs.
  shell_.start();
  QApplication::processEvents();
}

// Null for a window that does not exist yet. play asks deliverable first, so the functions that
// use the result without a check get a real window.
QWidget* WidgetRun::windowOf(Window window) const {
  switch (window) {
    case Window::menu:
      return shell_.menuWindow();
    case Window::game:
      return shell_.gameWindow();
    case Window::instructions:
      return shell_.instructionsWindow();
  }
  return nullptr;
}

const QTimer& WidgetRun::timer(int n) const {
  return n == 1 ? shell_.timer1() : n == 2 ? shell_.timer2() : shell_.timer3();
}

// Whether the event could happen now: a click or close needs its window on screen, a tick needs
// its timer running. An event that could not is skipped, not failed, which is what lets a
// shortened list be replayed after the event that opened a window has been removed.
bool WidgetRun::deliverable(const WidgetEvent& e) const {
  switch (e.kind) {
    case WidgetEvent::Kind::click:
    case WidgetEvent::Kind::doubleClick:
    case WidgetEvent::Kind::close: {
      const QWidget* window = windowOf(e.window);
      return window && window->isVisible();
    }
    case WidgetEvent::Kind::menuItem:
      return shell_.menuWindow()->isVisible();
    case WidgetEvent::Kind::key:
      return shell_.gameWindow() && shell_.gameWindow()->isVisible();
    case WidgetEvent::Kind::tick:
      return timer(e.item).isActive();
    case WidgetEvent::Kind::clock:
      return true;
  }
  return false;
}

// Translates a window event into the game event the referee is to expect. It looks up the widget
// under the point and the present focus, so it must run before send changes either.
ev::Event WidgetRun::gameEventOf(const WidgetEvent& e) const {
  using ev::Kind;
  // Stands for an event that must leave the game as it is: a clock move of zero seconds.
  const ev::Event nothing = ev::clockMove(0);
  switch (e.kind) {
    // A second press at once on the same control changes nothing more: the
    // card is already black, flying or refused, the cancel already done, the
    // window already left. A double click is judged as one click.
    case WidgetEvent::Kind::click:
    case WidgetEvent::Kind::doubleClick: {
      const QWidget* hit = windowOf(e.window)->childAt(e.at);
      if (e.window == Window::game) {
        const GameWindow* game = shell_.gameWindow();
        const Board& board = *game->board();
        // Only a hit on the board itself is looked up among its elements. A point on another
        // child, or on no element, gives -1 and means nothing to the game.
        const int item = hit == &board ? board.elementAt(board.mapFrom(game, e.at)) : -1;
        if (item < 0) return nothing;
        const Element& it = board.elements()[at(item)];
        // A card takes a press of any button, with the back button reported as 0. The two labels
        // below answer to the left button alone.
        if (it.kind == ElementKind::card) return ev::press(it.card, gameButton(e.button));
        if (e.button != 1) return nothing;
        if (item == game->controlItem(GameWindow::label1)) return ev::simple(Kind::label1);
        if (item == game->controlItem(GameWindow::lblmoto)) return ev::simple(Kind::lblmoto);
      }
      if (e.window == Window::instructions && e.button == 1 && hit == shell_.instructionsWindow()->command1())
        return ev::simple(Kind::command1);
      return nothing;
    }
    case WidgetEvent::Kind::menuItem:
      // Item 2 does not come here from play, which handles it as the end of the program. The same
      // goes for the close box of the menu window in the next case.
      return ev::simple(e.item == 0 ? Kind::mnuasobikata : Kind::mnugame);
    case WidgetEvent::Kind::close:
      return ev::simple(e.window == Window::game ? Kind::form1Close : Kind::form2Close);
    case WidgetEvent::Kind::tick:
      return ev::simple(e.item == 1 ? Kind::timer1 : e.item == 2 ? Kind::timer2 : Kind::timer3);
    case WidgetEvent::Kind::clock:
      return ev::clockMove(e.seconds);
    case WidgetEvent::Kind::key: {
      // What the focus holds as the key comes.
      const FocusTarget focus = shell_.scene().focus.focus.target;
      const bool press = e.item == Qt::Key_Space || e.item == Qt::Key_Return;
      // Escape acts as label1 wherever the focus is, so it is tested before the focus holder.
      // Space and Return press what has the focus, and on a card the Menu key stands for the right
      // button. Other keys, such as Tab and the arrows, may move the focus but leave the game
      // alone.
      if (e.item == Qt::Key_Escape) return ev::simple(Kind::label1);
      if (focus.holder == FocusHolder::card && (press || e.item == Qt::Key_Menu))
        return ev::press(focus.card, press ? 1 : 2);
      if (press && focus.holder == FocusHolder::label1) return ev::simple(Kind::label1);
      if (press && focus.holder == FocusHolder::lblmoto) return ev::simple(Kind::lblmoto);
      return nothing;
    }
  }
  return nothing;
}

void WidgetRun::send(const WidgetEvent& e) {
  switch (e.kind) {
    case WidgetEvent::Kind::click:
    case WidgetEvent::Kind::doubleClick:
      click(windowOf(e.window), e.at, qtButton(e.button), e.kind == WidgetEvent::Kind::doubleClick);
      break;
    case WidgetEvent::Kind::menuItem: {
      QMenuBar* bar = shell_.menuWindow()->menuBar();
      // The menu bar is clicked at the middle of the item's own rectangle, so the item number is
      // also the index of the action in the bar.
      click(bar, bar->actionGeometry(bar->actions().at(e.item)).center(), Qt::LeftButton);
      break;
    }
    case WidgetEvent::Kind::close:
      windowOf(e.window)->close();
      break;
    // timeout is a signal that cannot be emitted from outside the timer, so it is invoked by name.
    // The direct connection makes its slots run before the call returns, ahead of the checks that
    // follow.
    case WidgetEvent::Kind::tick:
      // The timer's own signal, as its timeout would emit it.
      QMetaObject::invokeMethod(const_cast<QTimer*>(&timer(e.item)), "timeout", Qt::DirectConnection);
      break;
    case WidgetEvent::Kind::clock:
      clock_.advance(e.seconds);
      break;
    case WidgetEvent::Kind::key:
      QTest::keyClick(shell_.gameWindow()->board(), static_cast<Qt::Key>(e.item),
                      e.button == 1 ? Qt::ShiftModifier : Qt::NoModifier);
      break;
  }
  // Layouts and paints.
  QApplication::processEvents();
}

// Delivers one event and returns what broke, or nothing if all held or the event could not be
// delivered. The order matters: the expected game event, the referee's note and the count of
// removed cards must all be taken before send.
std::optional<std::string> WidgetRun::play(const WidgetEvent& e) {
  if (!deliverable(e)) return std::nullopt;
  // Choosing the third menu item or closing the menu window ends the program. The referee then
  // gets an empty clock move beforehand and is not asked afterwards; the ended flag is checked
  // instead.
  const bool ending = (e.kind == WidgetEvent::Kind::menuItem && e.item == 2) ||
                      (e.kind == WidgetEvent::Kind::close && e.window == Window::menu);
  const ev::Event game = ending ? ev::clockMove(0) : gameEventOf(e);
  referee_.before(game, shell_.app());
  const int removedBefore = shell_.app().form1().state().kesimaisuu;
  send(e);
  const int removed = shell_.app().form1().state().kesimaisuu;
  // A pair counts when the total rises by exactly two in one event. A board counts only on the
  // event that reaches cardCount, so later events on the empty board do not count it again.
  if (removed == removedBefore + 2) ++pairs_;
  if (removed == cardCount && removedBefore < cardCount) ++cleared_;
  // Taken before the game is judged, so a warning is reported first even if an invariant broke in
  // the same event.
  if (const std::string qt = takeQtWarnings(); !qt.empty()) return "Qt warned:\n" + qt;
  if (ending) {
    const AppState& a = shell_.app().state();
    if (!a.ended) return std::string("the program did not end");
  } else if (const auto violation = referee_.after(game, shell_.app(), clock_.now())) {
    return violation->invariant + " (" + violation->detail + ")";
  }
  return windowsAgainstState();
}

// Compares what the windows hold with the game's state and stops at the first difference. A window
// that does not exist counts as hidden, so the state must not call it visible.
std::optional<std::string> WidgetRun::windowsAgainstState() const {
  const AppState& a = shell_.app().state();
  const GameWindow* game = shell_.gameWindow();
  const InstructionsWindow* instructions = shell_.instructionsWindow();
  if (shell_.menuWindow()->isVisible() != a.mainVisible || (game && game->isVisible() != a.form1Visible) ||
      (instructions && instructions->isVisible() != a.form2Visible) || (!game && a.form1Visible) ||
      (!instructions && a.form2Visible))
    return mismatch("which window is shown");
  const Form1State& s = shell_.app().form1().state();
  // A timer must run exactly when the state enables it, except that after the end of the program
  // none may run, whatever the flags say.
  const std::array<bool, 3> enabled{s.timer1Enabled, s.timer2Enabled, s.timer3Enabled};
  for (int n = 1; n <= 3; ++n)
    if (timer(n).isActive() != (enabled[at(n - 1)] && !a.ended)) return mismatch("Timer" + std::to_string(n));
  if (!game) return std::nullopt;

  const Board& board = *game->board();
  const TwipScale& scale = board.scale();
  const auto item = [&](int index) -> const Element& { return board.elements()[at(index)]; };
  // An element is right when three things agree: whether it is drawn, its box in twips, and the
  // pixels the board gives it, which must be that same box put through the scale. The last one
  // catches a board that was not laid out again.
  const auto shows = [&](int index, const Rect& box, bool visible) {
    return item(index).drawn == visible && item(index).box == box && board.place(index) == scale.rect(box);
  };
  for (int k = 0; k < cardCount; ++k) {
    const Card& card = s.lbl5[at(k)];
    const int shown = game->cardItem(k);
    // Only top and height come from the card's state. The left edge and the width are fixed by the
    // layout for each card number.
    if (!shows(shown, Rect{layout::cardLeft(k), card.top, layout::cardWidth, card.height}, card.visible))
      return mismatch("place or visibility", k);
    if (item(shown).caption != card.caption) return mismatch("caption", k);
    if (item(shown).fill != card.background || item(shown).textColour != card.textColour) return mismatch("colours", k);
  }
  for (std::size_t i = 0; i < board.elements().size(); ++i) {
    const Element& shadow = board.elements()[i];
    if (shadow.kind != ElementKind::shadow) continue;
    const int k = shadow.card;
    // The two shadows of a card share its number and kind, and are told apart by width: the bottom
    // one is as wide as the card.
    const bool bottom = shadow.box.width == layout::cardWidth;
    const Shadow& state = bottom ? s.kage1[at(k)] : s.kage2[at(k)];
    const Rect box =
        bottom ? Rect{layout::cardLeft(k), state.top, layout::cardWidth, layout::bottomShadowHeight}
               : Rect{layout::rightShadowLeft(k), state.top, layout::rightShadowWidth, layout::rightShadowHeight};
    if (!shows(static_cast<int>(i), box, state.visible)) return mismatch(bottom ? "bottom shadow" : "right shadow", k);
  }
  const Element& warning = item(game->controlItem(GameWindow::lbltyuui));
  if (warning.drawn != s.lbltyuui.visible || warning.caption != s.lbltyuui.caption) return mismatch("the warning");
  if (item(game->controlItem(GameWindow::lbltime)).caption != s.lbltime.caption) return mismatch("the time");
  if (item(game->controlItem(GameWindow::pictokei)).drawn != s.pictokeiVisible) return mismatch("the clock box");
  return treeAgainstBoard();
}

// Checks the accessibility tree against what can be seen on the board: which cards it offers,
// where they are, and what is spoken for them. It needs a game window, which windowsAgainstState
// has made sure of.
std::optional<std::string> WidgetRun::treeAgainstBoard() const {
  const Board& board = *shell_.gameWindow()->board();
  const Form1State& s = shell_.app().form1().state();
  const auto& drawn = board.elements();
  // The cards as the accessibility tree lists them.
  std::set<QAccessibleInterface*> told;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(const_cast<Board*>(&board));
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->role() == QAccessible::Button) told.insert(tree->child(i));
  // The set drops repeats, so a child listed twice would make the count fall short.
  if (told.size() != cardCount + 2) return std::string("the tree does not list 64 cards and two buttons");
  for (int k = 0; k < cardCount; ++k) {
    const std::size_t e = elements::card(k);
    // Seen: drawn, and some part of its box, in twips, inside the client area
    // and under nothing drawn above it.
    QRegion part;
    // A card that is not drawn keeps an empty region and so counts as out of sight.
    if (drawn[e].drawn) {
      const Rect& b = drawn[e].box;
      part = QRegion(b.left, b.top, b.width, b.height) &
             QRegion(0, 0, layout::form1Client.width, layout::form1Client.height);
    }
    // Later elements are painted over earlier ones, so only those after the card can cover it.
    // Taking their boxes away one by one also finds a card hidden by several together, none of
    // which covers it alone.
    for (std::size_t above = e + 1; above < drawn.size() && !part.isEmpty(); ++above)
      if (drawn[above].drawn)
        part -= QRegion(drawn[above].box.left, drawn[above].box.top, drawn[above].box.width, drawn[above].box.height);
    // A pair on its way off the board is no longer there to be taken.
    const bool flying = s.timer1Enabled && (k == s.ichimaime || k == s.nimaime);
    const bool focused = board.focusedElement() == static_cast<int>(e);
    QAccessibleInterface* card = accessibleElement(const_cast<Board&>(board), static_cast<int>(e));
    if (told.count(card) == 0) return mismatch("not in the tree's children", k);
    const QPoint corner = board.mapToGlobal(board.place(static_cast<int>(e)).topLeft());
    if (card->rect().topLeft() != corner) return mismatch("accessible place", k);
    const QAccessible::State state = card->state();
    // A card must be in the tree exactly when part of it can be seen and it is not flying. The
    // exception works one way only: a focused card that is drawn may stay in while covered or
    // flying, but a card in plain sight may not be missing.
    const bool inTree = !state.offscreen;
    // The focused card stays in the tree while a flying card passes over it.
    if (inTree != (!part.isEmpty() && !flying) && !(inTree && focused && drawn[e].drawn))
      return mismatch(inTree ? "in the tree out of sight" : "out of the tree in sight", k);
    if (!inTree) continue;
    // "１２÷３" is "12 わる 3"; a space before a single digit.
    QString problem;
    // The first digit of the caption, U+FF11, less 0xFF10 is 1, which added to '0' gives a plain
    // "1". Characters that are neither digits nor the division sign are left out.
    for (QChar c : toQString(s.lbl5[at(k)].caption))
      if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
        problem += QChar(u'0' + (c.unicode() - 0xFF10));
      else if (c == QChar(0x00F7))
        problem += QStringLiteral(" わる ");
    if (card->text(QAccessible::Name) != problem) return mismatch("spoken problem", k);
    const QString status = toQString(spokenStatus(cardStatus(s, k)));
    if (card->text(QAccessible::Description) != status) return mismatch("spoken status", k);
  }
  return std::nullopt;
}

// Clicks the middle of a widget, given in its window's coordinates because send looks the target
// up from the window. One in ten is a double click.
WidgetEvent WidgetRun::clickAt(Window window, QWidget* widget, int button) {
  WidgetEvent e{chance(0.1) ? WidgetEvent::Kind::doubleClick : WidgetEvent::Kind::click, window, {}, button, 0, 0};
  e.at = widget->mapTo(windowOf(window), widget->rect().center());
  return e;
}

WidgetEvent WidgetRun::clickOnItem(int item, int button) {
  const Board& board = *shell_.gameWindow()->board();
  // Where the item can be seen, else its middle, whatever lies over it.
  QRegion part(board.place(item));
  for (std::size_t above = at(item) + 1; above < board.elements().size(); ++above)
    if (board.elements()[above].drawn) part -= board.place(static_cast<int>(above));
  // If the item is wholly covered its middle is clicked all the same. That is no false failure,
  // since gameEventOf judges the click by what it really hits.
  QRect largest = board.place(item);
  if (!part.isEmpty()) {
    largest = QRect();
    // The middle of the whole visible region may lie under something, as with an L-shaped
    // remainder. The middle of one of its rectangles cannot, and the largest is taken.
    for (const QRect& r : part)
      if (r.width() * r.height() > largest.width() * largest.height()) largest = r;
  }
  WidgetEvent e{
      chance(0.1) ? WidgetEvent::Kind::doubleClick : WidgetEvent::Kind::click, Window::game, {}, button, 0, 0};
  e.at = board.mapTo(shell_.gameWindow(), largest.center());
  return e;
}

WidgetEvent WidgetRun::anyClick(Window window) {
  // Half of the clicks use the left button, and the right, middle and back buttons get a sixth
  // each.
  static constexpr std::array<int, 6> buttons{1, 1, 1, 2, 4, 8};
  QWidget* w = windowOf(window);
  // The menu's client area lies under its menu bar.
  const QRect area = window == Window::menu ? shell_.menuWindow()->centralWidget()->geometry() : w->rect();
  WidgetEvent e{chance(0.1) ? WidgetEvent::Kind::doubleClick : WidgetEvent::Kind::click,
                window,
                {},
                buttons[at(below(buttons.size()))],
                0,
                0};
  e.at = QPoint(area.left() + below(area.width()), area.top() + below(area.height()));
  return e;
}

WidgetEvent WidgetRun::anyKey() {
  static constexpr std::array<int, 12> keys{Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,
                                            Qt::Key_Space, Qt::Key_Return, Qt::Key_Menu, Qt::Key_Escape};
  const int key = keys[at(below(keys.size()))];
  // Tab fills two of the twelve places and three in ten of those turn into Backtab with Shift, so
  // about one key in twenty moves the focus backwards.
  return key == Qt::Key_Tab && chance(0.3) ? typed(Qt::Key_Backtab, true) : typed(key);
}

WidgetEvent WidgetRun::onGameWindow() {
  GameWindow* game = shell_.gameWindow();
  const int label1 = game->controlItem(GameWindow::label1);
  const auto leave = [&] {
    return chance(0.5) ? clickOnItem(game->controlItem(GameWindow::lblmoto), 1) : closeBox(Window::game);
  };
  // While timer 1 runs, 60% of the events are its ticks. The chances below apply to what remains:
  // 4% of all events click label1, about 0.4% leave, and the other 36% or so are clicks anywhere,
  // which try the board in the middle of a flight.
  if (shell_.timer1().isActive()) {
    if (chance(0.6)) return timeout(1);
    if (chance(0.1)) return clickOnItem(label1, 1);
    if (chance(0.01)) return leave();
    return anyClick(Window::game);
  }
  const Form1State& s = shell_.app().form1().state();
  const auto pending = referee_.model().pending;
  const std::vector<int> wanted = ev::wantedCards(s, referee_);
  // With no card wanted and none pending, one event in ten leaves the window. Otherwise it is one
  // in five hundred, so that most boards are not left halfway.
  if (chance(wanted.empty() && !pending ? 0.1 : 0.002)) return leave();
  if (chance(0.01)) return clickOnItem(label1, 1);
  if (chance(0.15)) return anyKey();
  // A card is pending but none is wanted: right clicks on random cards are mixed in.
  if (pending && wanted.empty() && chance(0.3)) return clickOnItem(game->cardItem(below(cardCount)), 2);
  if (!wanted.empty() && chance(0.85))
    return clickOnItem(game->cardItem(wanted[at(below(static_cast<int>(wanted.size())))]), 1);
  return anyClick(Window::game);
}

WidgetEvent WidgetRun::next() {
  // The jumps fall just short of and just past a minute, an hour and a day, where a carry could go
  // wrong, and two of them move the clock backwards.
  static constexpr std::array<std::int64_t, 10> jumps{1, 2, 59, 61, 3599, 3601, 86399, 86401, -1, -3600};
  const AppState& a = shell_.app().state();
  if (chance(0.03)) return clockMove(jumps[at(below(jumps.size()))]);
  // Timer 1 is left out here because onGameWindow gives its ticks a far higher share.
  for (int n : {2, 3})
    if (timer(n).isActive() && chance(n == 2 ? 0.08 : 0.1)) return timeout(n);
  if (a.mainVisible) {
    if (chance(0.05)) return anyClick(Window::menu);
    // Item 2 is not drawn, since it would end the program in the middle of a run; end plays it.
    return menuItem(chance(0.85) ? 1 : 0);
  }
  if (a.form2Visible) {
    if (chance(0.3)) return anyClick(Window::instructions);
    if (chance(0.15)) return closeBox(Window::instructions);
    return clickAt(Window::instructions, shell_.instructionsWindow()->command1(), 1);
  }
  return onGameWindow();
}

std::optional<std::string> WidgetRun::end() {
  // A pair flying off may lie over "もとにもどす".
  while (shell_.timer1().isActive())
    if (auto failure = play(timeout(1))) return failure;
  // The game window is left first and the instructions after it, because the last menu item can be
  // played only while the menu window shows. If it did not show, play would skip the item and
  // return no failure, and the checks below would have to find what is still open.
  if (shell_.app().state().form1Visible)
    if (auto failure = play(clickOnItem(shell_.gameWindow()->controlItem(GameWindow::lblmoto), 1))) return failure;
  if (shell_.app().state().form2Visible)
    if (auto failure = play(clickAt(Window::instructions, shell_.instructionsWindow()->command1(), 1))) return failure;
  if (auto failure = play(menuItem(2))) return failure;
  for (Window w : {Window::menu, Window::game, Window::instructions})
    if (windowOf(w) && windowOf(w)->isVisible()) return std::string("a window is still shown after おわり");
  for (int n = 1; n <= 3; ++n)
    if (timer(n).isActive()) return "Timer" + std::to_string(n) + " still runs after おわり";
  return std::nullopt;
}

}  // namespace pamuroko::ui::clicks
