// The page around the windows: zoom by pinching, the licence link, the
// keys that open the menu bar, the focus of a window just shown, and presses
// that began on a window that is gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';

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

// The screens, from a phone to a desktop, and viewports of each
// window's exact shape, where the window fills the whole viewport.
const viewports = [[320, 480], [480, 320], [768, 1024], [1024, 768], [1366, 768], [1920, 1080],
  [465, 429], [930, 858], [495, 413], [549, 460], [1098, 920]];

test('the licence link lies outside every window at every viewport', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  const click = (id) => page.evaluate((id) => document.getElementById(id).click(), id);
  const overlaps = () => page.evaluate(() => {
    const link = document.querySelector('#licences a').getBoundingClientRect();
    const shown = document.querySelector('section.window:not([hidden])');
    const box = shown.getBoundingClientRect();
    const apart = link.right <= box.left || box.right <= link.left || link.bottom <= box.top || box.bottom <= link.top;
    const inView = link.left >= 0 && link.top >= 0 && link.right <= innerWidth && link.bottom <= innerHeight;
    return { window: shown.id, apart, inView, box: box.toJSON(), link: link.toJSON() };
  });
  const problems = [];
  for (const [width, height] of viewports) {
    await page.setViewportSize({ width, height });
    // The page lays its windows out again at the resize, before a frame.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    for (const [open, close] of [[null, null], ['mnuasobikata', 'command1'], ['mnugame', 'lblmoto']]) {
      if (open) await click(open);
      const seen = await overlaps();
      if (!seen.apart || !seen.inView) problems.push({ width, height, ...seen });
      if (close) await click(close);
    }
  }
  assert.deepEqual(problems, []);
  assert.deepEqual(errors, []);
  await context.close();
  // The game window laid out ahead of its first show, at the window's shape.
  const { page: fresh, context: freshContext } = await openGame(shared.browser, shared.server.url,
    { viewport: { width: 549, height: 460 } });
  await fresh.evaluate(() => new Promise((resolve) => (window.requestIdleCallback ?? setTimeout)(resolve)));
  await fresh.click('#mnugame');
  const [box, link] = await fresh.$$eval('#form1, #licences a', (all) => all.map((e) => e.getBoundingClientRect().toJSON()));
  assert.ok(link.left >= box.right || link.top >= box.bottom, JSON.stringify({ box, link }));
  await freshContext.close();
});

test('the licence page opens beside the game, in Japanese first, with both licences and no missing file', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  const missing = [];
  context.on('response', (response) => { if (response.status() >= 400) missing.push(response.url()); });
  await page.click('#mnugame');
  const [licences] = await Promise.all([context.waitForEvent('page'), page.click('#licences a')]);
  await licences.waitForLoadState('load');
  // The game goes on in its own tab.
  assert.equal(await page.isVisible('#form1'), true);
  assert.equal(await licences.getAttribute('html', 'lang'), 'ja');
  const first = await licences.textContent('body > p');
  assert.match(first, /MIT ライセンス/);
  assert.doesNotMatch(first, /[A-Za-z]{4,} [a-z]{3,}/, 'the first words are Japanese');
  const body = await licences.textContent('body');
  assert.match(body, /IPA フォント ライセンス/);
  await licences.waitForFunction(() => document.querySelectorAll('pre')[1].textContent !== '');
  const texts = await licences.$$eval('pre', (pres) => pres.map((pre) => pre.textContent));
  assert.match(texts[0], /^MIT License\n\nCopyright/);
  assert.match(texts[1], /IPA Font License Agreement v1\.0/);
  assert.ok(texts[1].length > 10000);
  await licences.reload();
  await licences.waitForLoadState('load');
  assert.deepEqual(missing, []);
  assert.deepEqual(errors, []);
  await context.close();
});

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

test('Alt or F10 opens the menu bar, the arrows choose an item, Enter starts it and Escape closes it', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  const marked = () => page.$$eval('#main [role=menuitem]', (items) => items
    .filter((item) => getComputedStyle(item).backgroundColor === 'rgb(0, 120, 215)').map((item) => item.id));
  // After a click, too, the open bar marks its item.
  await page.click('#mnuasobikata');
  await page.click('#command1');
  await page.mouse.move(0, 0);
  await page.keyboard.press('Alt');
  assert.equal(await focused(page), 'mnuasobikata');
  assert.deepEqual(await marked(), ['mnuasobikata']);
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'mnugame');
  assert.deepEqual(await marked(), ['mnugame']);
  await page.keyboard.press('Escape');
  assert.equal(await focused(page), 'main');
  assert.deepEqual(await marked(), []);
  await page.keyboard.press('F10');
  assert.equal(await focused(page), 'mnuasobikata');
  await page.keyboard.press('F10');
  assert.equal(await focused(page), 'main');
  // Alt held with another key is that key's, not the menu bar's.
  await page.keyboard.press('Alt+ArrowRight');
  assert.equal(await focused(page), 'main');
  await page.keyboard.press('Alt');
  for (const key of ['ArrowLeft', 'ArrowLeft']) await page.keyboard.press(key);
  assert.equal(await focused(page), 'mnugame');
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#form1'), true);
  // The game window has no menu bar: F10 and Alt leave it be.
  await page.keyboard.press('F10');
  await page.keyboard.press('Alt');
  assert.equal(await page.isVisible('#form1'), true);
  // The window itself holds the focus, through its board.
  assert.equal(await page.evaluate(() => document.activeElement === document.querySelector('#form1 .board')), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a window takes the focus when shown: the first Tab goes into it, not to the licence link', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  await page.click('#mnuasobikata');
  assert.equal(await focused(page), 'command1');
  await page.click('#command1');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'mnuasobikata');
  await page.click('#mnugame');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains('card')), true);
  await page.click('#lblmoto');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'mnuasobikata');
  // From the keyboard alone: the instructions' button answers Enter at once.
  await page.keyboard.press('Enter');
  assert.equal(await focused(page), 'command1');
  await page.keyboard.press('Enter');
  assert.equal(await page.isVisible('#main'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

test('a double tap or double click on もとにもどす or ゲーム leaves the program running in the next window', async () => {
  for (const input of ['touch', 'mouse']) {
    const { page, errors, context } = await openGame(shared.browser, shared.server.url,
      input === 'touch' ? { viewport: { width: 1024, height: 768 }, hasTouch: true } : {});
    const twice = async ({ x, y }) => {
      if (input === 'mouse') await page.mouse.dblclick(x, y);
      else for (let n = 0; n < 2; ++n) await page.touchscreen.tap(x, y);
    };
    const state = () => hooks(page, 'state');
    // On the right part of ゲーム, where the game window's もとにもどす comes.
    const game = await page.locator('#mnugame').boundingBox();
    await twice({ x: game.x + game.width - 4, y: game.y + game.height / 2 });
    assert.equal((await state()).app.form1Visible, true, `${input}: ゲーム`);
    // もとにもどす, where the menu's おわり comes.
    const back = centre(await page.locator('#lblmoto').boundingBox());
    await twice(back);
    const after = await state();
    assert.equal(after.app.ended, false, `${input}: もとにもどす`);
    assert.equal(after.app.mainVisible, true);
    // A press elsewhere at once is the new window's.
    const at = centre(await page.locator('#mnuasobikata').boundingBox());
    if (input === 'mouse') await page.mouse.click(at.x, at.y);
    else await page.touchscreen.tap(at.x, at.y);
    assert.equal((await state()).app.form2Visible, true);
    assert.deepEqual(errors, []);
    await context.close();
  }
});
