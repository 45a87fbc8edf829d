// The site as served to players: no test hooks, the real clock and timers,
// and the game starting with the network gone after a first visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openPage, servedSite, sharedBrowser } from './harness.mjs';
import { answerOf, visiblePoint } from './board.mjs';

const shared = sharedBrowser(servedSite);

// Two cards the page describes as takeable, with the same answer.
const describedPair = (page) => page.evaluate(() => {
  const free = [...document.querySelectorAll('.card')]
    .filter((c) => !c.hidden && c.getAttribute('aria-description') === 'えらべます')
    .map((c) => ({ index: Number(c.dataset.card), text: c.textContent }));
  return free;
}).then((free) => {
  for (const [n, a] of free.entries())
    for (const b of free.slice(n + 1)) if (answerOf(a.text) === answerOf(b.text)) return [a.index, b.index];
  return null;
});

test('a normal visit has no way to drive the clock or the timers', async () => {
  const { page, errors, context } = await openPage(shared.browser, shared.server.url);
  assert.equal(await page.evaluate(() => typeof window.__pamuroko), 'undefined');
  const hooks = await page.evaluate(() => fetch('./test_hooks.js').then((r) => r.status));
  assert.equal(hooks, 404);
  assert.deepEqual(errors.filter((e) => !e.includes('404')), []);
  await context.close();
});

test('on the real timers the stopwatch runs and a taken pair flies away', async () => {
  const { page, errors, context } = await openPage(shared.browser, shared.server.url);
  await page.click('#mnugame');
  await page.waitForFunction(() => document.getElementById('lbltime').textContent === '00:01', null,
    { timeout: 5000 });
  const pair = await describedPair(page);
  assert.notEqual(pair, null);
  for (const card of pair) {
    const at = await visiblePoint(page, `[data-card="${card}"]`);
    await page.mouse.click(at.x, at.y);
  }
  await page.waitForFunction((pair) => pair.every((i) => document.querySelector(`[data-card="${i}"]`).hidden),
    pair, { timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('after one visit the game starts with the network gone', async () => {
  const { page, errors, context } = await openPage(shared.browser, shared.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  shared.server.setOnline(false);
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#mnugame');
    assert.equal(await page.$$eval('.card:not([hidden])', (cards) => cards.length), 64);
    await page.click('#lblmoto');
    await page.click('#mnuasobikata');
    assert.match(await page.textContent('#lbl1'), /ストップウオッチ/);
    // The faces came from the cache too.
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family);
    });
    assert.ok(fonts.some((family) => family.includes('Pamuroko Gothic')), fonts.join());
    assert.deepEqual(errors, []);
  } finally {
    shared.server.setOnline(true);
    await context.close();
  }
});

test('the site works from a folder of a host, not only from its root', async () => {
  const nested = await serve(servedSite, '/schools/class-2/pamuroko/');
  try {
    const { page, errors, context } = await openPage(shared.browser, `${nested.url}schools/class-2/pamuroko/`);
    await page.click('#mnugame');
    assert.equal(await page.$$eval('.card:not([hidden])', (cards) => cards.length), 64);
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await nested.close();
  }
});

test('the manifest makes the page installable under its name', async () => {
  const { page, context } = await openPage(shared.browser, shared.server.url);
  const manifest = await page.evaluate(() => fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json()));
  assert.equal(manifest.name, 'ぱむろこ');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'landscape');
  for (const icon of manifest.icons) {
    const status = await page.evaluate((src) => fetch(src).then((r) => r.status), icon.src);
    assert.equal(status, 200, icon.src);
  }
  // Every address in the site is relative, so it works from any folder.
  const absolute = await page.evaluate(() => [...document.querySelectorAll('[href], [src]')]
    .map((e) => e.getAttribute('href') ?? e.getAttribute('src')).filter((url) => !url.startsWith('./')));
  assert.deepEqual(absolute, []);
  await context.close();
});
