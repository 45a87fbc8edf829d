"""A step is a key and what Orca must say after it; the judge presses the key,
listens, and keeps a verdict that quotes what Orca said."""

import re
import subprocess
from dataclasses import dataclass

# A time of the stopwatch, as the label shows it or as the game says it.
TIME = re.compile(r"\d\d:\d\d|\d+びょう|\d+[ぷふ]ん")

# Orca echoes every key by its name; the echo is not the game's.
KEY_ECHO = re.compile(r"^[a-z_0-9]+$|^[A-Z]$|^.$")


@dataclass(frozen=True)
class Step:
    key: str  # an xdotool key, or "@name" for one of the driver's moves
    said: tuple = ()  # each is part of one utterance
    exact: tuple = ()  # each is one whole utterance
    absent: tuple = ()  # no utterance holds one of these
    pattern: str = ""  # one utterance matches this regular expression
    timed: bool = False  # the step asks for the time or ends the game: a time may be said
    awaits: str = ""  # "desktop", "page" or "both": words the game is to speak once it says every change
    why: str = ""


def press(display_env, keys):
    """One key or several, separated by spaces, typed into the private X server."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "80", *keys.split()], env=display_env,
                   check=True, timeout=30)


class Judge:
    def __init__(self, speech, env, front_end, timeout=8):
        self.speech = speech
        self.front_end = front_end
        self.env = env
        self.timeout = timeout
        self.verdicts = []  # (scene, step, failures, utterances)

    def expected(self, step, words):
        missing = [f"says {w!r}" for w in step.said if not any(w in u for u in words)]
        missing += [f"says exactly {w!r}" for w in step.exact if w not in words]
        if step.pattern and not any(re.search(step.pattern, u) for u in words):
            missing.append(f"says something like /{step.pattern}/")
        return missing

    def unwanted(self, step, words):
        wrong = [f"does not say {w!r}" for w in step.absent if any(w in u for u in words)]
        game_words = [u for u in words if not KEY_ECHO.match(u)]
        # A move is many keys: each may say the same of the card it passes.
        twice = [] if step.key.startswith("@") else sorted({u for u in game_words if game_words.count(u) > 1})
        wrong += [f"says {u!r} only once" for u in twice]
        if not step.timed:
            wrong += [f"says no time unasked ({u!r})" for u in game_words if TIME.search(u)]
        return wrong

    def run(self, scene, step, context, act):
        """Presses the step's key (or makes the driver's move) and judges what follows."""
        self.speech.quiet()
        mark = self.speech.mark()
        pressed = act(fill(step, context).key) is not False
        step = fill(step, context)
        self.speech.answer(mark, lambda words: not self.expected(step, words), self.timeout)
        words = self.speech.settle(mark)
        # A move to where the focus already is takes no key, and nothing is said.
        failures = (self.expected(step, words) if pressed else []) + self.unwanted(step, words)
        self.verdicts.append((scene, step, failures, words))
        status = "ok  " if not failures else ("WAIT" if self.awaited(step) else "FAIL")
        print(f"{status}  [{scene}] {step.key}: {step.why or ''}".rstrip(), flush=True)
        if failures:
            print(f"        wanted: {'; '.join(failures)}", flush=True)
        print(f"        Orca said: {' | '.join(repr(w) for w in words) or '(nothing)'}", flush=True)
        return not failures


    def awaited(self, step):
        """Whether the step needs words or keys the game does not give this front end yet."""
        page = self.front_end != "desktop"
        return step.awaits == "both" or step.awaits == ("page" if page else "desktop")


def fill(step, context):
    """The step with the names of this game's cards put in."""
    def put(text):
        return text.format(**context) if isinstance(text, str) else tuple(t.format(**context) for t in text)
    return Step(key=put(step.key), said=put(step.said), exact=put(step.exact), absent=put(step.absent),
                pattern=step.pattern, timed=step.timed, awaits=step.awaits, why=put(step.why))
