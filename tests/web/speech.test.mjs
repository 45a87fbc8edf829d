// What the page tells a screen reader: every change the player must know of,
// in the core's words, through one polite live region, each utterance once
// and a repeated one again; the windows' roles and names; the game's board
// an application, so that a reader hands it the game's keys.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { answerOf, takeablePair, pressCard, tickUntilStopped } from './board.mjs';

const shared = sharedBrowser(testSite);

// "１２÷３" read as "12 わる 3".
function spokenProblem(caption) {
  const digit = (c) => (c === '\u3000' ? '' : String(c.codePointAt(0) - 0xff10));
  return `${Number(digit(caption[0]) + digit(caption[1]))} わる ${digit(caption[3])}`;
}

// Records every paragraph the live region is given, as a reader hears it.
async function listen(page) {
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver((records) => {
      for (const record of records)
        for (const node of record.addedNodes) window.heard.push(node.textContent.trim());
    }).observe(document.getElementById('speech'), { childList: true, subtree: true, characterData: true });
  });
}
const heard = (page) => page.evaluate(() => window.heard.splice(0));

test('every change is said once in the live region, in the core\'s words, and the same words again when they come again', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url, { seconds: 36000 });
  await listen(page);
  await page.click('#mnugame');
  assert.deepEqual(await heard(page), ['ぱむろこゲーム'], 'the game window, whose board a reader does not name');
  const state = await hooks(page, 'state');
  const free = state.lbl5.map((card, i) => ({ ...card, i })).filter((card) => card.status === 'takeable');
  const [a, b] = takeablePair(state);
  const first = free.find((card) => card.i === a);
  const other = free.find((card) => answerOf(card.caption) !== answerOf(first.caption));
  const name = (i) => spokenProblem(state.lbl5[i].caption);

  await pressCard(page, a);
  assert.deepEqual(await heard(page), [`${name(a)} を えらびました`]);
  await pressCard(page, other.i);
  await pressCard(page, other.i);
  assert.deepEqual(await heard(page), ['こたえが ちがいます', 'こたえが ちがいます']);
  await page.keyboard.press('Escape');
  assert.deepEqual(await heard(page), [`${name(a)} を もどしました`]);
  await page.keyboard.press('Escape');
  await pressCard(page, a, 'right');
  assert.deepEqual(await heard(page), [], 'nothing was chosen');

  await pressCard(page, a);
  await pressCard(page, b);
  assert.deepEqual((await heard(page)).slice(1), [`そろいました。${name(a)} と ${name(b)}。のこり 62まい`]);
  // The stopwatch never speaks by itself; T says what it shows.
  await hooks(page, 'setClock', 36000 + 3 * 60 + 21);
  await hooks(page, 'tick', 'timer3');
  await tickUntilStopped(page, 'timer1');
  assert.deepEqual(await heard(page), []);
  await page.keyboard.press('t');
  assert.deepEqual(await heard(page), ['3ぷん 21びょう']);
  await page.keyboard.press('T');
  assert.deepEqual(await heard(page), ['3ぷん 21びょう']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the instructions are said as they open, with digits a speech engine reads', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  await listen(page);
  await page.click('#mnuasobikata');
  const [said, ...more] = await heard(page);
  assert.deepEqual(more, []);
  assert.match(said, /^\(1\)メニューの「ゲーム」をクリックします。\n\(2\)おなじこたえ/);
  assert.equal(said.includes('(4)1まいめを「くろいろ」にかえたのに、2まいめがみつからないときは'), true);
  assert.doesNotMatch(said, /[０-９（）]/);
  await page.click('#command1');
  await page.click('#mnuasobikata');
  assert.deepEqual(await heard(page), [said]);
  assert.deepEqual(errors, []);
  await context.close();
});

test('each window has its name and role, the board is an application, and the live region stands outside them', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  const region = await page.$eval('#speech', (e) => ({
    live: e.getAttribute('aria-live'), named: e.hasAttribute('aria-label') || e.hasAttribute('aria-labelledby'),
    inWindow: e.closest('.window') !== null,
  }));
  assert.deepEqual(region, { live: 'polite', named: false, inWindow: false });
  assert.equal((await page.locator('#main').ariaSnapshot()).startsWith('- region "ぱむろこ"'), true);
  await page.click('#mnuasobikata');
  assert.equal((await page.locator('#form2').ariaSnapshot()).startsWith('- dialog "あそびかた"'), true);
  await page.click('#command1');
  await page.click('#mnugame');
  const board = await page.locator('#form1 .board').ariaSnapshot();
  assert.match(board, /^- application "ぱむろこゲーム"/);
  assert.match(board, /button "\d+ わる \d"/);
  assert.equal(await page.evaluate(() => document.activeElement === document.querySelector('#form1 .board')), true);
  await page.click('#lblmoto');
  assert.equal((await page.locator('#main').ariaSnapshot()).startsWith('- region "ぱむろこ"'), true);
  assert.deepEqual(errors, []);
  await context.close();
});
