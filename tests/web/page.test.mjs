// The page around the windows: zoom by pinching, the licence link, the
// keys that open the menu bar, the focus of a window just shown, and presses
// that began on a window that is gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, testSite, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser(testSite);

const tablet = { viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

// Two fingers on the touch screen, from the given distance apart to
// four times it.
async function spread(cdp, x, y, from) {
  const fingers = (d) => [{ x: x - d, y, id: 1 }, { x: x + d, y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(from) });
  for (let d = from; d <= 4 * from; d += from / 4)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(d) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

test('two fingers zoom the page in, on the menu and on the cards', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url, tablet);
  assert.doesNotMatch(await page.getAttribute('meta[name=viewport]', 'content'), /user-scalable|maximum-scale/);
  const cdp = await context.newCDPSession(page);
  const scale = () => page.evaluate(() => visualViewport.scale);
  await spread(cdp, 512, 384, 40);
  assert.ok(await scale() > 1.5);
  const { page: game, context: gameContext } = await openGame(shared.browser, shared.server.url, tablet);
  await game.tap('#mnugame');
  const card = await game.$eval('[data-card="60"]', (e) => e.getBoundingClientRect().toJSON());
  await spread(await gameContext.newCDPSession(game), card.x + card.width / 2, card.y + card.height / 2, 40);
  assert.ok(await game.evaluate(() => visualViewport.scale) > 1.5);
  // One finger is the game's: no text selection, no scrolling, no double-tap zoom.
  assert.deepEqual(await game.$eval('.card', (e) => [getComputedStyle(e).userSelect,
    getComputedStyle(document.body).touchAction]), ['none', 'pinch-zoom']);
  assert.deepEqual(errors, []);
  await gameContext.close();
  await context.close();
});
