// Prints the deal that the test site's address seed gives (?seed=N), one
// card's accessible name a line in card order, for the screen reader's tests
// to plan a whole game on the page: the hooks seed the deals as the address
// does, with the clock at 0.
//
//   node tests/orca/page_deal.mjs SITE SEED
import { launch, openPage, serve, hooks } from '../web/harness.mjs';

const [site, seed] = process.argv.slice(2);
const digit = (c) => (c === '\u3000' ? '' : String(c.charCodeAt(0) - 0xff10));
const named = (caption) => `${digit(caption[0])}${digit(caption[1])} わる ${digit(caption[3])}`;

const server = await serve(site);
const browser = await launch();
try {
  const { page } = await openPage(browser, server.url);
  await hooks(page, 'setClock', 0);
  await hooks(page, 'seedRandom', Number(seed));
  await page.click('#mnugame');
  const { lbl5 } = await hooks(page, 'state');
  process.stdout.write(lbl5.map((card) => `${named(card.caption)}\n`).join(''));
} finally {
  await browser.close();
  await server.close();
}
