"""Plays the game over the real accessibility bus, as a screen reader user would.

Walks the tree of the three windows and checks roles, names and states; opens
the windows through the menu items' actions; listens to the stopwatch for a
while; plays one pair with keys alone, typed by xdotool; presses a blocked
card and counts the warning's announcements. Run by run.sh, which gives it an
X server and a D-Bus session with the AT-SPI registry.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROBLEM = re.compile(r"^(\d+) わる (\d)$")
TAKEABLE = "えらべます"
CHOSEN = "えらんでいます"
BLOCKED = "りょうがわにカードがあるので、えらべません"
COVERED = "うえにカードがあるので、えらべません"
WARNING = "そのカードはえらべません"

failures = []


def check(holds, what):
    print(("ok    " if holds else "FAIL  ") + what, flush=True)
    if not holds:
        failures.append(what)
    return holds


def pump(seconds, until=lambda: False):
    """Delivers the bus's events for up to the given time, or until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.02)


def has(accessible, state):
    return accessible.getState().contains(state)


def showing(accessible):
    return has(accessible, pyatspi.STATE_SHOWING)


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


class Heard:
    """The events the program sends, with their source's role and name."""

    KINDS = (
        "object:state-changed:showing",
        "object:state-changed:focused",
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:text-changed",
    )

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:  # the source may be gone already
            role, name = "", ""
        self.events.append((event.type, role, name, event.detail1))

    def clear(self):
        self.events.clear()

    def of(self, kind, role=None, detail=None):
        return [e for e in self.events if e[0].startswith(kind) and (role is None or e[1] == role)
                and (detail is None or e[3] == detail)]


def find_application(process):
    def found():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "pamuroko" and application.childCount:
                return application
        return None
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and process.poll() is None:
        application = found()
        if application:
            return application
        time.sleep(0.1)
    sys.exit("the program did not appear on the accessibility bus")


def frame(application, name):
    for child in application:
        if child is not None and child.name == name:
            return child
    return None


def wait_showing(application, name):
    pump(10, lambda: frame(application, name) is not None and showing(frame(application, name)))
    return frame(application, name)


def press_action(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def menu_item(menu, name):
    return next(o for o in descendants(menu) if o.getRoleName() == "menu item" and o.name == name)


def walk_menu(application):
    menu = frame(application, "ぱむろこ")
    check(menu is not None and menu.getRoleName() == "frame" and showing(menu), "the menu window is a frame named ぱむろこ")
    items = [o.name for o in descendants(menu) if o.getRoleName() == "menu item"]
    check(items == ["あそびかた", "ゲーム", "おわり"], f"its menu items: {items}")
    return menu


def walk_instructions(application, menu):
    press_action(menu_item(menu, "あそびかた"))
    window = wait_showing(application, "あそびかた")
    check(window is not None and window.getRoleName() == "frame", "the instructions window is a frame named あそびかた")
    texts = [o for o in descendants(window) if o.getRoleName() == "label"]
    check(len(texts) == 1, f"it has one text ({len(texts)})")
    text = texts[0].name if texts else ""
    check("りょうがわにカードがあると" in text and "いけません。" in text and "  " not in text,
          "its words run on across the hand-made breaks")
    buttons = [o.name for o in descendants(window) if o.getRoleName() == "push button"]
    check(buttons == ["わかりました"], f"its button: {buttons}")
    key("Escape")
    check(pump(5, lambda: not showing(window) and showing(menu)), "Escape answers わかりました: back at the menu")


def walk_board(window):
    check(window.getRoleName() == "frame", "the game window is a frame named ぱむろこゲーム")
    everything = list(descendants(window))
    fillers = [o for o in everything if o.getRoleName() == "filler"]
    check(len(fillers) == 1, f"no shadow in the tree: one filler, the board ({len(fillers)})")
    cards = [o for o in everything if o.getRoleName() == "push button" and PROBLEM.match(o.name)]
    check(len(cards) == 64, f"64 cards, buttons named by their problem ({len(cards)}, e.g. {cards[0].name!r})")
    shown = [c for c in cards if showing(c)]
    check(len(shown) == 22, f"22 cards show, those under upper tiers do not ({len(shown)})")
    check(all(c.description == TAKEABLE for c in shown), "every card in sight can be taken")
    check({c.description for c in cards} == {TAKEABLE, COVERED, BLOCKED}, "the others say why they cannot")
    labels = {o.name for o in everything if o.getRoleName() == "push button" and not PROBLEM.match(o.name)}
    check(labels == {"とりけし", "もとにもどす"}, f"the two label buttons: {sorted(labels)}")
    notices = [o for o in everything if o.getRoleName() == "notification" and o.parent.getRoleName() == "filler"]
    check(len(notices) == 1 and not showing(notices[0]), "the warning: one notification, not showing yet")
    bars = [o for o in everything if o.getRoleName() == "status bar"]
    check(len(bars) == 1 and bars[0].childCount == 1 and bars[0][0].getRoleName() == "notification",
          "the program's words: one notification in a status bar")
    clocks = [o for o in everything if o.getRoleName() == "label" and o.name == "ストップウオッチ"]
    check(len(clocks) == 1, "the clock: a label named ストップウオッチ")
    return cards, notices[0], clocks[0]


def clock_time(clock):
    text = clock.queryText()
    return text.getText(0, text.characterCount)


def listen_to_stopwatch(heard, clock):
    before = clock_time(clock)
    heard.clear()
    pump(2.5)
    after = clock_time(clock)
    check(re.fullmatch(r"\d\d:\d\d", after) is not None and after > before,
          f"the clock tells the time when asked ({before} then {after})")
    said = heard.of("object:property-change") + heard.of("object:text-changed")
    check(not said, f"the seconds going by send nothing ({len(said)} events)")


def focused_card(cards):
    return next((c for c in cards if has(c, pyatspi.STATE_FOCUSED)), None)


def tab_to(card, cards):
    for _ in range(30):
        key("Tab")
        pump(1, lambda: focused_card(cards) is not None)
        pump(0.1)
        if focused_card(cards) == card:
            return True
    return False


def bottom(card):
    extents = card.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.y + extents.height


def play_a_pair(heard, cards):
    by_answer = {}
    for card in cards:
        if showing(card) and card.description == TAKEABLE:
            dividend, divisor = PROBLEM.match(card.name).groups()
            by_answer.setdefault(int(dividend) // int(divisor), []).append(card)
    first, second = next(c for c in by_answer.values() if len(c) >= 2)[:2]
    print(f"      the pair: {first.name} and {second.name}")
    check(tab_to(first, cards), f"Tab reaches {first.name}")
    key("space")
    check(pump(2, lambda: first.description == CHOSEN), "Space chooses it")
    check(tab_to(second, cards), f"Tab reaches {second.name}")
    top = second.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    heard.clear()
    key("Return")
    check(pump(2, lambda: not showing(first) and not showing(second)), "Enter takes the pair: both leave the board")
    hidden = [e for e in heard.of("object:state-changed:showing", detail=0) if e[2] in (first.name, second.name)]
    check(len(hidden) >= 2, "and tell it")
    pump(0.5)
    flown = second.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    check(flown < top, f"the second card flies up ({top} to {flown})")
    # The pair is hidden in the tick that finds both cards wholly above the board.
    board = first.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    check(pump(5, lambda: all(bottom(c) <= board for c in (first, second))), "both fly off the top of the board")
    pump(0.1)
    focused = focused_card(cards)
    check(focused is not None and showing(focused), f"the focus went on to a card in sight ({focused and focused.name})")


def press_a_blocked_card(heard, cards, warning):
    blocked = next(c for c in cards if c.description == BLOCKED)
    heard.clear()
    press_action(blocked)
    check(pump(2, lambda: showing(warning)), "a blocked card pressed: the warning shows")
    check(warning.name == WARNING, f"named {warning.name!r}")
    pump(5, lambda: not showing(warning))
    announced = heard.of("object:state-changed:showing", role="notification", detail=1)
    check(len(announced) == 1, f"announced once through the whole blink ({len(announced)})")


def go_back_and_end(application, window, menu, process):
    buttons = {o.name: o for o in descendants(window) if o.getRoleName() == "push button"}
    key("End")
    for _ in range(3):
        key("Tab")
        if pump(1, lambda: has(buttons["もとにもどす"], pyatspi.STATE_FOCUSED)):
            break
    key("Return")
    check(pump(5, lambda: not showing(window) and showing(menu)), "Tab to もとにもどす and Enter: back at the menu")
    press_action(menu_item(menu, "おわり"))
    try:
        code = process.wait(10)
    except subprocess.TimeoutExpired:
        code = None
    check(code == 0, f"おわり ends the program ({code})")


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        application = find_application(process)
        heard = Heard()
        menu = walk_menu(application)
        walk_instructions(application, menu)
        press_action(menu_item(menu, "ゲーム"))
        window = wait_showing(application, "ぱむろこゲーム")
        if not check(window is not None, "ゲーム opens the game window"):
            return 1
        cards, warning, clock = walk_board(window)
        listen_to_stopwatch(heard, clock)
        play_a_pair(heard, cards)
        press_a_blocked_card(heard, cards, warning)
        go_back_and_end(application, window, menu, process)
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait(10)
    print(f"{len(failures)} of the checks failed" if failures else "every check held")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
