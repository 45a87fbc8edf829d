"""Plays the game under Orca on one front end and judges what Orca says.

    listen.py desktop PROGRAM PLANNER LOGS
    listen.py chromium|firefox SITE PLANNER LOGS

run.sh starts it in a namespace of its own (see session.py)."""

import os
import signal
import sys

from session import Failed, Session
from speech import Speech
from steps import Judge


def report(judge, front_end, logs):
    failed = [v for v in judge.verdicts if v[2]]
    awaited = [v for v in failed if v[1] is not None and judge.awaited(v[1])]
    print(f"\n{front_end}: {len(judge.verdicts) - len(failed)} steps held, {len(failed) - len(awaited)} failed, "
          f"{len(awaited)} await the game's spoken words; Orca's log is {logs}/orca.log", flush=True)
    return 1 if failed else 0


def main():
    front_end, target, planner, logs = sys.argv[1:5]
    with Session(logs) as session:
        os.environ.update(session.env)
        from drivers import driver_for  # the bus is there only now
        import tables
        from player import Player

        speech = Speech(session.start_orca())
        if not speech.wait(0, lambda words: len(words) > 0 or session.orca.poll() is not None, 60) \
                or session.orca.poll() is not None:
            raise Failed(f"Orca said nothing at its start; see {logs}/orca.out")
        driver = driver_for(front_end, session, target, planner)
        mark = speech.mark()
        if not driver.open():
            raise Failed(f"the {front_end} did not appear on the accessibility bus")
        if not speech.wait(mark, lambda words: any("ぱむろこ" in w for w in words), 60):
            raise Failed(f"Orca did not name the menu window; it said {speech.since(mark)}")
        # A browser goes on about the page it loaded for a while.
        speech.settle(mark, 20, quiet=3)
        judge = Judge(speech, session.env, front_end)
        player = Player(driver, judge)
        for scene, steps in tables.SCENES:
            player.play(scene, steps)
        player.play("a whole game", tables.OPEN_GAME)
        player.whole_game(driver.plan)
        if any(not words for _, step, failures, words in judge.verdicts if failures):
            os.kill(session.orca.pid, signal.SIGUSR1)  # where Orca was, should it have gone silent
        return report(judge, front_end, logs)


def stop(signum, frame):
    sys.exit(f"FAIL  stopped by signal {signum}")


if __name__ == "__main__":
    # The first process of its namespace gets no signal it does not handle.
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)
    try:
        sys.exit(main())
    except Failed as failure:
        sys.exit(f"FAIL  {failure}")
