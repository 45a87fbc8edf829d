"""Runs Debian's Orca with its debug log written through after every
utterance, so that what it says can be read at once rather than when a
buffer fills; on
SIGUSR1 it writes where each of its threads is, for a run where it went
silent."""

import faulthandler
import runpy
import signal

from orca import debug

_println = debug.println
_stacks_on_demand = []


def println(level, text="", *args, **kwargs):
    _println(level, text, *args, **kwargs)
    if debug.debugFile and "SPEECH OUTPUT" in text:
        debug.debugFile.flush()
        if not _stacks_on_demand:
            faulthandler.register(signal.SIGUSR1, file=debug.debugFile, all_threads=True)
            _stacks_on_demand.append(True)


debug.println = println
runpy.run_path("/usr/bin/orca", run_name="__main__")
