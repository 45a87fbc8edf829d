"""The desktop program under Orca: started on the private desktop, its
windows found on the accessibility bus, the whole game planned from the
names of all 64 cards, which the bus lists in card order."""

import subprocess

from board import application, showing_frame
from steps import press


class Desktop:
    name = "desktop"

    def __init__(self, session, program, planner):
        self.session = session
        self.program = program
        self.planner = planner
        self.app = None

    def open(self):
        env = dict(self.session.env, QT_QPA_PLATFORM="xcb")
        self.session.start("pamuroko", [self.program], env=env)
        self.app = application("pamuroko")
        return self.app is not None

    def press(self, key):
        press(self.session.env, key)

    def press_card(self, card, key):
        """The card's own press action, as the left button presses it."""
        action = card.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def game_window(self):
        return showing_frame(self.app, "ぱむろこゲーム")

    def plan(self, board):
        names = "".join(card.name + "\n" for card in board.cards)
        found = subprocess.run([self.planner], input=names, capture_output=True, text=True, timeout=60)
        if found.returncode != 0:
            return None
        pairs = [tuple(int(i) for i in line.split()) for line in found.stdout.splitlines()]
        return [(board.cards[a].name, board.cards[b].name) for a, b in pairs]
