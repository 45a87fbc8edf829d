"""What Orca must say after each key, the same for the desktop and the page.

A key is an xdotool key name; "@first", "@second", "@other", "@blocked",
"@とりけし" and "@もとにもどす" are moves of the player (Tab until that card or
button has the focus). In the words, {first} and {second} are the names of a
pair of cards in sight that can be taken, {other} one with another answer;
{left} is how many cards are left after the pair. Steps marked awaits="both"
need the words the game speaks for every change; the others hold today.
"""

from steps import Step

CARD = r"\d+ わる \d"
TIME = r"^(\d+[ぷふ]ん ?)?(\d+びょう)?$"

MENU = [
    Step("F10", said=("あそびかた",), why="the menu bar opens on its first item"),
    Step("Right", said=("ゲーム",)),
    Step("Right", said=("おわり",)),
    Step("Left", said=("ゲーム",)),
    Step("Left", said=("あそびかた",)),
]

INSTRUCTIONS = [
    Step("Return", said=("あそびかた", "(1)", "1まいめ", "せいこう"), absent=("１", "（１）"), awaits="both",
         why="the instructions are read as the window opens, with digits a speech engine reads"),
    Step("Return", said=("ぱむろこ",), absent=("ぱむろこゲーム",), awaits="page",
         why="わかりました: back at the menu, named"),
]

OPEN_GAME = [
    Step("F10", said=("あそびかた",)),
    Step("Right", said=("ゲーム",)),
    Step("Return", said=("ぱむろこゲーム",), awaits="page", why="the game window, named"),
]

BOARD_MOVES = [
    Step("Home", pattern=CARD, awaits="page", why="the arrows, Home and End move the game's focus among the cards"),
    Step("Right", pattern=CARD, awaits="page"),
    Step("Down", pattern=CARD, awaits="page"),
    Step("Left", pattern=CARD, awaits="page"),
    Step("Up", pattern=CARD, awaits="page"),
    Step("End", pattern=CARD, awaits="page"),
    Step("Home", pattern=CARD, awaits="page"),
]

CHOOSE_AND_GIVE_BACK = [
    Step("@listen", absent=(":",), why="the running stopwatch says nothing by itself"),
    Step("t", pattern=TIME, timed=True, awaits="both", why="T tells the time"),
    Step("@first", said=("{first}",)),
    Step("space", exact=("{first} を えらびました",), awaits="both", why="a card chosen"),
    Step("Escape", exact=("{first} を もどしました",), awaits="both", why="Escape gives it back"),
    Step("Escape", absent=("もどしました",), why="nothing to give back: nothing said"),
    Step("space", exact=("{first} を えらびました",), awaits="both"),
    Step("@とりけし", said=("とりけし",)),
    Step("Return", exact=("{first} を もどしました",), awaits="both", why="とりけし gives it back"),
]

PAIR = [
    Step("@first", said=("{first}",)),
    Step("space", exact=("{first} を えらびました",), awaits="both"),
    Step("@other", said=("{other}",)),
    Step("space", exact=("こたえが ちがいます",), awaits="both", why="a press refused: another answer"),
    Step("@second", said=("{second}",)),
    Step("Return", exact=("そろいました。{first} と {second}。のこり {left}まい",), awaits="both",
         why="a pair taken with Enter"),
]

WARNING = [
    Step("@blocked", said=("{blocked}",)),
    Step("space", said=("そのカードはえらべません",), why="the warning, once"),
]

BACK_TO_MENU = [
    Step("@もとにもどす", said=("もとにもどす",)),
    Step("Return", said=("ぱむろこ",), absent=("ぱむろこゲーム",), awaits="page", why="back at the menu, named"),
]

# One whole game: each pair's second card taken with Enter, the last one
# ending the game with its time; then T tells the time it took.
GAME_PAIR = Step("Return", exact=("そろいました。{first} と {second}。のこり {left}まい",), awaits="both")
LAST_PAIR = Step("Return", pattern=r"^そろいました。" + CARD + " と " + CARD + r"。せいこう！ (\d+[ぷふ]ん ?)?(\d+びょう)?$",
                 timed=True, awaits="both", why="the last pair: the game over, with its time")
TIME_AFTER = Step("t", pattern=TIME, timed=True, awaits="both", why="T tells the time the game took")

SCENES = [
    ("the menu", MENU),
    ("あそびかた", INSTRUCTIONS),
    ("the game window", OPEN_GAME),
    ("the board's moves", BOARD_MOVES),
    ("choosing and giving back", CHOOSE_AND_GIVE_BACK),
    ("a pair", PAIR),
    ("the warning", WARNING),
    ("back to the menu", BACK_TO_MENU),
]
