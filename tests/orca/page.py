"""The page under Orca, in Chromium or Firefox ESR started as a user starts
them: the test site served on a loopback port, opened with an address seed
so that every deal is one known board, and the whole game planned from that
board, which page_deal.mjs reads beforehand through the test hooks."""

import functools
import subprocess
import threading
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

import pyatspi

from board import application, descendants, has, name_of, wait
from steps import press

SEED = 1
HERE = Path(__file__).parent

# Firefox as a fresh profile would not start: no first-run pages.
FIREFOX_PREFS = """user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_first_run_url", "");
user_pref("datareporting.policy.firstRunURL", "");
user_pref("browser.startup.firstrunSkipsHomepage", true);
user_pref("trailhead.firstrun.didSeeAboutWelcome", true);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.translations.automaticallyPopup", false);
"""


class Quiet(SimpleHTTPRequestHandler):
    """Serves the site, but for its service worker: an update it finds reloads the page
    at the menu, and Orca, set reading the page anew, goes silent."""
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}

    def do_GET(self):
        if self.path.split("?")[0].endswith("/sw.js"):
            self.send_error(404)
        else:
            super().do_GET()

    def log_message(self, *args):
        pass


class Page:
    def __init__(self, browser, session, site, planner):
        self.name = browser
        self.session = session
        self.site = site
        self.planner = planner
        self.app = None
        self._document = None
        server = ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{server.server_address[1]}/?seed={SEED}"

    def command(self):
        profile = Path("/tmp") / self.name
        profile.mkdir()
        if self.name == "chromium":
            return ["chromium", "--no-sandbox", "--force-renderer-accessibility", f"--user-data-dir={profile}",
                    "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--disable-sync", "--lang=ja",
                    "--disable-features=Translate",
                    "--disable-background-networking", "--disable-component-update", "--password-store=basic",
                    "--window-position=0,0", "--window-size=1200,1000", self.url]
        (profile / "user.js").write_text(FIREFOX_PREFS)
        return ["firefox-esr", "--no-remote", "--new-instance", "--profile", str(profile),
                "--width", "1200", "--height", "1000", self.url]

    def open(self):
        self.session.start(self.name, self.command())
        self.app = application({"chromium": "Chromium", "firefox": "Firefox"}[self.name])
        return self.app is not None

    def press(self, key):
        press(self.session.env, key)

    def press_card(self, card, key):
        """The card given the focus over the bus, then the key, as a player's press."""
        card.queryComponent().grabFocus()
        wait(lambda: has(card, pyatspi.STATE_FOCUSED), 3)
        self.press(key)

    def game_window(self):
        def window():
            """The game window's box: named by its title bar, as the title itself is, but
            holding the board."""
            named = [o for o in descendants(self.document()) if name_of(o) == "ぱむろこゲーム"
                     and has(o, pyatspi.STATE_SHOWING)]
            return next((o for o in named if next(descendants(o, "push button"), None) is not None), None)
        wait(lambda: window() is not None, 10)
        return window()

    def document(self):
        """The page's document, found without walking the browser's own windows through."""
        if self._document is None:
            reached = [self.app]
            while reached and self._document is None:
                here = reached.pop(0)
                try:
                    children = [c for c in here if c is not None]
                except Exception:
                    continue
                for child in children:
                    try:
                        role, name = child.getRoleName(), name_of(child)
                    except Exception:
                        continue
                    if role == "document web" and name.startswith("ぱむろこ") and "ライセンス" not in name:
                        self._document = child
                        break
                    if role != "document web":
                        reached.append(child)
        return self._document

    def plan(self, board):
        # Off the player's desktop and bus: a browser window of its own there would take the
        # focus from the page, and Orca, back on a card, would read the page in browse mode.
        unseen = {k: v for k, v in self.session.env.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        deal = subprocess.run(["node", str(HERE / "page_deal.mjs"), self.site, str(SEED)], capture_output=True,
                              text=True, timeout=120, env=dict(unseen, NO_AT_BRIDGE="1"))
        found = subprocess.run([self.planner], input=deal.stdout, capture_output=True, text=True, timeout=60)
        if deal.returncode != 0 or found.returncode != 0:
            return None
        names = deal.stdout.splitlines()
        return [tuple(names[int(i)] for i in line.split()) for line in found.stdout.splitlines()]
