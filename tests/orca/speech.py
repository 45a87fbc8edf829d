"""What Orca says, read from its debug log as it writes it: each utterance is
one record whose first line holds "SPEECH OUTPUT: '...'"."""

import re
import time

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}\s*$", re.DOTALL)

# Orca indents the further lines of a record by this much.
CONTINUED = "\n" + " " * 18

# Orca's debug lines come in bursts; this long without a new utterance, it has
# said all it will say about a key.
QUIET = 0.5


class Speech:
    def __init__(self, log_path):
        self.path = log_path
        self.text = ""
        self.heard = []  # (monotonic time, utterance)
        self._offset = 0

    def _read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                more = log.read()
        except FileNotFoundError:
            return
        # Only whole records: the last one may still be being written, unless
        # it is an utterance, after which Orca's log is written through.
        starts = [m.start() for m in RECORD.finditer(more)]
        if not starts:
            return
        last = more[starts[-1]:]
        whole = last.endswith("\n") and "SPEECH OUTPUT" in last.split("\n", 1)[0]
        complete = more if whole else more[:starts[-1]]
        self._offset += len(complete.encode("utf-8"))
        now = time.monotonic()
        for record in RECORD.split(complete)[1:]:
            said = UTTERANCE.match(record.replace(CONTINUED, "\n"))
            if said:
                # Orca ends what it presents with a full stop of its own.
                self.heard.append((now, said.group(1).strip().removesuffix(".")))

    def mark(self):
        """A point from which to listen: everything said so far is before it."""
        self._read()
        return len(self.heard)

    def since(self, mark):
        self._read()
        return [words for _, words in self.heard[mark:]]

    def wait(self, mark, condition, seconds):
        """Listens until what was said since the mark meets the condition; whether it did."""
        deadline = time.monotonic() + seconds
        while True:
            if condition(self.since(mark)):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def answer(self, mark, condition, seconds):
        """Listens until what was said since the mark meets the condition or Orca has said
        all it will: it echoed the key and then was quiet for a while."""
        started = time.monotonic()
        def done(words):
            if condition(words):
                return True
            last = self.heard[-1][0] if len(self.heard) > mark else started
            return time.monotonic() - last >= QUIET
        return self.wait(mark, done, seconds)

    def quiet(self, seconds=10):
        """Waits until Orca has said nothing for a while, so that what it says next is new."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self._read()
            if not self.heard or time.monotonic() - self.heard[-1][0] >= QUIET:
                return
            time.sleep(0.05)

    def settle(self, mark, seconds=10, quiet=QUIET):
        """Listens until Orca has been quiet for a while, at most the given time."""
        deadline = time.monotonic() + seconds
        started = time.monotonic()
        while time.monotonic() < deadline:
            self._read()
            last = self.heard[-1][0] if len(self.heard) > mark else started
            if time.monotonic() - last >= quiet:
                break
            time.sleep(0.05)
        return self.since(mark)
