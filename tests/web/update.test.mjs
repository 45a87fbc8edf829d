// A new build on a host whose files keep old dates: it reaches a returning
// visitor, whose page never runs files of two builds together and is never
// swapped under a game. Two builds are made from the page's sources by the
// site's own maker, each of their scripts marked with its build.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, appendFileSync, writeFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { launch } from './harness.mjs';

const root = new URL('../../', import.meta.url).pathname;
const coreDir = process.env.PAMUROKO_CORE_DIR ?? join(root, 'build/web/web');
const work = mkdtempSync(join(tmpdir(), 'pamuroko-builds-'));

let markedScripts = 0;
const mark = (file, build) => appendFileSync(file, `\n(globalThis.pamurokoBuilds ??= []).push('${build}');\n`);

// A site as make_site.cmake lays it out, every script of it marked.
function makeSite(build) {
  const source = join(work, `${build}-source`);
  cpSync(join(root, 'web'), source, { recursive: true });
  const core = join(work, `${build}-core`);
  cpSync(coreDir, core, { recursive: true, filter: (path) => !path.includes('CMakeFiles') });
  const scripts = readdirSync(source).filter((name) => name.endsWith('.js') && !['sw.js', 'test_hooks.js'].includes(name))
    .map((name) => join(source, name)).concat(join(core, 'pamuroko_core.js'), join(core, 'interface', 'interface.js'));
  for (const script of scripts) mark(script, build);
  const index = join(source, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', `<meta name="build" content="${build}">\n<title>`));
  markedScripts = scripts.length;
  const out = join(work, build);
  execFileSync('cmake', [`-DSOURCE=${source}`, `-DOUT=${out}`, '-DHOOKS=OFF', `-DCORE_JS=${core}/pamuroko_core.js`,
    `-DICON=${root}/packaging/io.github.pamuroko.Pamuroko.svg`, `-DFONTS=${core}/fonts`, `-DLICENSE=${root}/LICENSE`,
    `-DINTERFACE=${core}/interface`, '-P', join(root, 'web/make_site.cmake')]);
  return out;
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
// Every file's date, whichever build: as a host that keeps the files' old
// dates serves them, with no word on how long to keep them, so the browser
// keeps them for weeks without asking. Only the worker's script and the page
// show a later date in the new build: a host that answers "not modified" for
// them too gives no browser a way to find the new build.
const oldDate = 'Mon, 01 Jan 2024 00:00:00 GMT';
const dateOf = (folder, path) => (folder === sites.B && ['/sw.js', '/index.html'].includes(path)
  ? 'Thu, 01 Feb 2024 00:00:00 GMT' : oldDate);

// Serves one build or the other; a file the browser already has, by its
// date, is answered 304. The worker's script can be held back.
function serveBuilds() {
  const state = { folder: null, holdWorker: null };
  const server = createServer((request, response) => {
    let path = normalize(new URL(request.url, 'http://x').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = join(state.folder, path);
    const send = () => {
      let found = false;
      try { found = statSync(file).isFile(); } catch { /* missing */ }
      if (!found) {
        response.writeHead(404);
        response.end();
        return;
      }
      const date = dateOf(state.folder, path);
      const since = request.headers['if-modified-since'];
      if (since && Date.parse(since) >= Date.parse(date)) {
        response.writeHead(304, { 'last-modified': date });
        response.end();
        return;
      }
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
        'last-modified': date });
      response.end(readFileSync(file));
    };
    if (path === '/sw.js' && state.holdWorker) state.holdWorker.then(send);
    else send();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    state,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  })));
}

let sites;
let browser;
before(async () => {
  sites = { A: makeSite('A'), B: makeSite('B') };
  browser = await launch();
});
after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

// Each page the browser shows reports the builds its scripts were of, once
// it is ready.
async function openContext(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
  const loads = [];
  await context.exposeFunction('reportBuilds', (marks) => loads.push(marks));
  await context.addInitScript(() => {
    const report = () => {
      if (document.documentElement?.dataset.ready === 'true')
        window.reportBuilds([document.querySelector('meta[name=build]').content, ...globalThis.pamurokoBuilds ?? []]);
      else setTimeout(report, 10);
    };
    report();
  });
  return { context, page: await context.newPage(), loads };
}

// Waits for the next page's report: the one build its scripts were of,
// the page and every script once.
async function nextLoad(visit) {
  const at = visit.reported ?? 0;
  const deadline = Date.now() + 10000;
  while (visit.loads.length <= at) {
    assert.ok(Date.now() < deadline, 'no page became ready');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  visit.reported = at + 1;
  const marks = visit.loads[at];
  const builds = [...new Set(marks)];
  assert.equal(builds.length, 1, `scripts of two builds: ${marks.join()}`);
  assert.equal(marks.length, markedScripts + 1, `scripts missing or run twice: ${marks.join()}`);
  return builds[0];
}

// A first visit and a return on build A, controlled by its worker.
async function returningVisitor(server) {
  server.state.folder = sites.A;
  const visit = await openContext();
  const { page } = visit;
  await page.goto(server.url);
  assert.equal(await nextLoad(visit), 'A');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  assert.equal(await nextLoad(visit), 'A');
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  return visit;
}

const newWorkerWaiting = (page) => page.waitForFunction(
  () => navigator.serviceWorker.getRegistration().then((r) => r.waiting !== null));

test('a new build with old dates reaches a returning visitor by the second load, never mixed', async () => {
  const server = await serveBuilds();
  try {
    const visit = await returningVisitor(server);
    const { context, page } = visit;
    server.state.folder = sites.B;
    // The first load after the new build runs one build, and the page at its
    // menu moves on to the new one by itself.
    await page.reload();
    if (await nextLoad(visit) === 'A') assert.equal(await nextLoad(visit), 'B');
    await page.reload();
    assert.equal(await nextLoad(visit), 'B');
    // The game, the instructions and their faces come whole from the new build.
    await page.click('#mnuasobikata');
    await page.click('#command1');
    await page.click('#mnugame');
    assert.equal(await page.$$eval('.card:not([hidden])', (cards) => cards.length), 64);
    assert.equal(visit.loads.length, visit.reported, 'no other page was loaded');
    const cached = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      const text = await (await cache.match('./closing_screen.js', { ignoreSearch: true })).text();
      return { names, marked: text.trim().split('\n').pop() };
    });
    assert.equal(cached.names.length, 1, 'the old cache is gone');
    assert.match(cached.marked, /push\('B'\)/);
    await context.close();
  } finally {
    await server.close();
  }
});

test('a new build that arrives during a game waits for the menu', async () => {
  const server = await serveBuilds();
  try {
    const visit = await returningVisitor(server);
    const { context, page } = visit;
    server.state.folder = sites.B;
    let release;
    server.state.holdWorker = new Promise((resolve) => { release = resolve; });
    await page.reload();
    assert.equal(await nextLoad(visit), 'A');
    await page.click('#mnugame');
    release();
    await newWorkerWaiting(page);
    // The game goes on on its own build, its page not swapped.
    assert.equal(await page.isVisible('#form1'), true);
    assert.equal(visit.loads.length, visit.reported, 'the page was not loaded again');
    await page.click('#lblmoto');
    assert.equal(await nextLoad(visit), 'B');
    await context.close();
  } finally {
    await server.close();
  }
});

test('without a service worker, a new page never runs the old build\'s scripts from the HTTP cache', async () => {
  const server = await serveBuilds();
  try {
    server.state.folder = sites.A;
    const visit = await openContext({ serviceWorkers: 'block' });
    await visit.page.goto(server.url);
    assert.equal(await nextLoad(visit), 'A');
    server.state.folder = sites.B;
    await visit.page.reload();
    assert.equal(await nextLoad(visit), 'B');
    await visit.context.close();
  } finally {
    await server.close();
  }
});
