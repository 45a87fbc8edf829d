// The game window's look at every viewport the browser tests use: the
// captions' lines as the core broke them, no glyph cut by its box, and the
// focus ring over no pixel of text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { takeablePair, pressCard, tickUntilStopped, visiblePoint } from './board.mjs';

const shared = sharedBrowser(testSite);

// Width, height and device pixels to a CSS pixel.
const viewports = [[320, 480, 1], [480, 320, 1], [390, 844, 3], [844, 390, 3], [600, 800, 1], [800, 600, 1],
  [768, 1024, 2], [1024, 768, 2], [1024, 768, 1], [1366, 768, 1], [1920, 1080, 1], [549, 460, 1], [1098, 920, 1]];

async function openAt([width, height, deviceScaleFactor]) {
  const opened = await openGame(shared.browser, shared.server.url, { viewport: { width, height }, deviceScaleFactor });
  await opened.page.click('#mnugame');
  return opened;
}

// Takes pairs until a card blocked on both sides shows, presses it, and
// lets the warning show.
async function raiseWarning(page) {
  for (let pairs = 0; pairs < 32; ++pairs) {
    const state = await hooks(page, 'state');
    for (const [i, card] of state.lbl5.entries()) {
      if (card.status !== 'blockedOnBothSides' || !await visiblePoint(page, `[data-card="${i}"]`)) continue;
      await pressCard(page, i);
      await hooks(page, 'tick', 'timer2');
      return;
    }
    const pair = takeablePair(state);
    await pressCard(page, pair[0]);
    await pressCard(page, pair[1]);
    await tickUntilStopped(page, 'timer1');
  }
  throw new Error('no blocked card came to light');
}

const shot = async (page) => (await page.screenshot()).toString('base64');

// How many device pixels of each region, a box in CSS pixels grown by
// `grow`, differ between the first two screenshots, and also between the
// first and the third where one is given, leaving out the region's `inside`.
function differingPixels(page, pictures, regions) {
  return page.evaluate(async ({ pictures, regions }) => {
    const decoded = await Promise.all(pictures.map(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height);
    }));
    const [a, b, c] = decoded;
    const k = a.width / innerWidth;
    const pixelsOf = (box, grow = 0) => ({ left: Math.max(0, Math.floor((box.left - grow) * k)),
      top: Math.max(0, Math.floor((box.top - grow) * k)), right: Math.min(a.width, Math.ceil((box.right + grow) * k)),
      bottom: Math.min(a.height, Math.ceil((box.bottom + grow) * k)) });
    const differ = (x, y, at) => x.data[at] !== y.data[at] || x.data[at + 1] !== y.data[at + 1] || x.data[at + 2] !== y.data[at + 2];
    return regions.map(({ box, grow, inside }) => {
      const area = pixelsOf(box, grow);
      const left = inside ? pixelsOf(inside) : null;
      let count = 0;
      for (let y = area.top; y < area.bottom; ++y)
        for (let x = area.left; x < area.right; ++x) {
          if (left && x >= left.left && x < left.right && y >= left.top && y < left.bottom) continue;
          const at = (y * a.width + x) * 4;
          if (differ(a, b, at) && (!c || differ(a, c, at))) ++count;
        }
      return count;
    });
  }, { pictures, regions });
}

// The shown labels and cards whose text a box might cut, with their inner boxes.
const captioned = (page) => page.$$eval('#form1 .label:not([hidden])', (all) => all.filter((e) => e.textContent !== '')
  .map((e) => {
    const box = e.getBoundingClientRect();
    const border = parseFloat(getComputedStyle(e).borderLeftWidth);
    return { id: e.id || `card ${e.dataset.card}`, selector: e.id ? `#${e.id}` : `[data-card="${e.dataset.card}"]`,
      inner: { left: box.left + border, top: box.top + border, right: box.right - border, bottom: box.bottom - border } };
  }));

test('the warning shows the two lines the core broke it into at every viewport', async () => {
  const seen = [];
  for (const viewport of viewports) {
    const { page, context } = await openAt(viewport);
    await raiseWarning(page);
    const lines = await page.$eval('#lbltyuui', (e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
      return { text: e.textContent, boxes: tops.size, fits: e.scrollWidth <= e.clientWidth };
    });
    seen.push({ viewport, ...lines });
    await context.close();
  }
  const expected = { text: 'そのカードは\nえらべません', boxes: 2, fits: true };
  assert.deepEqual(seen, viewports.map((viewport) => ({ viewport, ...expected })));
});

test('no glyph is cut by the box of its label or card at any viewport', async () => {
  const cut = [];
  for (const viewport of viewports) {
    const { page, context } = await openAt(viewport);
    await raiseWarning(page);
    await page.keyboard.press('t');  // the time shows
    const clipped = await shot(page);
    // The same text unclipped: a pixel of it beyond the inner box is one the box cuts.
    await page.addStyleTag({ content: '#form1 .label { overflow: visible !important; }' });
    const unclipped = await shot(page);
    const labels = await captioned(page);
    const outside = await differingPixels(page, [clipped, unclipped],
      labels.map(({ inner }) => ({ box: inner, grow: 4, inside: inner })));
    for (const [i, { id }] of labels.entries()) if (outside[i] > 0) cut.push({ viewport, id, outside: outside[i] });
    await context.close();
  }
  assert.deepEqual(cut, []);
});

test('the focus ring covers no pixel of text on any card or label at any viewport', async () => {
  const covered = [];
  for (const viewport of viewports) {
    const { page, context } = await openAt(viewport);
    const plain = await shot(page);
    // Text is what differs from the board with every caption transparent.
    const style = await page.addStyleTag({ content: '#form1 .label { color: transparent !important; }' });
    const textless = await shot(page);
    await style.evaluate((node) => node.remove());
    // Tab goes round every card in sight, then とりけし and もとにもどす.
    let rings = 0;
    for (let step = 0; step < 30; ++step) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => document.activeElement.id || `card ${document.activeElement.dataset.card}`);
      const ring = await page.$eval('.focus-ring', (e) => e.getBoundingClientRect().toJSON());
      const [text] = await differingPixels(page, [plain, await shot(page), textless], [{ box: ring, grow: 0 }]);
      ++rings;
      if (text > 0) covered.push({ viewport, focused, text });
      if (focused === 'lblmoto') break;
    }
    assert.ok(rings > 2);
    await context.close();
  }
  assert.deepEqual(covered, []);
});
