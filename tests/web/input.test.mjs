// The game window at any size and pixel ratio, pressed by mouse, touch and
// keyboard: every press reaches the topmost control.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { visiblePoint, pressCard, differencesFromCore } from './board.mjs';

const shared = sharedBrowser(testSite);

const screens = [
  { name: 'phone', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: 'tablet', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, hasTouch: true },
  { name: 'desktop', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
  { name: 'desktop at ratio 2', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 2 },
];

// What lies on top at each point of a grid over the board, by the scene's
// stacking order and boxes and by the browser's hit test.
function topmostMismatches() {
  const elements = window.__pamuroko.scene().windows.form1.elements
    .filter((e) => (e.kind === 'card' || e.kind === 'shadow') && e.drawn);
  const board = document.querySelector('#form1 .board').getBoundingClientRect();
  const perTwip = window.__pamuroko.scale().k / devicePixelRatio;
  const inside = (r, x, y) => x > r.left && x < r.left + r.width && y > r.top && y < r.top + r.height;
  const topmost = (x, y) => {
    for (let i = elements.length - 1; i >= 0; --i)
      if (inside(elements[i], x, y)) return elements[i].kind === 'card' ? `card ${elements[i].card}` : 'shadow';
    return 'board';
  };
  const rects = elements;
  // The hit test works in whole CSS pixels: points within two of an edge
  // may go either way.
  const margin = 2 / perTwip;
  const nearEdge = (x, y) => rects.some((r) => {
    const alongX = x > r.left - margin && x < r.left + r.width + margin;
    const alongY = y > r.top - margin && y < r.top + r.height + margin;
    return (alongY && (Math.abs(x - r.left) < margin || Math.abs(x - r.left - r.width) < margin)) ||
      (alongX && (Math.abs(y - r.top) < margin || Math.abs(y - r.top - r.height) < margin));
  });
  const mismatches = [];
  let points = 0;
  for (let cssY = Math.ceil(board.top); cssY < board.bottom; cssY += 2)
    for (let cssX = Math.ceil(board.left + 1860 * perTwip); cssX < board.right; cssX += 2) {
      const x = (cssX - board.left) / perTwip;
      const y = (cssY - board.top) / perTwip;
      if (nearEdge(x, y)) continue;
      const hit = document.elementFromPoint(cssX, cssY);
      const shown = hit.classList.contains('card') ? `card ${hit.dataset.card}`
        : hit.classList.contains('shadow') ? 'shadow' : 'board';
      const wanted = topmost(x, y);
      ++points;
      if (shown !== wanted) mismatches.push(`${x},${y}: ${shown} != ${wanted}`);
    }
  return { points, mismatches: mismatches.slice(0, 10) };
}

for (const screen of screens) {
  test(`on a ${screen.name} the board fits, centred and sharp, and presses reach the topmost card`, async () => {
    const { name, ...options } = screen;
    const { page, errors, context } = await openGame(shared.browser, shared.server.url, options);
    await page.click('#mnugame');
    const { width, height } = screen.viewport;
    const dpr = screen.deviceScaleFactor;
    const frame = await page.$eval('#form1', (e) => e.getBoundingClientRect().toJSON());
    assert.ok(frame.width <= width && frame.height <= height);
    // Even margins, to the device pixel; the window fills one direction.
    assert.ok(Math.abs(frame.left - (width - frame.right)) <= 1 / dpr + 1 / 32);
    assert.ok(Math.abs(frame.top - (height - frame.bottom)) <= 1 / dpr + 1 / 32);
    assert.ok(Math.min(frame.left, frame.top) <= 1);
    // Every edge of every card lies on a device pixel, to the 1/64 pixel the
    // browser lays out in, twice over for a right or bottom edge.
    const edges = await page.$$eval('#form1 .card, #form1 .shadow, #form1 .label, #pictokei', (all) => all
      .filter((e) => !e.hidden).flatMap((e) => Object.values(e.getBoundingClientRect().toJSON())));
    const offGrid = edges.filter((v) => Math.abs(v * dpr - Math.round(v * dpr)) > (2 * dpr) / 64 + 1e-6);
    assert.deepEqual(offGrid, []);
    // The clock's image is as large as its box in device pixels.
    const clock = await page.$eval('#pictokei', (c) => ({ w: c.width, h: c.height, cw: c.getBoundingClientRect().width }));
    assert.equal(clock.w, Math.round(clock.cw * dpr));

    const { points, mismatches } = await page.evaluate(topmostMismatches);
    assert.ok(points > 3000, `${points} points`);
    assert.deepEqual(mismatches, []);

    // A real press, by touch where there is one.
    const state = await hooks(page, 'state');
    const free = state.lbl5.findIndex((card) => card.status === 'takeable');
    const at = await visiblePoint(page, `[data-card="${free}"]`);
    if (screen.hasTouch) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
    assert.equal((await hooks(page, 'state')).form1.ichimaime, free);
    assert.equal(await page.$eval(`[data-card="${free}"]`, (e) => e.style.backgroundColor), 'rgb(0, 0, 0)');
    if (screen.hasTouch) await page.tap('#label1');
    else await page.click('#label1');
    assert.notEqual(await page.$eval(`[data-card="${free}"]`, (e) => e.style.backgroundColor), 'rgb(0, 0, 0)');
    assert.deepEqual(await differencesFromCore(page), []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the board shows no context menu, selects no text, neither scrolls nor zooms by touch, and takes a pen', async () => {
  const { page, context } = await openGame(shared.browser, shared.server.url, { hasTouch: true, isMobile: true,
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 });
  await page.click('#mnugame');
  const prevented = await page.$eval('[data-card="57"]', (card) => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
    card.dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.equal(prevented, true);
  const styles = await page.$eval('[data-card="57"]', (card) => {
    const style = getComputedStyle(card);
    return { select: style.userSelect, touch: style.touchAction, body: getComputedStyle(document.body).touchAction };
  });
  assert.deepEqual(styles, { select: 'none', touch: 'none', body: 'none' });
  const viewport = await page.$eval('meta[name=viewport]', (m) => m.content);
  assert.match(viewport, /user-scalable=no/);
  // A pen's tip is a left press, a second finger on the glass none.
  const free = (await hooks(page, 'state')).lbl5.findIndex((card) => card.status === 'takeable');
  const press = (pointerType, isPrimary) => page.$eval(`[data-card="${free}"]`, (card, [pointerType, isPrimary]) => {
    const box = card.getBoundingClientRect();
    card.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true, button: 0, pointerType,
      isPrimary, clientX: box.left + box.width / 2, clientY: box.bottom - 2 }));
  }, [pointerType, isPrimary]);
  await press('touch', false);
  assert.equal((await hooks(page, 'state')).lbl5[free].status, 'takeable');
  await press('pen', true);
  assert.equal((await hooks(page, 'state')).lbl5[free].status, 'chosen');
  await context.close();
});

test('the keyboard walks the cards on the board in reading order, presses, and cancels as on the desktop', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  await page.click('#mnugame');
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e.dataset.card !== undefined ? Number(e.dataset.card) : e.id;
  });
  const state = await hooks(page, 'state');
  const onBoard = state.lbl5.filter((card) => card.onBoard).length;
  const visited = [];
  for (let i = 0; i < onBoard + 2; ++i) {
    await page.keyboard.press('Tab');
    visited.push(await focused());
  }
  assert.deepEqual(visited.slice(-2), ['label1', 'lblmoto']);
  const cards = visited.slice(0, -2);
  assert.equal(new Set(cards).size, onBoard);
  for (const card of cards) assert.equal(state.lbl5[card].onBoard, true);
  // Reading order: the layout's rows from the top, whatever the tier, and
  // within a row from left to right.
  const scene = await hooks(page, 'scene');
  const left = (card) => scene.windows.form1.elements.find((e) => e.kind === 'card' && e.card === card).left;
  const order = cards.map((card) => ((card + 6) % 7) * 10000 + left(card));
  assert.deepEqual([...order].sort((a, b) => a - b), order);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), cards[0]);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'lblmoto');
  await page.keyboard.press('Home');
  assert.equal(await focused(), cards[0]);
  await page.keyboard.press('End');
  assert.equal(await focused(), cards.at(-1));
  await page.keyboard.press('ArrowLeft');
  assert.notEqual(await focused(), cards.at(-1));

  // Space presses the focused card, Escape cancels; Enter and Shift+F10 alike.
  const free = cards.find((card) => state.lbl5[card].status === 'takeable');
  await page.focus(`[data-card="${free}"]`);
  for (const [press, cancel] of [['Space', 'Escape'], ['Enter', 'Shift+F10'], ['Space', 'ContextMenu']]) {
    await page.keyboard.press(press);
    assert.equal((await hooks(page, 'state')).lbl5[free].status, 'chosen', press);
    await page.keyboard.press(cancel);
    assert.equal((await hooks(page, 'state')).lbl5[free].status, 'takeable', cancel);
  }
  assert.equal(await page.isVisible('.focus-ring'), true);
  assert.deepEqual(errors, []);
  await context.close();
});
