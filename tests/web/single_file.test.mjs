// pamuroko.html, the page in one file for a folder or a stick: what it
// weighs, that it is the players' build, what it says where the browser
// has no WebAssembly, and the licence page it carries. The whole game from
// it is played in every engine (engines/file_form.mjs).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { stat } from 'node:fs/promises';
import { pathToFileURL } from 'node:url';
import { launch } from './harness.mjs';
import { singleFile } from './engines/file_form.mjs';

const url = pathToFileURL(singleFile).href;
const shared = {};
before(async () => { shared.browser = await launch(); });
after(async () => { await shared.browser?.close(); });

async function open({ init } = {}) {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url);
  return { context, page, errors };
}

test('the single file is at most 512 KiB as stored', async () => {
  const { size } = await stat(singleFile);
  assert.ok(size <= 512 * 1024, `${size} bytes`);
});

test('the single file is the players\' build: no hooks, no service worker', async () => {
  const { context, page, errors } = await open();
  await page.waitForSelector('html[data-ready="true"]');
  assert.deepEqual(await page.evaluate(async () => ({
    hooks: typeof window.__pamuroko,
    worker: (await navigator.serviceWorker?.getRegistrations().catch(() => []))?.length ?? 0,
  })), { hooks: 'undefined', worker: 0 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('without WebAssembly the single file says in kana that this browser cannot run it', async () => {
  const { context, page } = await open({ init: () => { delete window.WebAssembly; } });
  const refusal = page.locator('#refusal');
  await refusal.waitFor({ state: 'visible', timeout: 5000 });
  const text = (await refusal.innerText()).trim();
  assert.match(text, /^[\u3000-\u30ff\s]+$/);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
  await context.close();
});

test('the licence link opens the licence page the file carries, every text in it, and leads back to the game', async () => {
  const { context, page, errors } = await open();
  await page.waitForSelector('html[data-ready="true"]');
  const [licence] = await Promise.all([context.waitForEvent('page'), page.click('#licences a')]);
  await licence.waitForLoadState();
  const shown = await licence.evaluate(() => ({
    title: document.title,
    mit: document.body.innerText.includes('Permission is hereby granted'),
    ipa: document.getElementById('ipa-font-license').textContent.includes('IPA Font License Agreement'),
    fetched: performance.getEntriesByType('resource').map((entry) => entry.name).filter((u) => !u.startsWith('data:')),
  }));
  assert.deepEqual(shown, { title: 'ぱむろこ — ライセンス', mit: true, ipa: true, fetched: [] });
  await licence.getByText('ぱむろこを はじめる').click();
  await licence.waitForSelector('html[data-ready="true"]');
  assert.equal(licence.url(), url);
  assert.deepEqual(errors, []);
  await context.close();
});
