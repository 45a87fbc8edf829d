// Each input is one call into the core, and an input that changes nothing
// makes the page touch nothing after it: a press on a card, a key, a focus
// moved by a screen reader, a stopwatch tick within the same second.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { pressCard } from './board.mjs';

const shared = sharedBrowser(testSite);

// Watches the game window for every change to its nodes.
function watchGameWindow() {
  window.__mutations = [];
  new MutationObserver((records) => {
    for (const r of records) {
      const node = r.type === 'characterData' ? r.target.parentNode : r.target;
      window.__mutations.push(node.id || node.className);
    }
  }).observe(document.getElementById('form1'), { subtree: true, attributes: true, characterData: true, childList: true });
}

const mutations = (page) => page.evaluate(() => window.__mutations.splice(0));

test('one input, one call into the core; a tick that changes nothing changes nothing in the page', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  await page.click('#mnugame');
  await hooks(page, 'coreCalls');
  await page.evaluate(watchGameWindow);
  const state = await hooks(page, 'state');
  const takeable = state.lbl5.findIndex((card) => card.status === 'takeable');

  const inputs = [
    ['a press on a card', () => pressCard(page, takeable), ['press']],
    ['a key', () => page.keyboard.press('ArrowRight'), ['key']],
    ['a key that acts', () => page.keyboard.press('Escape'), ['key']],
    ['the focus moved by a screen reader', () => page.evaluate(() => document.querySelector('.card[tabindex]:not(:focus)').focus()),
      ['focusTaken']],
    ['a tick', () => hooks(page, 'tick', 'timer3'), ['tick']],
  ];
  for (const [what, input, calls] of inputs) {
    await input();
    assert.deepEqual(await hooks(page, 'coreCalls'), calls, what);
  }

  // Within the same second a tick changes nothing; the next changes the time
  // and the clock alone.
  await hooks(page, 'tick', 'timer3');
  await mutations(page);
  await hooks(page, 'tick', 'timer3');
  assert.deepEqual(await mutations(page), [], 'a tick within the second');
  for (const seconds of [36001, 36002]) {
    await hooks(page, 'setClock', seconds);
    await hooks(page, 'tick', 'timer3');
    assert.deepEqual([...new Set(await mutations(page))].sort(), ['lbltime', 'pictokei'], `a tick into second ${seconds}`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
