// The clock box at device resolution: after any tick exactly one second hand
// and one minute hand show, and an erased hand leaves exactly the face.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser(testSite);

const face = 0x808080;
const white = 0xffffff;
const red = 0x0000ff;
const centre = 900;

const opaque = (bgr) => (0xff000000 | bgr) >>> 0;

// Where a hand at dial position n ends, in twips.
function handEnd(n, length) {
  const angle = ((15 - n) * Math.PI) / 30;
  return { x: centre + Math.cos(angle) * length, y: centre - Math.sin(angle) * length };
}

function distanceToSegment(px, py, a, b) {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const t = Math.max(0, Math.min(1, ((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The pixels of the disc between the hub and the marks, by colour, with
// their distance in twips from each hand.
function discPixels({ width, pixels, k }, second, minute) {
  const counts = new Map();
  const strays = [];
  const secondEnd = handEnd(second, 735);
  const minuteEnd = handEnd(minute, 620);
  const c = { x: centre, y: centre };
  for (let at = 0; at < pixels.length; ++at) {
    const x = ((at % width) + 0.5) / k;
    const y = (Math.floor(at / width) + 0.5) / k;
    const r = Math.hypot(x - centre, y - centre);
    if (r < 60 || r > 730) continue;
    const colour = pixels[at];
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
    const slack = 1.5 / k;
    if (colour === opaque(white) && distanceToSegment(x, y, c, secondEnd) > 7.5 + slack) strays.push(['white', x, y]);
    if (colour === opaque(red) && distanceToSegment(x, y, c, minuteEnd) > 15 + slack) strays.push(['red', x, y]);
  }
  return { counts, strays };
}

for (const dpr of [1, 2, 3]) {
  test(`at device pixel ratio ${dpr} every tick leaves one second hand, one minute hand and the bare face`, async () => {
    const { page, errors, context } = await openGame(shared.browser, shared.server.url, {
      viewport: { width: 1280, height: 800 }, deviceScaleFactor: dpr,
    });
    await page.click('#mnugame');
    // Through a skipped second and over a minute's turn.
    for (const elapsed of [1, 2, 3, 5, 6, 30, 59, 60, 61, 62, 75]) {
      await hooks(page, 'setClock', 36000 + elapsed);
      await hooks(page, 'tick', 'timer3');
      await hooks(page, 'tick', 'timer3');
      const second = elapsed % 60;
      const minute = Math.floor(elapsed / 60);
      const shot = await hooks(page, 'clockPixels');
      const { counts, strays } = discPixels(shot, second, minute);
      const colours = [...counts.keys()].map((c) => (c & 0xffffff).toString(16)).sort();
      assert.deepEqual(strays.slice(0, 5), [], `at ${elapsed} s`);
      for (const colour of colours) assert.ok(['808080', 'ffffff', 'ff', 'ff00'].includes(colour), colour);
      // Each hand is drawn, nearly its whole length, where the minute hand,
      // drawn last, does not cover the second hand.
      const scale = shot.k;
      const apart = Math.min((second - minute + 60) % 60, (minute - second + 60) % 60) >= 3;
      if (apart) assert.ok(counts.get(opaque(white)) >= 600 * scale * 0.9, `second hand at ${elapsed} s`);
      assert.ok(counts.get(opaque(red)) >= 500 * scale * 2 * 0.9, `minute hand at ${elapsed} s`);
      assert.ok(counts.get(opaque(face)) > 0);
    }
    assert.equal(await page.getAttribute('#pictokei', 'aria-label'), '01:15');
    assert.equal(await page.textContent('#lbltime'), '01:15');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the clock box keeps its hands crisp: every pixel of the face is one of its colours', async () => {
  const { page, context } = await openGame(shared.browser, shared.server.url, { deviceScaleFactor: 2 });
  await page.click('#mnugame');
  await hooks(page, 'setClock', 36000 + 17);
  await hooks(page, 'tick', 'timer3');
  const { pixels } = await hooks(page, 'clockPixels');
  const palette = new Set([0xefefef, 0x000000, 0x0000ff, 0x808080, 0x00ff00, 0xffffff].map(opaque));
  assert.deepEqual([...new Set(pixels)].filter((p) => !palette.has(p)), []);
  // What the canvas shows is the image drawn: no smoothing on the way.
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById('pictokei');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return Array.from(new Uint32Array(data.buffer));
  });
  assert.deepEqual(shown, pixels);
  await context.close();
});

test('a stopwatch tick touches the clock box and the time label, nothing else', async () => {
  const { page, context } = await openGame(shared.browser, shared.server.url);
  await page.click('#mnugame');
  // With the keyboard's focus ring showing, too.
  await page.keyboard.press('Tab');
  await hooks(page, 'setClock', 36000 + 1);
  await hooks(page, 'tick', 'timer3');
  const touched = await page.evaluate(() => {
    const seen = new Set();
    const observer = new MutationObserver((records) => {
      for (const r of records) seen.add(`${(r.target.id || r.target.parentElement?.id) ?? '?'} ${r.type} ${r.attributeName ?? ''}`.trim());
    });
    observer.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
    window.__pamuroko.setClock(36000 + 2);
    window.__pamuroko.tick('timer3');
    window.__pamuroko.tick('timer3');
    const records = observer.takeRecords();
    observer.disconnect();
    for (const r of records) seen.add(`${(r.target.id || r.target.parentElement?.id) ?? '?'} ${r.type} ${r.attributeName ?? ''}`.trim());
    return [...seen].sort();
  });
  assert.deepEqual(touched, ['lbltime characterData', 'pictokei attributes aria-label']);
  await context.close();
});

// The box is square in twips; its canvas is square in device pixels at
// every viewport the browser tests use, and the canvas's pixels map one to
// one onto the device's (to the engine's layout unit, a 64th of a CSS pixel).
const viewports = [
  { width: 390, height: 844, dpr: 3 }, { width: 844, height: 390, dpr: 3 },
  { width: 768, height: 1024, dpr: 2 }, { width: 1024, height: 768, dpr: 2 },
  { width: 1180, height: 820, dpr: 2 }, { width: 1280, height: 800, dpr: 2 },
  { width: 1024, height: 768, dpr: 1 }, { width: 1366, height: 768, dpr: 1 },
  { width: 1920, height: 1080, dpr: 1 }, { width: 800, height: 600, dpr: 1 },
  { width: 549, height: 460, dpr: 1 }, { width: 495, height: 460, dpr: 1 },
  { width: 1280, height: 720, dpr: 1.25 }, { width: 1536, height: 864, dpr: 1.5 },
];
test('the clock box is square in device pixels at every viewport', async () => {
  const off = [];
  for (const { width, height, dpr } of viewports) {
    const { page, errors, context } = await openGame(shared.browser, shared.server.url, {
      viewport: { width, height }, deviceScaleFactor: dpr,
    });
    await page.click('#mnugame');
    const box = await page.evaluate(() => {
      const canvas = document.getElementById('pictokei');
      const rect = canvas.getBoundingClientRect();
      const k = devicePixelRatio;
      return { width: canvas.width, height: canvas.height, shownWidth: rect.width * k, shownHeight: rect.height * k };
    });
    const square = box.width === box.height && Math.abs(box.shownWidth - box.width) < 0.1 &&
      Math.abs(box.shownHeight - box.height) < 0.1;
    if (!square) off.push(`${width}x${height}@${dpr}: ${JSON.stringify(box)}`);
    assert.deepEqual(errors, []);
    await context.close();
  }
  assert.deepEqual(off, []);
});
