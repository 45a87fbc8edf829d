// The game window played through the page: the deal, choosing and cancelling,
// pairs taken and refused, the warning, a whole game and the return.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { answerOf, takeablePair, pressCard, tickUntilStopped, differencesFromCore, visiblePoint } from './board.mjs';

const shared = sharedBrowser(testSite);

const tierOf = (card) => (card <= 21 ? 0 : card <= 42 ? 1 : card <= 56 ? 2 : 3);
const tierBackgrounds = ['rgb(128, 0, 0)', 'rgb(0, 128, 128)', 'rgb(128, 128, 0)', 'rgb(128, 0, 128)'];

async function startGame(options) {
  const opened = await openGame(shared.browser, shared.server.url, options);
  await opened.page.click('#mnugame');
  return opened;
}

const cardStyle = (page, i) => page.$eval(`[data-card="${i}"]`, (e) => ({
  background: e.style.backgroundColor, text: e.textContent, hidden: e.hidden,
  name: e.getAttribute('aria-label'), description: e.getAttribute('aria-description'), role: e.getAttribute('role'),
}));

test('a deal lays out 64 problems in the tier colours, each card a button named for its problem', async () => {
  const { page, errors, context } = await startGame();
  const cards = await page.$$eval('.card', (all) => all.map((e) => ({
    index: Number(e.dataset.card), text: e.textContent, background: e.style.backgroundColor,
    name: e.getAttribute('aria-label'), role: e.getAttribute('role'), hidden: e.hidden,
  })));
  assert.equal(cards.length, 64);
  for (const card of cards) {
    assert.match(card.text, /^[\uff10-\uff19\u3000][\uff10-\uff19]÷[\uff11-\uff19]$/);
    assert.equal(card.background, tierBackgrounds[tierOf(card.index)], `card ${card.index}`);
    assert.equal(card.role, 'button');
    assert.equal(card.hidden, false);
    assert.match(card.name, /^\d+ わる \d$/);
    assert.equal(Number(card.name.split(' わる ')[0]) / Number(card.name.split(' わる ')[1]), answerOf(card.text));
  }
  assert.equal(new Set(cards.map((c) => c.text)).size <= 64, true);
  assert.deepEqual(await differencesFromCore(page), []);
  // The accessibility tree has the same names.
  const snapshot = await page.locator('#form1').ariaSnapshot();
  assert.match(snapshot, /button "\d+ わる \d"/);
  assert.match(snapshot, /button "とりけし"/);
  assert.match(snapshot, /button "もとにもどす"/);
  assert.doesNotMatch(snapshot, /alert/, 'the hidden warning is not in the tree');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a first card turns black, and the right button or とりけし gives its colour back', async () => {
  const { page, errors, context } = await startGame();
  const state = await hooks(page, 'state');
  const free = state.lbl5.findIndex((card) => card.status === 'takeable');
  const original = (await cardStyle(page, free)).background;
  for (const cancel of [() => pressCard(page, free, 'right'), () => page.click('#label1'),
    () => page.getByRole('button', { name: 'とりけし' }).press('Enter')]) {
    await pressCard(page, free);
    assert.equal((await cardStyle(page, free)).background, 'rgb(0, 0, 0)');
    assert.equal((await cardStyle(page, free)).description, 'えらんでいます');
    await cancel();
    assert.equal((await cardStyle(page, free)).background, original);
    assert.equal((await cardStyle(page, free)).description, 'えらべます');
  }
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

// Deals again until a takeable pair includes the lone card of the bottom
// row's left end, the farthest from the top; that pair.
async function pairWithCard0(page) {
  for (let attempt = 0; attempt < 60; ++attempt) {
    const state = await hooks(page, 'state');
    const partner = state.lbl5.findIndex((card, i) => i !== 0 && card.status === 'takeable' &&
      answerOf(card.caption) === answerOf(state.lbl5[0].caption));
    if (partner > 0) return [partner, 0];
    await page.click('#lblmoto');
    await page.click('#mnugame');
  }
  throw new Error('no deal gave card 0 a partner');
}

test('a matching pair flies up off the board, from the bottom row in seven ticks; a press meanwhile does nothing', async () => {
  const { page, errors, context } = await startGame();
  const [a, b] = await pairWithCard0(page);
  const topsBefore = await page.$$eval(`[data-card="${a}"], [data-card="${b}"]`, (e) => e.map((x) => x.style.top));
  await pressCard(page, a);
  await pressCard(page, b);
  for (const card of [a, b]) assert.equal((await cardStyle(page, card)).background, 'rgb(0, 0, 0)');
  assert.equal(await hooks(page, 'running', 'timer1'), true);
  await hooks(page, 'tick', 'timer1');
  const topsAfter = await page.$$eval(`[data-card="${a}"], [data-card="${b}"]`, (e) => e.map((x) => x.style.top));
  assert.notDeepEqual(topsAfter, topsBefore);
  // Presses are ignored while the pair flies.
  const during = await hooks(page, 'state');
  const other = during.lbl5.findIndex((card, i) => card.status === 'takeable' && i !== a && i !== b);
  await pressCard(page, other);
  assert.equal((await hooks(page, 'state')).form1.joutai, during.form1.joutai);
  assert.equal(1 + await tickUntilStopped(page, 'timer1'), 7);
  for (const card of [a, b]) assert.equal((await cardStyle(page, card)).hidden, true);
  const shadows = await page.evaluate(([a, b]) => [a, b].flatMap((i) => ['bottom', 'right']
    .map((kind) => window.__pamuroko.shadowElement(kind, i).hidden)), [a, b]);
  assert.deepEqual(shadows, [true, true, true, true]);
  assert.equal((await hooks(page, 'state')).form1.kesimaisuu, 2);
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a second card with another answer is refused and the first stays chosen', async () => {
  const { page, context } = await startGame();
  const state = await hooks(page, 'state');
  const free = state.lbl5.map((c, i) => ({ ...c, i })).filter((c) => c.status === 'takeable');
  const first = free[0];
  const other = free.find((c) => answerOf(c.caption) !== answerOf(first.caption));
  await pressCard(page, first.i);
  await pressCard(page, other.i);
  assert.equal((await cardStyle(page, first.i)).background, 'rgb(0, 0, 0)');
  assert.notEqual((await cardStyle(page, other.i)).background, 'rgb(0, 0, 0)');
  assert.equal(await hooks(page, 'running', 'timer1'), false);
  assert.deepEqual(await differencesFromCore(page), []);
  await context.close();
});

test('a card blocked on both sides raises the warning, blinking four times and told once as an alert', async () => {
  const { page, errors, context } = await startGame();
  // On a full board the blocked cards lie under the upper tiers: take pairs
  // until one shows.
  let blocked = -1;
  for (let pairs = 0; blocked < 0 && pairs < 32; ++pairs) {
    const state = await hooks(page, 'state');
    for (const [i, card] of state.lbl5.entries())
      if (blocked < 0 && card.status === 'blockedOnBothSides' && await visiblePoint(page, `[data-card="${i}"]`)) blocked = i;
    if (blocked >= 0) break;
    const pair = takeablePair(state);
    assert.notEqual(pair, null, 'no blocked card came to light');
    await pressCard(page, pair[0]);
    await pressCard(page, pair[1]);
    await tickUntilStopped(page, 'timer1');
  }
  assert.equal((await page.$eval(`[data-card="${blocked}"]`, (e) => e.style.color)), 'rgb(192, 192, 192)');
  await pressCard(page, blocked);
  const shown = [];
  const alerts = [];
  const alert = page.getByRole('alert');
  while (await hooks(page, 'tick', 'timer2')) {
    shown.push(await page.isVisible('#lbltyuui'));
    alerts.push(await alert.count() === 1 ? await alert.textContent() : null);
  }
  assert.deepEqual(shown, [true, false, true, false, true, false, true, false, false]);
  assert.equal(await page.textContent('#lbltyuui'), 'そのカードは\nえらべません');
  assert.deepEqual(alerts, [...new Array(8).fill('そのカードはえらべません'), null]);
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

// Plays pairs, upper tiers first, until the board is clear or stuck;
// whether it was cleared.
async function playOut(page) {
  for (;;) {
    const pair = takeablePair(await hooks(page, 'state'));
    if (!pair) return (await hooks(page, 'state')).form1.kesimaisuu === 64;
    await pressCard(page, pair[0]);
    await pressCard(page, pair[1]);
    await tickUntilStopped(page, 'timer1');
  }
}

test('a whole game played to the end stops the stopwatch at the time it took', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url, { seconds: 36000, seed: 7 });
  let cleared = false;
  // Not every deal can be cleared by taking the first pair seen: deal again.
  for (let attempt = 0; !cleared && attempt < 30; ++attempt) {
    if (attempt > 0) await page.click('#lblmoto');
    await hooks(page, 'setClock', 36000);
    await page.click('#mnugame');
    await hooks(page, 'setClock', 36000 + 83);
    await hooks(page, 'tick', 'timer3');
    cleared = await playOut(page);
  }
  assert.equal(cleared, true);
  assert.equal(await page.textContent('#lbltime'), '01:23');
  // The last pair is said with the end of the game and its time.
  assert.match((await page.textContent('#speech')).trim(),
    /^そろいました。\d+ わる \d と \d+ わる \d。せいこう！ 1ぷん 23びょう$/);
  // The last pair stopped the stopwatch: no later tick changes the time.
  assert.equal(await hooks(page, 'running', 'timer3'), false);
  await hooks(page, 'setClock', 36000 + 125);
  assert.equal(await hooks(page, 'tick', 'timer3'), false);
  assert.equal(await page.textContent('#lbltime'), '01:23');
  assert.equal(await page.$$eval('.card:not([hidden])', (e) => e.length), 0);
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('もとにもどす lays the board out again with rows 750 apart, and ゲーム deals anew on it', async () => {
  const { page, errors, context } = await startGame();
  const designTops = (await hooks(page, 'state')).lbl5.map((c) => c.top);
  assert.equal(designTops[2] - designTops[1], 735);
  const [a, b] = takeablePair(await hooks(page, 'state'));
  await pressCard(page, a);
  await pressCard(page, b);
  await page.click('#lblmoto');
  assert.equal(await page.isVisible('#main'), true);
  await page.click('#mnugame');
  const state = await hooks(page, 'state');
  for (let card = 1; card < 7; ++card) assert.equal(state.lbl5[card + 1].top - state.lbl5[card].top, 750);
  assert.equal(state.lbl5[58].top - state.lbl5[57].top, 750);
  assert.equal(state.lbl5.every((c) => c.visible), true);
  assert.equal(await page.$$eval('.card:not([hidden])', (e) => e.length), 64);
  assert.equal(await page.$$eval('.shadow:not([hidden])', (e) => e.length), 128);
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the core rehearsed while a game is in play leaves that game as it was', async () => {
  const { page, errors, context } = await startGame();
  await hooks(page, 'manualTimers');
  const [a] = takeablePair(await hooks(page, 'state'));
  await pressCard(page, a);
  await hooks(page, 'setClock', 36000 + 5);
  await hooks(page, 'tick', 'timer3');
  const seen = async () => ({ state: await hooks(page, 'state'), scene: await hooks(page, 'scene'),
    clock: await hooks(page, 'clockPixels') });
  const before = await seen();
  await hooks(page, 'rehearse');
  assert.deepEqual(await seen(), before);
  // The page's program goes on from where it was: its next tick draws the next second.
  await hooks(page, 'setClock', 36000 + 6);
  await hooks(page, 'tick', 'timer3');
  assert.equal(await page.textContent('#lbltime'), '00:06');
  assert.deepEqual(await differencesFromCore(page), []);
  assert.deepEqual(errors, []);
  await context.close();
});
