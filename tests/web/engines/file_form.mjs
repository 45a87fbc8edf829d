// The page as a teacher hands it out: pamuroko.html opened over file://
// from a folder, with no server at all, and the served site's own page
// opened the same way. The single file is the build players get, with no
// hooks: a whole game is played on its real timers, along a clearing line
// that the deal analyser finds for the deal the page shows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { visiblePoint } from '../board.mjs';
import { launchEngine, limits, poll } from './engines.mjs';

const build = new URL('../../../build/web/', import.meta.url).pathname;
export const singleFile = process.env.PAMUROKO_SINGLE_FILE ?? join(build, 'pamuroko.html');
const servedIndex = join(process.env.PAMUROKO_SITE ?? join(build, 'site'), 'index.html');
const clearingLine = join(build, 'tests/support/clearing_line.js');

async function press(page, selector) {
  const at = await poll(`${selector} to show`, () => visiblePoint(page, selector));
  await page.click(at.x, at.y);
}

// The pairs that clear the board the page shows, or null.
async function clearingPairs(page) {
  const captions = await page.evaluate(() => [...document.querySelectorAll('[data-card]')]
    .sort((a, b) => a.dataset.card - b.dataset.card)
    .map((card) => [...card.textContent].map((c) => c.charCodeAt(0)).join(',')));
  const { stdout } = await promisify(execFile)(process.execPath, ['--no-experimental-fetch', clearingLine, ...captions]);
  return JSON.parse(stdout);
}

const cardsShown = (page) => page.evaluate(() => document.querySelectorAll('.card:not([hidden])').length);

export function fileFormScenarios(name) {
  const shared = {};
  const cannot = limits[name];
  before(async () => {
    shared.engine = await launchEngine(name);
  });
  after(async () => {
    await shared.engine?.close();
  });

  test(`${name}: a whole game from pamuroko.html over file://, on the page's own timers, with no server`, async () => {
    const page = await shared.engine.open();
    try {
      await page.goto(pathToFileURL(singleFile).href);
      await poll('the page to be ready', () => page.evaluate(() => document.documentElement.dataset.ready === 'true'));
      let pairs = null;
      // A deal no order of pairs clears is dealt again.
      for (let deal = 0; !pairs && deal < 10; ++deal) {
        if (deal > 0) await press(page, '#lblmoto');
        await press(page, '#mnugame');
        pairs = await clearingPairs(page);
      }
      assert.notEqual(pairs, null, 'ten deals in turn could not be cleared');
      for (const pair of pairs) {
        for (const card of pair) await press(page, `[data-card="${card}"]`);
        // A press while a pair flies is not acted on: the next waits for it to leave.
        await poll(`the pair ${pair} to fly off`, () => page.evaluate((pair) => pair.every(
          (card) => document.querySelector(`[data-card="${card}"]`).hidden), pair), 10000);
      }
      assert.equal(await cardsShown(page), 0);
      assert.match(await page.evaluate(() => document.getElementById('lbltime').textContent), /^\d\d:\d\d$/);
      // Everything came from the file itself.
      assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
        .map((entry) => entry.name).filter((url) => !url.startsWith('data:'))), []);
      if (!cannot.consoleErrors) assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test(`${name}: the served site's page opened from a folder plays, or says in the page what to open instead`, async () => {
    const page = await shared.engine.open();
    try {
      await page.goto(pathToFileURL(servedIndex).href);
      const outcome = await poll('the page to be ready or to say why not', () => page.evaluate(() => {
        const refusal = document.getElementById('refusal');
        if (!refusal.hidden) return { refusal: refusal.innerText.trim() };
        return document.documentElement.dataset.ready === 'true' && { ready: true };
      }));
      if (outcome.ready) {
        await press(page, '#mnugame');
        assert.equal(await cardsShown(page), 64);
      } else {
        assert.match(outcome.refusal, /^[\u3000-\u30ff\s]+pamuroko\.html[\u3000-\u30ff\s]+$/);
        // In the face the page carries, as the site's own faces are refused with its scripts.
        assert.equal(await page.evaluate((text) => document.fonts.load('20px "Pamuroko Notice"', text)
          .then(() => document.fonts.check('20px "Pamuroko Notice"', text)), outcome.refusal), true);
      }
      console.log(`${name}: the served site's page from a folder ${outcome.ready ? 'plays' : 'says what to open'}`);
    } finally {
      await page.close();
    }
  });
}
