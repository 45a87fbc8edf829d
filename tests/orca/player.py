"""Plays the tables' steps with keys alone, as a blind child would, while the
judge listens to Orca: finds on the bus which cards to go to, and plays one
whole game to its end."""

from dataclasses import replace

import tables
from session import Failed
from board import Board, answer, description_of, flown_off, name_of, wait

TAKEABLE = "えらべます"
CHOSEN = "えらんでいます"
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
        elif key.startswith("@press "):
            self.driver.press_card(self.board.named(self.context[key.split()[1]]), "Return")
        elif key.startswith("@"):
            target = self.target(key[1:])
            if self.board.focused() == target:
                return False
            if not self.board.tab_to(target):
                print(f"        (Tab did not reach {key[1:]})")
        else:
            self.driver.press(key)

    def target(self, name):
        if name in self.board.buttons:
            return self.board.buttons[name]
        if name == "blocked":
            self.context["blocked"] = self.bring_blocked_to_light()
            self.until_presses_count()
        return self.board.named(self.context[name])

    def bring_blocked_to_light(self, deals=5):
        """The name of a card in sight that is blocked on both sides. None is on a full
        board: one shows once pairs have gone, on most deals; on another, a new deal."""
        for deal in range(deals):
            if deal:
                self.play("a new deal", tables.BACK_TO_MENU + tables.OPEN_GAME)
            for _ in range(24):
                blocked = [c for c in self.board.in_sight() if BLOCKED in description_of(c)]
                if blocked:
                    return name_of(blocked[0])
                if not self.take(self.takeable_pair(from_top=True), by_keys=False):
                    break
            print(f"        (no card came to light blocked on both sides on deal {deal + 1})")
        return "(no card in sight is blocked)"

    def play(self, scene, steps):
        for step in steps:
            self.judge.run(scene, step, self.context, self.act)
            if step.key == "Return" and step.said == ("ぱむろこゲーム",):
                self.enter_game()

    def enter_game(self):
        self.board = Board(self.driver.game_window(), self.driver.press)
        if not wait(lambda: self.takeable_pair() is not None, 15):
            seen = [(name_of(c), description_of(c)) for c in self.board.in_sight()]
            raise Failed(f"no pair that can be taken among the cards in sight: {seen}")
        self.context.update(self.choose_cards())

    def choose_cards(self):
        """A pair that can be taken, a card with another answer, a blocked one."""
        takeable = [name_of(c) for c in self.board.in_sight() if description_of(c) == TAKEABLE]
        by_answer = {}
        for card in takeable:
            by_answer.setdefault(answer(card), []).append(card)
        first, second = next(cards for cards in by_answer.values() if len(cards) >= 2)[:2]
        other = next(c for c in takeable if answer(c) != answer(first))
        return {"first": first, "second": second, "other": other, "blocked": "", "left": 62}

    def takeable_pair(self, from_top=False):
        """Two cards in sight with one answer; from_top takes the last the tree lists first,
        which on the desktop are the upper tiers', whose going shows the cards below."""
        by_answer = {}
        cards = self.board.in_sight()
        for card in reversed(cards) if from_top else cards:
            if description_of(card) == TAKEABLE:
                by_answer.setdefault(answer(name_of(card)), []).append(card)
        return next((cards[:2] for cards in by_answer.values() if len(cards) >= 2), None)

    def take(self, pair, step=None, scene="", by_keys=True):
        """Takes the pair with the keys, or by the cards' press actions, judging the second
        press by the step if there is one."""
        if not pair:
            return False
        first, second = pair
        names = (name_of(first), name_of(second))
        # A press while the last pair still flies off is ignored: press again.
        for _ in range(6):
            if by_keys:
                self.go(first)
                self.driver.press("space")
            else:
                self.driver.press_card(first, "space")
            if wait(lambda: description_of(first) == CHOSEN, 1):
                break
        if by_keys:
            self.go(second)
        if step:
            self.judge.run(scene, step if by_keys else replace(step, key="@press second"), self.context, self.act)
        elif by_keys:
            self.driver.press("Return")
        else:
            self.driver.press_card(second, "Return")
        # Presses are ignored while the pair flies off.
        flown_off(lambda: self.board.tops(names))
        if by_keys:
            wait(lambda: self.board.focused() is not None, 5)
        return True

    def until_presses_count(self):
        """Chooses a card and gives it back, pressing again while a pair still flies off
        and the game ignores presses: after this, a press is answered."""
        card = next(c for c in self.board.in_sight() if description_of(c) == TAKEABLE)
        for _ in range(10):
            self.driver.press_card(card, "space")
            if wait(lambda: description_of(card) == CHOSEN, 1):
                break
        self.driver.press("Escape")
        wait(lambda: description_of(card) == TAKEABLE, 2)

    def go(self, target):
        """Tabs to the target and waits for Orca to have named it."""
        speech = self.judge.speech
        mark = speech.mark()
        self.board.tab_to(target)
        speech.wait(mark, lambda words: any(name_of(target) in w for w in words), 5)

    def whole_game(self, plan_pairs, attempts=8, by_keys=3):
        """Deals until the planner can clear the board, then takes every pair: the last
        few with Tab and the keys, the others each card pressed as the driver can without
        a walk with Tab, which takes long; Orca must say each."""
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
            first, second = (self.board.named(name) for name in names)
            self.context.update(first=names[0], second=names[1], left=64 - 2 * number)
            step = tables.LAST_PAIR if number == len(pairs) else tables.GAME_PAIR
            self.take((first, second), step, f"a whole game, pair {number}", number > len(pairs) - by_keys)
        self.judge.run("a whole game", tables.TIME_AFTER, self.context, self.act)
