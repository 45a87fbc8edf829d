// A long random run of everything a player and the timers can do: presses
// with every button anywhere on the board, taps, the labels, the menu, the
// instructions, ticks with the clock moving on, and changes of window size.
// The page must never log an error and must always show the core's state.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { differencesFromCore, pressAnywhere, takeSeenPair } from './board.mjs';
import { seededRandom } from './seeded_random.mjs';

const shared = sharedBrowser(testSite);

const events = 3000;
const seed = Number(process.env.PAMUROKO_RANDOM_SEED ?? 20261220);

test(`${events} random events leave the page showing exactly the core's state, with no error`, async () => {
  const random = seededRandom(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const { page, errors, context } = await openGame(shared.browser, shared.server.url, { hasTouch: true, seed });
  let seconds = 36000;
  const sizes = [[1024, 768], [844, 390], [1920, 1080], [600, 800]];
  const clickIfShown = async (selector) => {
    // Whatever lies on top there takes the click: a flying card may cover a label.
    if (await page.isVisible(selector)) await page.click(selector, { force: true });
  };
  const counts = {};
  let taken = 0;
  for (let n = 0; n < events; ++n) {
    const state = await hooks(page, 'state');
    taken = Math.max(taken, state.form1.kesimaisuu);
    const inGame = state.app.form1Visible;
    const choices = inGame
      ? ['press', 'press', 'press', 'tap', 'pair', 'pair', 'pair', 'label1', 'tick', 'tick', 'tick', 'tick', 'keys']
      : state.app.form2Visible ? ['command1', 'tick'] : ['mnugame', 'mnugame', 'mnuasobikata', 'tick'];
    if (inGame && random() < 0.02) choices.push('lblmoto');
    if (n % 500 === 499) choices.push('resize');
    const choice = pick(choices);
    counts[choice] = (counts[choice] ?? 0) + 1;
    switch (choice) {
      case 'press':
      case 'tap':
        await pressAnywhere(page, random, { tap: choice === 'tap', buttons: ['left', 'left', 'left', 'right', 'middle'] });
        break;
      case 'pair':
        await takeSeenPair(page, state);
        break;
      case 'keys':
        await page.keyboard.press(pick(['Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowDown', 'Home', 'End', 'Space', 'Escape']));
        break;
      case 'tick':
        seconds += pick([0, 0, 0, 1, 1, 2, 61]);
        await hooks(page, 'setClock', seconds);
        await hooks(page, 'tick', pick(['timer1', 'timer1', 'timer2', 'timer3']));
        break;
      case 'resize':
        await page.setViewportSize(Object.fromEntries([['width', 0], ['height', 0]].map(([k], i) => [k, pick(sizes)[i]])));
        break;
      default:
        await clickIfShown(`#${choice}`);
    }
    if (n % 100 === 99) assert.deepEqual(await differencesFromCore(page), [], `after event ${n + 1}`);
  }
  assert.deepEqual(await differencesFromCore(page), []);
  assert.ok(counts.press > events / 10 && counts.tick > events / 10, JSON.stringify(counts));
  assert.ok(taken >= 10, `at most ${taken} cards taken in one game`);
  assert.deepEqual(errors, []);
  await context.close();
});
