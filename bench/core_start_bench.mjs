// Many first loads of the players' page, each in a fresh browser, counting
// those where the core fails as it starts: WPE WebKit 2.38's JavaScriptCore
// sometimes traps ("Out of bounds memory access") in a core's first calls.
// A probe put into the top of a copy of the page counts the cores the page
// starts and keeps its errors; a load is good when the page is ready and
// "ゲーム" deals 64 cards. Prints, per engine and form, the loads, the bad
// ones (with their first error) and those where the page started more than
// one core. Bounded in loads and in time; three browsers at a time.
// Run: node bench/core_start_bench.mjs [engine ...]   (wpe; BENCH_LOADS 200, BENCH_SECONDS 240)
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve, servedSite } from '../tests/web/harness.mjs';
import { launchEngine } from '../tests/web/engines/engines.mjs';
import { singleFile } from '../tests/web/engines/file_form.mjs';

const loads = Number(process.env.BENCH_LOADS ?? 200);
const seconds = Number(process.env.BENCH_SECONDS ?? 240);
const atOnce = 3;
const engines = process.argv.length > 2 ? process.argv.slice(2) : ['wpe'];

const probe = `<script>
(function () {
  var seen = window.__coreStart = { cores: 0, errors: [] };
  ['instantiate', 'instantiateStreaming'].forEach(function (name) {
    var original = WebAssembly[name];
    WebAssembly[name] = function () {
      seen.cores += 1;
      return original.apply(WebAssembly, arguments);
    };
  });
  addEventListener('error', function (event) { seen.errors.push(String(event.message)); });
  addEventListener('unhandledrejection', function (event) { seen.errors.push(String(event.reason)); });
})();
</script>
`;
const withProbe = (html) => html.replace('<head>\n', () => `<head>\n${probe}`);

// What the page came to, looked at until it is ready or refused, or 8 s.
const outcome = (page) => page.evaluate(async () => {
  const root = document.documentElement;
  const end = performance.now() + 8000;
  const refused = () => !document.getElementById('refusal').hidden;
  while (root.dataset.ready !== 'true' && !refused() && performance.now() < end)
    await new Promise((resolve) => setTimeout(resolve, 20));
  let cards = 0;
  if (root.dataset.ready === 'true') {
    document.getElementById('mnugame').click();
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    cards = document.querySelectorAll('#form1:not([hidden]) .card:not([hidden])').length;
  }
  const { cores, errors } = window.__coreStart;
  return { good: cards === 64 && errors.length === 0, refused: refused(), cores, error: errors[0] ?? null };
});

// The promise's value, or `otherwise` once `ms` have passed.
const within = (ms, promise, otherwise) => Promise.race([promise,
  new Promise((resolve) => { setTimeout(() => resolve(otherwise), ms).unref(); })]);

async function tally(engine, url) {
  const counts = { loads: 0, bad: 0, moreCores: 0, errors: {} };
  const end = Date.now() + seconds * 1000;
  const browser = async () => {
    while (counts.loads < loads && Date.now() < end) {
      ++counts.loads;
      const page = await engine.open();
      try {
        const seen = await within(30000, (async () => {
          await page.goto(url);
          return outcome(page);
        })(), { good: false, refused: false, cores: 0, error: 'no answer in 30 s' });
        if (seen.cores > 1) ++counts.moreCores;
        if (!seen.good) {
          ++counts.bad;
          const what = seen.error ?? (seen.refused ? 'refused' : 'not ready');
          counts.errors[what] = (counts.errors[what] ?? 0) + 1;
        }
      } finally {
        await within(5000, page.close().catch(() => {}));
        page.service?.kill();
      }
    }
  };
  await Promise.all(Array.from({ length: atOnce }, browser));
  return counts;
}

const folder = await mkdtemp(join(tmpdir(), 'pamuroko-core-start-'));
const site = join(folder, 'site');
await cp(servedSite, site, { recursive: true });
await writeFile(join(site, 'index.html'), withProbe(await readFile(join(site, 'index.html'), 'utf8')));
const file = join(folder, 'pamuroko.html');
await writeFile(file, withProbe(await readFile(singleFile, 'utf8')));
const server = await serve(site);
const forms = [['served', server.url], ['single file', pathToFileURL(file).href]];
try {
  console.log('First loads of the page, each in a fresh browser');
  console.log('engine    form         loads  bad  more than one core  errors');
  for (const name of engines) {
    const engine = await launchEngine(name);
    try {
      for (const [form, url] of forms) {
        const counts = await tally(engine, url);
        console.log(`${name.padEnd(9)} ${form.padEnd(12)} ${String(counts.loads).padStart(5)} ${String(counts.bad).padStart(4)}`
          + ` ${String(counts.moreCores).padStart(19)}  ${JSON.stringify(counts.errors)}`);
      }
    } finally {
      await engine.close();
    }
  }
} finally {
  await server.close();
  await rm(folder, { recursive: true, force: true });
}
