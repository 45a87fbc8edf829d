"""Plays the tables' steps with keys alone, as a blind child would, while the
judge listens to Orca: finds on the bus which cards to go to, and plays one
whole game to its end."""

import pyatspi

import tables
from board import Board, answer, has, wait

TAKEABLE = "えらべます"
BLOCKED = "りょうがわ"


class Player:
    def __init__(self, driver, judge):
        self.driver = driver
        self.judge = judge
        self.board = None
        self.context = {}

    def act(self, key):
        if key == "@listen":
            wait(lambda: False, 3)  # three seconds of the stopwatch running
        elif key.startswith("@"):
            if not self.board.tab_to(self.target(key[1:])):
                print(f"        (Tab did not reach {key[1:]})")
        else:
            self.driver.press(key)

    def target(self, name):
        if name in self.board.buttons:
            return self.board.buttons[name]
        if name == "blocked":
            # None is in sight on a full board: one shows once pairs have gone.
            for _ in range(8):
                blocked = [c for c in self.board.in_sight() if BLOCKED in (c.description or "")]
                if blocked or not self.take(self.takeable_pair()):
                    break
            self.context["blocked"] = blocked[0].name if blocked else "(no card in sight is blocked)"
        return next((c for c in self.board.cards if c.name == self.context[name]), None)

    def play(self, scene, steps):
        for step in steps:
            self.judge.run(scene, step, self.context, self.act)
            if step.key == "Return" and step.said == ("ぱむろこゲーム",):
                self.enter_game()

    def enter_game(self):
        self.board = Board(self.driver.game_window(), self.driver.press)
        wait(lambda: len(self.board.in_sight()) > 0, 10)
        self.context.update(self.choose_cards())

    def choose_cards(self):
        """A pair that can be taken, a card with another answer, a blocked one."""
        takeable = [c for c in self.board.in_sight() if c.description == TAKEABLE]
        by_answer = {}
        for card in takeable:
            by_answer.setdefault(answer(card.name), []).append(card)
        first, second = next(cards for cards in by_answer.values() if len(cards) >= 2)[:2]
        other = next(c for c in takeable if answer(c.name) != answer(first.name))
        return {"first": first.name, "second": second.name, "other": other.name, "blocked": "", "left": 62}

    def takeable_pair(self):
        by_answer = {}
        for card in self.board.in_sight():
            if card.description == TAKEABLE:
                by_answer.setdefault(answer(card.name), []).append(card)
        return next((cards[:2] for cards in by_answer.values() if len(cards) >= 2), None)

    def take(self, pair, step=None, scene=""):
        """Takes the pair with the keys, judging the second press by the step if there is one."""
        if not pair:
            return False
        first, second = pair
        self.go(first)
        self.driver.press("space")
        wait(lambda: first.description != TAKEABLE, 2)
        self.go(second)
        if step:
            self.judge.run(scene, step, self.context, self.act)
        else:
            self.driver.press("Return")
        # Presses are ignored while the pair flies off.
        wait(lambda: not has(first, pyatspi.STATE_SHOWING) and not has(second, pyatspi.STATE_SHOWING), 10)
        wait(lambda: self.board.focused() is not None, 5)
        return True

    def go(self, target):
        """Tabs to the target and waits for Orca to have named it."""
        speech = self.judge.speech
        mark = speech.mark()
        self.board.tab_to(target)
        speech.wait(mark, lambda words: any(target.name in w for w in words), 5)

    def whole_game(self, plan_pairs, attempts=8):
        """Deals until the planner can clear the board, then takes every pair."""
        for _ in range(attempts):
            pairs = plan_pairs(self.board)
            if pairs:
                break
            self.play("a new deal", tables.BACK_TO_MENU + tables.OPEN_GAME)
        else:
            print("FAIL  [a whole game] no deal could be cleared")
            self.judge.verdicts.append(("a whole game", None, ["a deal that can be cleared"], []))
            return
        for number, names in enumerate(pairs, 1):
            self.board.refresh()
            first, second = (next(c for c in self.board.cards if c.name == name) for name in names)
            self.context.update(first=first.name, second=second.name, left=64 - 2 * number)
            step = tables.LAST_PAIR if number == len(pairs) else tables.GAME_PAIR
            self.take((first, second), step, f"a whole game, pair {number}")
        self.judge.run("a whole game", tables.TIME_AFTER, self.context, self.act)
