// The web page's figures in headless Chromium on this machine:
// - the bytes of a first visit, compressed as a static host serves them;
// - navigation to the menu painted, and "ゲーム" to the cards painted, each
//   against a floor page with the same menu bar (bench/web_floor.html);
// - a press on a card to its repaint;
// - the renderer's CPU while the stopwatch runs, against an empty page with
//   one 200 ms interval, a page that also changes a text and a canvas each
//   second, the least a stopwatch can cost, and a static copy of the dealt
//   game window whose time and clock change as the game's do, the least
//   that window can cost.
// Prints a table; exits 1 when a target is missed.
import { readdir, readFile, stat, mkdtemp, copyFile, writeFile, cp } from 'node:fs/promises';
import { join, relative, extname } from 'node:path';
import { tmpdir } from 'node:os';
import { gzipSync, brotliCompressSync, constants } from 'node:zlib';
import { serve, launch, servedSite } from '../tests/web/harness.mjs';

const runs = Number(process.env.BENCH_RUNS ?? 15);
const cpuSeconds = Number(process.env.BENCH_CPU_SECONDS ?? 10);
const cpuRounds = Number(process.env.BENCH_CPU_ROUNDS ?? 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function filesOf(folder) {
  const out = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) out.push(...await filesOf(path));
    else out.push(path);
  }
  return out;
}

// Every file of the site is fetched once on a first visit: the page's own and
// the service worker's copy of the rest. Fonts and images are sent as they
// are; the rest compressed.
async function firstVisitBytes() {
  const rows = [];
  for (const file of await filesOf(servedSite)) {
    const data = await readFile(file);
    const precompressed = ['.woff2', '.png'].includes(extname(file));
    const gzip = precompressed ? data.length : gzipSync(data, { level: 9 }).length;
    const brotli = precompressed ? data.length
      : brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    rows.push({ file: relative(servedSite, file), raw: data.length, gzip, brotli });
  }
  return rows;
}

// When the page has shown its menu, its text drawn in its face: the frame
// after the menu bar is there and the face of its items has loaded.
const paintedProbe = () => {
  const frame = () => {
    const item = document.getElementById('mnugame');
    const face = item && getComputedStyle(item).fontFamily;
    if (item && document.fonts.check(`16px ${face}`, item.textContent)) {
      setTimeout(() => { window.__painted = performance.now(); }, 0);
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
};

async function timeNavigation(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.addInitScript(paintedProbe);
  await page.goto(url);
  await page.waitForFunction(() => window.__painted !== undefined);
  const menu = await page.evaluate(() => window.__painted);
  // "ゲーム" to the frame that shows the cards, once the page has settled
  // (the game window is made while the page is idle after start-up).
  await page.waitForSelector('html[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('main') || document.getElementById('form1'));
  const game = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    document.getElementById('mnugame').click();
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
  }));
  await page.waitForSelector('[data-card="63"]');
  await context.close();
  return { menu, game };
}

async function pressToRepaint(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#mnugame');
  const times = await page.evaluate(async () => {
    const card = [...document.querySelectorAll('.card')].find((c) => c.getAttribute('aria-description') === 'えらべます');
    const box = card.getBoundingClientRect();
    const press = (button) => card.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true,
      button, pointerType: 'mouse', clientX: box.left + box.width / 2, clientY: box.bottom - 4 }));
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const out = [];
    for (let i = 0; i < 40; ++i) {
      await frame();
      const start = performance.now();
      press(i % 2 === 0 ? 0 : 2);
      const handled = performance.now();
      if (i % 2 === 0 && card.style.backgroundColor !== 'rgb(0, 0, 0)') throw new Error('the press did not choose');
      await frame();
      out.push({ handler: handled - start, toFrame: performance.now() - start });
    }
    return out;
  });
  await context.close();
  return times;
}

// The renderer's busy time (CDP TaskDuration) over some seconds, per second,
// from a second after the page is ready: the page running, not its start.
async function rendererCpu(browser, url, prepare) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(url);
  await prepare(page);
  // The pointer rests over the middle of the page, over the board where
  // there is one, as a player's does.
  await page.mouse.move(640, 400);
  await page.waitForTimeout(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  await new Promise((resolve) => setTimeout(resolve, cpuSeconds * 1000));
  const after = await busy();
  await context.close();
  return ((after - before) / cpuSeconds) * 1000; // ms a second
}

// The same second as the page's below, for a time label and a clock canvas.
const eachSecond = (time, canvas) => `
const context = ${canvas}.getContext('2d', { alpha: false });
const image = context.createImageData(40, 40);
const time = ${time};
let ticks = 0;
setInterval(() => {
  if (++ticks % 5 !== 0) return;
  time.data = String(ticks / 5).padStart(5, '0');
  image.data.fill(ticks % 256);
  context.putImageData(image, 40, 40);
}, 200);
`;

// The dealt game window as the site shows it, its scripts taken out: the
// same boxes, styles and faces, with the time's text node and the clock's
// canvas given something new each second.
async function writeBoardFloor(siteUrl, folder) {
  await cp(servedSite, folder, { recursive: true });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(siteUrl);
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#mnugame');
  await page.waitForSelector('[data-card="63"]');
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const node of copy.querySelectorAll('script, link[rel="modulepreload"], #main, #form2')) node.remove();
    const canvas = document.getElementById('pictokei');
    const copied = copy.querySelector('#pictokei');
    copied.width = canvas.width;
    copied.height = canvas.height;
    const time = copy.querySelector('#lbltime');
    if (!time.firstChild) time.append('00:00');
    return `<!doctype html>${copy.outerHTML}`;
  });
  await context.close();
  const script = eachSecond("document.getElementById('lbltime').firstChild", "document.getElementById('pictokei')");
  await writeFile(join(folder, 'index.html'), html.replace('</body>', `<script>${script}</script></body>`));
}

const files = await firstVisitBytes();
const total = (key) => files.reduce((sum, row) => sum + row[key], 0);

const floorFolder = await mkdtemp(join(tmpdir(), 'pamuroko-floor-'));
await copyFile(new URL('./web_floor.html', import.meta.url), join(floorFolder, 'index.html'));
await writeFile(join(floorFolder, 'idle.html'),
  '<!doctype html><title>idle</title><script>setInterval(() => {}, 200);</script>\n');
// The least a stopwatch on a page can cost: the same interval, and every
// fifth tick a new text in one node and new pixels in a small canvas.
await writeFile(join(floorFolder, 'second.html'), `<!doctype html><title>second</title>
<canvas width="120" height="120"></canvas><div style="width:120px;height:29px">00:00</div>
<script>${eachSecond("document.querySelector('div').firstChild", "document.querySelector('canvas')")}</script>
`);
const site = await serve(servedSite);
const floor = await serve(floorFolder);
const browser = await launch();
await writeBoardFloor(site.url, join(floorFolder, 'board'));

const game = [];
const floors = [];
await timeNavigation(browser, site.url);
await timeNavigation(browser, floor.url);
for (let i = 0; i < runs; ++i) {
  game.push(await timeNavigation(browser, site.url));
  floors.push(await timeNavigation(browser, floor.url));
}
const presses = await pressToRepaint(browser, site.url);
// The four pages in turns, so that the machine's load falls on each alike.
const cpu = { stopwatch: [], idle: [], second: [], board: [] };
for (let round = 0; round < cpuRounds; ++round) {
  cpu.stopwatch.push(await rendererCpu(browser, site.url, async (page) => {
    await page.waitForSelector('html[data-ready="true"]');
    await page.click('#mnugame');
  }));
  cpu.idle.push(await rendererCpu(browser, `${floor.url}idle.html`, async () => {}));
  cpu.second.push(await rendererCpu(browser, `${floor.url}second.html`, async () => {}));
  cpu.board.push(await rendererCpu(browser, `${floor.url}board/`, async () => {}));
}
const [stopwatchCpu, idleCpu, secondCpu, boardCpu] = ['stopwatch', 'idle', 'second', 'board'].map((k) => median(cpu[k]));
await browser.close();
await site.close();
await floor.close();

const menuGame = median(game.map((g) => g.menu));
const menuFloor = median(floors.map((g) => g.menu));
const cardsGame = median(game.map((g) => g.game));
const cardsFloor = median(floors.map((g) => g.game));
const pressFrame = median(presses.map((p) => p.toFrame));
const pressHandler = median(presses.map((p) => p.handler));
const kib = (bytes) => (bytes / 1024).toFixed(1);
// The stopwatch is held to 1.6 × the text and the canvas, or, where the
// dealt window's own frame takes most of that, to 1.2 × that frame.
const stopwatchMet = stopwatchCpu / secondCpu <= 1.6 || stopwatchCpu / boardCpu <= 1.2;

console.log('First visit, every file of the site:');
for (const row of files.sort((a, b) => b.gzip - a.gzip))
  console.log(`  ${row.file.padEnd(40)} ${String(row.raw).padStart(7)} B  gzip ${String(row.gzip).padStart(6)} B  brotli ${String(row.brotli).padStart(6)} B`);
const figures = [
  ['first visit, gzip', `${kib(total('gzip'))} KiB`, '≤ 200 KiB', total('gzip') <= 200 * 1024],
  ['first visit, brotli', `${kib(total('brotli'))} KiB`, '', true],
  ['navigation to the menu painted', `${menuGame.toFixed(1)} ms vs floor ${menuFloor.toFixed(1)} ms = ${(menuGame / menuFloor).toFixed(2)}×`, '≤ 1.5×', menuGame / menuFloor <= 1.5],
  ['ゲーム to the cards painted', `${cardsGame.toFixed(1)} ms vs floor ${cardsFloor.toFixed(1)} ms = ${(cardsGame / cardsFloor).toFixed(2)}×`, '≤ 1.5×', cardsGame / cardsFloor <= 1.5],
  ['press to the next frame', `${pressFrame.toFixed(1)} ms (handler and DOM ${pressHandler.toFixed(2)} ms)`, '≤ 16.7 ms', pressFrame <= 16.7],
  ['renderer CPU, stopwatch running', `${stopwatchCpu.toFixed(2)} ms/s vs idle page ${idleCpu.toFixed(2)} ms/s = ${(stopwatchCpu / idleCpu).toFixed(2)}×`, '', true],
  ['  vs a text and a canvas each second', `${secondCpu.toFixed(2)} ms/s: ${(stopwatchCpu / secondCpu).toFixed(2)}×`, '≤ 1.6×, or', stopwatchMet],
  ['  vs the dealt window standing still', `${boardCpu.toFixed(2)} ms/s (${(boardCpu / secondCpu).toFixed(2)}× the text and canvas): ${(stopwatchCpu / boardCpu).toFixed(2)}×`, '≤ 1.2×', stopwatchMet],
];
console.log('');
for (const [what, value, target, met] of figures)
  console.log(`${met ? '  ' : '✗ '}${what.padEnd(34)} ${value}${target ? `   (${target})` : ''}`);
process.exitCode = figures.every(([, , , met]) => met) ? 0 : 1;
