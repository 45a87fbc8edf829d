"""A private desktop for one screen reader run: an X server, a D-Bus session
with the accessibility bus, speech-dispatcher speaking Japanese through
espeak-ng into a null sound card, and Orca with settings of its own.

run.sh starts this in a PID namespace of its own with a private /tmp, so Orca
finds no other Orca of the machine and nothing started here outlives the run.
"""

import os
import signal
import subprocess
import time
from pathlib import Path

# With no sound server speech-dispatcher stops answering after a few
# utterances, and Orca waits for it for ever: the sound goes to libao's null
# driver instead, which takes it at once.
LIBAO = "default_driver=null\n"

SPEECHD_CONF = """AudioOutputMethod "libao"
LogDir "{logs}"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
DisableAutoSpawn
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
"""

LOCALE = "ja_JP.UTF-8"


class Failed(Exception):
    pass


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise Failed(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.05)


class Session:
    """Starts the desktop on entry; stops every process it started on exit."""

    def __init__(self, logs):
        self.logs = Path(logs)
        self.home = Path("/tmp/orca-home")
        self.processes = []
        self.env = {}

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exception):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(5)
        self.processes.clear()

    def start(self, name, command, env=None, **options):
        """A process of the session in a process group of its own, its output in the logs."""
        output = open(self.logs / f"{name}.out", "w")
        process = subprocess.Popen(command, env=env or self.env, stdout=output, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **options)
        self.processes.append((name, process))
        return process

    def _start(self):
        self.logs.mkdir(parents=True, exist_ok=True)
        config, runtime = self.home / ".config", Path("/tmp/orca-runtime")
        for folder in (self.home, config / "speech-dispatcher", runtime, self.home / "orca"):
            folder.mkdir(parents=True, exist_ok=True)
        runtime.chmod(0o700)
        (self.home / ".libao").write_text(LIBAO)
        (config / "speech-dispatcher" / "speechd.conf").write_text(SPEECHD_CONF.replace("{logs}", str(self.logs)))
        locales = Path("/tmp/orca-locales")
        locales.mkdir()
        subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", str(locales / LOCALE)], check=True)
        self.env = {
            "PATH": os.environ["PATH"], "HOME": str(self.home), "XDG_CONFIG_HOME": str(config),
            "XDG_RUNTIME_DIR": str(runtime), "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_DATA_HOME": str(self.home / ".local/share"), "TMPDIR": "/tmp",
            "LOCPATH": str(locales), "LANG": LOCALE, "LC_ALL": LOCALE, "LANGUAGE": "ja",
            "GNOME_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "NO_AT_BRIDGE": "0",
        }
        self._start_x()
        self._start_dbus()
        self.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--config-dir", str(config / "speech-dispatcher")])
        socket = runtime / "speech-dispatcher" / "speechd.sock"
        wait_until(socket.exists, 20, "speech-dispatcher's socket")

    def _first_line(self, name, command):
        """Starts a process with command(fd) as its arguments; the first line it writes to that descriptor."""
        read, write = os.pipe()
        self.start(name, command(str(write)), pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as written:
            return written.readline().strip()

    def _start_x(self):
        number = self._first_line(
            "xvfb", lambda fd: ["Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        if not number:
            raise Failed("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"

    def _start_dbus(self):
        line = self._first_line("dbus", lambda fd: ["dbus-daemon", "--session", "--nofork", "--print-address", fd])
        if not line:
            raise Failed("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = line

    def start_orca(self):
        """Orca with its own settings (its defaults) writing what it says to orca.log."""
        log = self.logs / "orca.log"
        launcher = Path(__file__).with_name("orca_flushing.py")
        self.orca = self.start("orca", ["/usr/bin/python3", str(launcher), "--disable", "braille", "--disable", "main-window",
                            "--user-prefs", str(self.home / "orca"), "--debug-file", str(log)])
        return log
