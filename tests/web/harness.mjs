// What every browser test shares: a static server for a built site on a
// loopback port, Debian's chromium driven by playwright-core, and a page
// opened on the game with the test hooks set up.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

const root = new URL('../../', import.meta.url).pathname;
export const testSite = process.env.PAMUROKO_TEST_SITE ?? join(root, 'build/web/site-test');
export const servedSite = process.env.PAMUROKO_SITE ?? join(root, 'build/web/site');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves a folder on 127.0.0.1 at a free port, under the given path, each
// file after the delay in ms that `delay` gives for its path, none for which
// `absent` is true, and with
// `lastModified` as a static host does: a Last-Modified header, and 304 to a
// request whose copy is current. Resolves to { url, setOnline, sent, close },
// sent the paths whose contents went out so far.
export async function serve(folder, under = '/', { delay = () => 0, absent = () => false, lastModified = false } = {}) {
  const state = { online: true };
  const sent = [];
  const server = createServer(async (request, response) => {
    if (!state.online) {
      request.socket.destroy();
      return;
    }
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!path.startsWith(under)) {
      response.writeHead(404);
      response.end();
      return;
    }
    path = `/${path.slice(under.length)}`;
    if (path.endsWith('/')) path += 'index.html';
    const file = join(folder, path);
    try {
      if (!file.startsWith(folder) || absent(path)) throw new Error('not served');
      const info = await stat(file);
      if (!info.isFile()) throw new Error('not a file');
      const wait = delay(path);
      if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
      const headers = { 'content-type': types[extname(file)] ?? 'application/octet-stream' };
      if (lastModified) {
        headers['last-modified'] = info.mtime.toUTCString();
        if (request.headers['if-modified-since'] === headers['last-modified']) {
          response.writeHead(304, headers);
          response.end();
          return;
        }
      }
      response.writeHead(200, headers);
      sent.push(path);
      response.end(await readFile(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setOnline: (online) => { state.online = online; },
    sent,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// One server of the site and one browser for the tests of a file: the
// object gets its server and browser before the first test.
export function sharedBrowser(folder) {
  const shared = {};
  before(async () => {
    shared.server = await serve(folder);
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// A fresh context and page on the site, with console errors collected.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return { context, page, errors };
}

// The test build with its clock fixed, its deals seeded and its timers by hand.
export async function openGame(browser, url, { seconds = 36000, seed = 1, ...options } = {}) {
  const opened = await openPage(browser, url, options);
  await opened.page.evaluate(({ seconds, seed }) => {
    window.__pamuroko.setClock(seconds);
    window.__pamuroko.seedRandom(seed);
    window.__pamuroko.manualTimers();
  }, { seconds, seed });
  return opened;
}

export const hooks = (page, name, ...args) => page.evaluate(({ name, args }) => window.__pamuroko[name](...args),
  { name, args });
