// A first visit to a dealt board in every engine the browser tests drive
// (Chromium, Firefox ESR, WebKitGTK), for both forms of the page: the site
// served on a loopback port and pamuroko.html opened over file://. Each
// visit is on a fresh profile; ゲーム is pressed as soon as the menu is
// there, as a child does who knows the game (a probe put into a copy of each
// page presses it in the first frame that has it). The figures are milliseconds
// from the start of the navigation to the menu drawn by the scripts, to the
// page ready (core and faces loaded), and to the frame after the cards show;
// the served site also with every file 20 ms late, as from a school's host.
// Prints the medians; the target is the cards within 400 ms.
// Run: node bench/first_board_bench.mjs [engine ...]   (BENCH_RUNS, 7)
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve, servedSite } from '../tests/web/harness.mjs';
import { launchEngine } from '../tests/web/engines/engines.mjs';
import { singleFile } from '../tests/web/engines/file_form.mjs';

const runs = Number(process.env.BENCH_RUNS ?? 7);
const engines = process.argv.length > 2 ? process.argv.slice(2) : ['chromium', 'firefox', 'webkit'];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Put into the top of each page's head: ゲーム is pressed in the first frame
// that has the menu item, not when a driver gets round to it (WebKitWebDriver
// only acts once the page has loaded), and the marks are kept in the page.
const probe = `<script>
(function () {
  var marks = window.__firstBoard = {};
  var root = document.documentElement;
  var look = function () {
    var now = performance.now();
    var item = document.getElementById('mnugame');
    if (marks.pressed === undefined && item) {
      item.click();
      marks.pressed = now;
    }
    if (marks.menu === undefined && root.dataset.menu) marks.menu = now;
    if (marks.ready === undefined && root.dataset.ready) marks.ready = now;
    if (document.querySelectorAll('#form1:not([hidden]) .card:not([hidden])').length === 64) {
      setTimeout(function () { marks.cards = performance.now(); }, 0);
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
</script>
`;
const withProbe = (html) => html.replace('<meta charset="utf-8">\n', (head) => head + probe);

async function visit(engine, url) {
  const page = await engine.open({ width: 1280, height: 800 });
  try {
    await page.goto(url);
    for (let tries = 0; ; ++tries) {
      const marks = await page.evaluate(() => window.__firstBoard);
      if (marks?.cards !== undefined) return marks;
      if (tries > 500) throw new Error(`no board: ${JSON.stringify(marks)}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  } finally {
    await page.close();
  }
}

// Both forms with the probe, in a folder of their own.
const folder = await mkdtemp(join(tmpdir(), 'pamuroko-first-board-'));
await cp(servedSite, join(folder, 'site'), { recursive: true });
for (const file of [join(folder, 'site/index.html'), join(folder, 'pamuroko.html')])
  await writeFile(file, withProbe(await readFile(file === join(folder, 'pamuroko.html') ? singleFile : file, 'utf8')));

const site = await serve(join(folder, 'site'));
// A school's web host is farther than the loopback: each file 20 ms late.
const farSite = await serve(join(folder, 'site'), '/', { delay: () => 20 });
const forms = [['served', site.url], ['served +20ms', farSite.url],
  ['single file', pathToFileURL(join(folder, 'pamuroko.html')).href]];
const rows = [];
for (const name of engines) {
  const engine = await launchEngine(name);
  try {
    for (const [, url] of forms) await visit(engine, url);
    const seen = Object.fromEntries(forms.map(([form]) => [form, []]));
    // The two forms in turns, so that a busy moment of the machine falls on both.
    for (let i = 0; i < runs; ++i) for (const [form, url] of forms) seen[form].push(await visit(engine, url));
    for (const [form] of forms) {
      const pick = (key) => median(seen[form].map((v) => v[key]));
      const spread = seen[form].map((v) => v.cards).sort((a, b) => a - b);
      rows.push({ engine: name, form, pressed: pick('pressed'), menu: pick('menu'), ready: pick('ready'),
        cards: pick('cards'), low: spread[0], high: spread[spread.length - 1] });
    }
  } finally {
    await engine.close();
  }
}
await site.close();
await farSite.close();
await rm(folder, { recursive: true, force: true });

const ms = (v) => (v === undefined ? '   —' : v.toFixed(0).padStart(4));
console.log(`First visit to a dealt board, ms from navigation start, median of ${runs} (cards: lowest–highest)`);
console.log('engine    form           pressed  menu  ready  cards');
for (const r of rows)
  console.log(`${r.engine.padEnd(9)} ${r.form.padEnd(13)}  ${ms(r.pressed)}   ${ms(r.menu)}  ${ms(r.ready)}   ${ms(r.cards)} (${ms(r.low)}–${ms(r.high)})${r.cards <= 400 ? '' : '  ✗ over 400 ms'}`);
process.exitCode = rows.every((r) => r.cards <= 400) ? 0 : 1;
