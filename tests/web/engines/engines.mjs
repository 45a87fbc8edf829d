// One small driver layer over the four browser engines of the school
// devices, all from Debian's packages: Chromium and Firefox ESR driven by
// puppeteer-core (Chromium over CDP, Firefox over WebDriver BiDi), WebKitGTK
// through its WebKitWebDriver over classic WebDriver with
// selenium-webdriver, in a private X server, and WPE WebKit, the engine of
// an older iPad's Safari, as cog on its headless platform through
// WPEWebDriver, likewise. Nothing is downloaded.
//
// The browsers see no Japanese face of the system, as on most school
// devices: the page's own faces draw every kana.
import { spawn, execFile, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import puppeteer from 'puppeteer-core';
import { Builder, By, Origin, Button, Key } from 'selenium-webdriver';

const asRoot = process.getuid?.() === 0;

// What a driver cannot make its engine do; a scenario that needs it is
// skipped there, with the reason, or made another way where one is said.
// Asks `check` every 20 ms until it answers, for `timeout` ms at most.
export const poll = async (what, check, timeout = 15000) => {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
};

export const limits = {
  chromium: {},
  firefox: {
    accessibilityTree: 'puppeteer reads no accessibility tree over WebDriver BiDi',
  },
  webkit: {
    rightButton: 'WebKitWebDriver releases a right press as a left one and keeps the right button held',
    touch: 'WebKitWebDriver delivers a tap as a mouse press',
    earlyPress: 'WebKitWebDriver presses only once the page has loaded, its scripts with it',
    consoleErrors: 'classic WebDriver reads no console',
    httpCache: 'WebKitWebDriver\'s browser runs an ephemeral session, which keeps no HTTP cache: '
      + 'a scenario that needs one runs in a WebKitGTK view on a lasting profile',
  },
  wpe: {
    viewport: 'cog\'s headless platform has one size, 800 by 600, which WPEWebDriver cannot change',
    touch: 'WPEWebDriver delivers a tap as a mouse press',
    consoleErrors: 'classic WebDriver reads no console',
    accessibilityTree: 'WPEWebDriver answers no computed role or label',
    firstVisit: 'WPEWebDriver\'s browser runs an ephemeral session, which keeps no HTTP cache, '
      + 'and this WPE has no view of its own on a lasting profile',
    alwaysAnswer: 'WPE 2.38\'s web process now and then stops answering its driver, about one load in a hundred '
      + 'or two: a scenario left without an answer is played once more on a fresh browser',
  },
};

function which(...names) {
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* the next name */ }
  }
  throw new Error(`none of ${names.join(', ')} is installed (scripts/install-deps.sh web-test)`);
}

// A fontconfig of the system's Latin faces alone.
function fontsWithoutJapanese(folder) {
  const file = join(folder, 'fonts.conf');
  writeFileSync(file, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${join(folder, 'fontconfig-cache')}</cachedir>
</fontconfig>
`);
  return file;
}

// The keys the scenarios press, as puppeteer names them.
const keyNames = { Tab: 'Tab', Enter: 'Enter', Escape: 'Escape', Space: ' ' };

// A page as the scenarios see it, over puppeteer.
class PuppeteerPage {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = [];
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  async goto(url, { early = false } = {}) {
    await this.page.goto(url, { waitUntil: early ? 'domcontentloaded' : 'load' });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async click(x, y, { button = 'left' } = {}) {
    await this.page.mouse.click(x, y, { button });
  }

  // The element's role and name in the engine's accessibility tree.
  async accessible(selector) {
    if (this.page.browser().protocol !== 'cdp') throw new Error(limits.firefox.accessibilityTree);
    const node = await this.page.accessibility.snapshot({ root: await this.page.$(selector), interestingOnly: false });
    return { role: node.role, name: node.name };
  }

  async tap(x, y) {
    await this.page.touchscreen.tap(x, y);
  }

  async key(name) {
    await this.page.keyboard.press(keyNames[name]);
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }

  async close() {
    await this.context.close();
  }
}

class PuppeteerEngine {
  constructor(name, browser, folder) {
    this.name = name;
    this.browser = browser;
    this.folder = folder;
  }

  async open({ width = 1024, height = 768, touch = false, scale = 1 } = {}) {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width, height, hasTouch: touch, deviceScaleFactor: scale });
    return new PuppeteerPage(context, page);
  }

  async close() {
    await this.browser.close();
    rmSync(this.folder, { recursive: true, force: true });
  }
}

async function launchPuppeteer(name) {
  const folder = mkdtempSync(join(tmpdir(), `pamuroko-${name}-`));
  const env = { ...process.env, FONTCONFIG_FILE: fontsWithoutJapanese(folder) };
  const options = name === 'firefox'
    ? {
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? which('firefox-esr', 'firefox'),
      extraPrefsFirefox: {
        // No default-browser question, updates or telemetry.
        'browser.shell.checkDefaultBrowser': false,
        'app.update.enabled': false,
        'datareporting.policy.dataSubmissionEnabled': false,
      },
    }
    : {
      browser: 'chrome',
      executablePath: process.env.CHROMIUM ?? which('chromium', 'chromium-browser'),
      // Root has no user namespace for Chromium's sandbox.
      args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', ...(asRoot ? ['--no-sandbox'] : [])],
    };
  const browser = await puppeteer.launch({ headless: true, env, userDataDir: join(folder, 'profile'), ...options });
  return new PuppeteerEngine(name, browser, folder);
}

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// A private X server; resolves to its display and a way to stop it.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn(which('Xvfb'), ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let number = '';
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    xvfb.stdio[3].on('data', (data) => {
      number += data;
      if (number.endsWith('\n')) resolve({ display: `:${number.trim()}`, stop: () => xvfb.kill() });
    });
  });
}

// The browser's first document may still be going when the session starts,
// on a busy machine: a script run then loses its answer to the unload
// (NoSuchFrameError). A script that may run twice is run again.
async function whileFirstDocumentGoes(script) {
  for (let tries = 1; ; ++tries) {
    try {
      return await script();
    } catch (error) {
      if (error.name !== 'NoSuchFrameError' || tries === 5) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
}

// A page as the scenarios see it, over selenium-webdriver.
class WebDriverPage {
  constructor(driver, service) {
    this.driver = driver;
    this.service = service;
    this.errors = [];
  }

  // The session waits for no load ('none'), so that an early look sees
  // the page before its scripts have run; a normal one waits for the load.
  async goto(url, { early = false } = {}) {
    await this.navigated(() => this.driver.get(url), early);
  }

  async reload() {
    await this.navigated(() => this.driver.navigate().refresh(), false);
  }

  // Marks the old document, so that the wait is for the new one.
  async navigated(navigate, early) {
    await whileFirstDocumentGoes(() => this.driver.executeScript('window.pamurokoOldDocument = true;'));
    await navigate();
    const there = early ? 'document.getElementById("main") !== null' : 'document.readyState === "complete"';
    // A look that the going document's unload cut off is no answer yet.
    await this.driver.wait(() => this.driver.executeScript(`return !window.pamurokoOldDocument && ${there};`)
      .catch((error) => { if (error.name === 'NoSuchFrameError') return false; throw error; }), 20000);
  }

  // The function's source and its arguments, run in the page; a promise it
  // returns is waited for.
  evaluate(fn, ...args) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async click(x, y, { button = 'left' } = {}) {
    const which = { left: Button.LEFT, right: Button.RIGHT }[button];
    await this.driver.actions({ async: true })
      .move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
      .press(which).release(which).perform();
  }

  async tap() {
    throw new Error(limits.webkit.touch);
  }

  async accessible(selector) {
    const element = await this.driver.findElement(By.css(selector));
    return { role: await element.getAriaRole(), name: await element.getAccessibleName() };
  }

  async key(name) {
    const keys = { Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: Key.SPACE };
    await this.driver.actions({ async: true }).sendKeys(keys[name]).perform();
  }

  async screenshot() {
    return Buffer.from(await this.driver.takeScreenshot(), 'base64');
  }

  async close() {
    await this.driver.quit();
    this.end();
  }

  // The driver and the browser it started, whatever state they are in.
  end() {
    if (this.ended) return;
    this.ended = true;
    try {
      process.kill(-this.service.pid, 'SIGKILL');
    } catch { /* already gone */ }
  }
}

// A WebDriver service on a free port and one session of it.
async function webDriverSession(binary, env, capabilities) {
  const port = await freePort();
  // A process group of its own, so that the browser ends with its driver.
  const service = spawn(binary, [`--port=${port}`], { env, stdio: 'ignore', detached: true });
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(`${url}/status`)).ok) break;
    } catch (error) {
      if (tries > 100) throw error;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const driver = await new Builder().usingServer(url).withCapabilities({ pageLoadStrategy: 'none', ...capabilities })
    .build();
  return new WebDriverPage(driver, service);
}

class WebKitEngine {
  constructor(xvfb, folder) {
    this.name = 'webkit';
    this.xvfb = xvfb;
    this.folder = folder;
    this.env = { ...process.env, DISPLAY: xvfb.display, FONTCONFIG_FILE: fontsWithoutJapanese(folder),
      // Root has no user namespace for WebKit's bubblewrap sandbox.
      ...(asRoot ? { WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS: '1' } : {}) };
  }

  // One driver and one browser per page: a fresh profile each time.
  async open({ width = 1024, height = 768 } = {}) {
    const page = await webDriverSession(process.env.WEBKIT_WEBDRIVER ?? which('WebKitWebDriver'), this.env,
      { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { args: ['--automation'] } });
    const { driver } = page;
    // The window's size is its outer size: the viewport is set by the difference.
    await driver.manage().window().setRect({ x: 0, y: 0, width, height });
    const inner = await whileFirstDocumentGoes(() => page.evaluate(() => [innerWidth, innerHeight]));
    if (inner[0] !== width || inner[1] !== height)
      await driver.manage().window().setRect({ width: 2 * width - inner[0], height: 2 * height - inner[1] });
    return page;
  }

  // A visit in a WebKitGTK view on a lasting profile, as a browser such as
  // Epiphany keeps one, its HTTP cache with it: `fn` runs in the page once
  // it has loaded, and the visit ends when it has returned true.
  async visitOnLastingProfile(url, fn) {
    const view = join(this.folder, 'webkit_view');
    if (!existsSync(view)) {
      execFileSync(which('cc', 'gcc'), ['-o', view, new URL('webkit_view.c', import.meta.url).pathname,
        '-l:libwebkit2gtk-4.1.so.0', '-l:libgtk-3.so.0', '-l:libgobject-2.0.so.0', '-l:libjavascriptcoregtk-4.1.so.0']);
    }
    const profile = mkdtempSync(join(this.folder, 'profile-'));
    await promisify(execFile)(view, [url, profile, `return await (${fn})();`], { env: this.env, timeout: 120000 });
  }

  async close() {
    this.xvfb.stop();
    rmSync(this.folder, { recursive: true, force: true });
  }
}

// WPE WebKit's cog, drawing into memory: its view keeps one size.
class WpeEngine {
  constructor(folder) {
    this.name = 'wpe';
    this.folder = folder;
    this.pages = new Set();
    this.env = { ...process.env, FONTCONFIG_FILE: fontsWithoutJapanese(folder) };
  }

  // One driver and one browser per page: a fresh profile each time.
  async open() {
    const page = await webDriverSession(process.env.WPE_WEBDRIVER ?? which('WPEWebDriver'), this.env, {
      browserName: 'cog',
      'wpe:browserOptions': { binary: process.env.COG ?? which('cog'), args: ['--automation', '--platform=headless'] },
    });
    this.pages.add(page);
    return page;
  }

  // Ends every page still open: one a failed scenario left, or one whose
  // browser stopped answering, so that its driver does not keep the run going.
  async endPages() {
    for (const page of this.pages) {
      if (!page.ended)
        await Promise.race([page.driver.quit().catch(() => {}), new Promise((resolve) => setTimeout(resolve, 5000))]);
      page.end();
    }
    this.pages.clear();
  }

  async close() {
    await this.endPages();
    rmSync(this.folder, { recursive: true, force: true });
  }
}

export async function launchEngine(name) {
  if (name === 'wpe') return new WpeEngine(mkdtempSync(join(tmpdir(), 'pamuroko-wpe-')));
  if (name === 'webkit') {
    const folder = mkdtempSync(join(tmpdir(), 'pamuroko-webkit-'));
    return new WebKitEngine(await startXvfb(), folder);
  }
  return launchPuppeteer(name);
}
