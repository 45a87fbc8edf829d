"""The board as the accessibility bus shows it to Orca: the cards by their
names, which of them are in sight, which has the focus; the moves a player
makes with Tab to reach a card."""

import re
import time

import pyatspi
from gi.repository import GLib

CARD = re.compile(r"^(\d+) わる (\d)$")


def answer(name):
    dividend, divisor = CARD.match(name).groups()
    return int(dividend) // int(divisor)


def has(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:  # gone from the bus
        return False


def descendants(accessible, role=None):
    """The tree under the accessible; a part that leaves the tree meanwhile is left out."""
    try:
        children = [child for child in accessible if child is not None]
    except Exception:
        return
    for child in children:
        try:
            if role is None or child.getRoleName() == role:
                yield child
        except Exception:
            continue
        yield from descendants(child, role)


def name_of(accessible):
    try:
        return accessible.name or ""
    except Exception:
        return ""


def description_of(accessible):
    try:
        return accessible.description or ""
    except Exception:
        return ""


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait(condition, seconds):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.03)


def application(name, seconds=60):
    found = []

    def listed():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == name.lower() and app.childCount:
                found.append(app)
                return True
        return False
    return found[0] if wait(listed, seconds) else None


def showing_frame(app, name, seconds=10):
    """The application's window of that name, once it shows."""
    def frame():
        return next((w for w in app if w is not None and w.name == name and has(w, pyatspi.STATE_SHOWING)), None)
    wait(lambda: frame() is not None, seconds)
    return frame()


def top_of(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.y
    except Exception:  # gone from the tree, as a card that has left the page
        return None


def flown_off(places, still=0.5, seconds=10):
    """Waits until the cards whose tops `places` gives have stopped moving: the pair's
    flight is over and the game takes presses again. Whether they did within the time."""
    deadline = time.monotonic() + seconds
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        pump()
        tops = places()
        if tops != last:
            last, since = tops, time.monotonic()
        elif time.monotonic() - since >= still:
            return True
        time.sleep(0.05)
    return False


class Board:
    """The cards and buttons of one window, found on the bus."""

    def __init__(self, window, press):
        self.window = window
        self.press = press
        self.refresh()

    def refresh(self):
        """Reads the window's tree again: on the page, cards come into it and leave it."""
        buttons = [(b, name_of(b)) for b in descendants(self.window, "push button")]
        self.cards = [b for b, name in buttons if CARD.match(name)]
        self.buttons = {name: b for b, name in buttons if not CARD.match(name)}

    def tops(self, names):
        """Where the cards of these names are, read anew: the page replaces a card's
        accessible object as it flies, and drops it once it has left the window."""
        return [top_of(self.named(name)) for name in names]

    def named(self, name):
        """The card of that name: as last read, or after reading the tree again."""
        for fresh in (False, True):
            if fresh:
                self.refresh()
            card = next((c for c in self.cards if name_of(c) == name), None)
            if card is not None and has(card, pyatspi.STATE_SHOWING):
                return card
        return card

    def in_sight(self):
        self.refresh()
        return [c for c in self.cards if has(c, pyatspi.STATE_SHOWING)]

    def focused(self):
        for thing in self.cards + list(self.buttons.values()):
            if has(thing, pyatspi.STATE_FOCUSED):
                return thing
        return None

    def tab_order(self):
        """The cards in sight row by row from the top, then the label buttons."""
        def place(card):
            try:
                box = card.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except Exception:
                return (0, 0)
            return (box.y, box.x)
        buttons = [self.buttons[n] for n in ("とりけし", "もとにもどす") if n in self.buttons]
        return sorted(self.in_sight(), key=place) + buttons

    def tab_to(self, target):
        """Tab, or Shift+Tab where that way looks shorter, until the target has the focus."""
        order = self.tab_order()
        if target is None or target not in order:
            return False
        now = self.focused()
        ahead = (order.index(target) - order.index(now)) % len(order) if now in order else 1
        key = "Tab" if ahead <= len(order) - ahead else "shift+Tab"
        for _ in range(len(order) + 2):
            if self.focused() == target:
                return True
            before = self.focused()
            self.press(key)
            wait(lambda: self.focused() not in (None, before), 2)
        return self.focused() == target
