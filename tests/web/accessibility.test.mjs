// The cards as a screen reader meets them, judged from outside after every
// event of a long random run: every card that can be seen (some part of its
// box inside the board and not under anything drawn above it, worked out
// here from the page's boxes) is in the browser's accessibility tree, named
// for its problem and described by whether it can be taken; no other card
// is there, but the one that holds the keyboard focus. A pair flying off is
// taken: it is no longer on the board to be told of.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';
import { pressAnywhere, takeSeenPair } from './board.mjs';
import { seededRandom } from './seeded_random.mjs';

const shared = sharedBrowser(testSite);

const events = 2500;
const seed = Number(process.env.PAMUROKO_RANDOM_SEED ?? 20261221);

// "１２÷３" read as "12 わる 3".
function spokenProblem(caption) {
  const digit = (c) => (c === '\u3000' ? '' : String(c.codePointAt(0) - 0xff10));
  return `${Number(digit(caption[0]) + digit(caption[1]))} わる ${digit(caption[3])}`;
}

const statusWords = {
  takeable: 'えらべます',
  chosen: 'えらんでいます',
  covered: 'うえにカードがあるので、えらべません',
  blockedOnBothSides: 'りょうがわにカードがあるので、えらべません',
};

// In the page: for each card, whether some part of it shows, from the boxes
// of what the board draws, in the order it draws them; its text, and
// whether it holds the focus.
function cardsInSight() {
  const window = document.getElementById('form1');
  const board = window?.querySelector('.board');
  const cards = [...document.querySelectorAll('#form1 [data-card]')].sort((a, b) => a.dataset.card - b.dataset.card);
  if (!board || window.hidden) return cards.map((card) => ({ seen: false, caption: card.textContent, focused: false }));
  // The ring only outlines the card it marks, and the alert is clipped to
  // nothing: neither covers a card.
  const drawn = [...board.children].filter((e) => getComputedStyle(e).display !== 'none' &&
    !e.classList.contains('focus-ring') && !e.classList.contains('unseen'));
  const boxes = drawn.map((e) => e.getBoundingClientRect());
  const clip = board.getBoundingClientRect();
  const minus = (piece, cover, out) => {
    const overlaps = piece.left < cover.right && cover.left < piece.right && piece.top < cover.bottom &&
      cover.top < piece.bottom;
    if (!overlaps) {
      out.push(piece);
      return;
    }
    const top = Math.max(piece.top, cover.top);
    const bottom = Math.min(piece.bottom, cover.bottom);
    if (piece.top < cover.top) out.push({ ...piece, bottom: cover.top });
    if (cover.bottom < piece.bottom) out.push({ ...piece, top: cover.bottom });
    if (piece.left < cover.left) out.push({ left: piece.left, right: cover.left, top, bottom });
    if (cover.right < piece.right) out.push({ left: cover.right, right: piece.right, top, bottom });
  };
  const size = 0.01;
  return cards.map((card) => {
    const at = drawn.indexOf(card);
    const focused = document.activeElement === card;
    if (at < 0) return { seen: false, caption: card.textContent, focused };
    const box = boxes[at];
    let pieces = [{ left: Math.max(box.left, clip.left), right: Math.min(box.right, clip.right),
      top: Math.max(box.top, clip.top), bottom: Math.min(box.bottom, clip.bottom) }];
    for (let above = at + 1; above < drawn.length && pieces.length > 0; ++above) {
      const rest = [];
      for (const piece of pieces) minus(piece, boxes[above], rest);
      pieces = rest.filter((p) => p.right - p.left > size && p.bottom - p.top > size);
    }
    pieces = pieces.filter((p) => p.right - p.left > size && p.bottom - p.top > size);
    return { seen: pieces.length > 0, caption: card.textContent, focused };
  });
}

test(`after each of ${events} random events the cards in sight, and only they, are in the accessibility tree`, async () => {
  const random = seededRandom(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const { page, errors, context } = await openGame(shared.browser, shared.server.url, { hasTouch: true, seed });
  await page.click('#mnugame');
  const cdp = await context.newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('Accessibility.enable');
  const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
  const cardNodes = [];
  for (let i = 0; i < 64; ++i) {
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: `[data-card="${i}"]` });
    cardNodes.push((await cdp.send('DOM.describeNode', { nodeId })).node.backendNodeId);
  }

  const judged = { seen: 0, unseen: 0, focusedUnseen: 0 };
  const judge = async (after) => {
    const sight = await page.evaluate(cardsInSight);
    const state = await hooks(page, 'state');
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const exposed = new Map(nodes.filter((n) => !n.ignored && n.backendDOMNodeId !== undefined)
      .map((n) => [n.backendDOMNodeId, n]));
    sight.forEach(({ seen, caption, focused }, i) => {
      const node = exposed.get(cardNodes[i]);
      if (seen && state.lbl5[i].status !== 'flying') {
        ++judged.seen;
        assert.ok(node, `${after}: card ${i} can be seen but is not in the tree`);
        assert.equal(node.role?.value, 'button', `${after}: card ${i}`);
        assert.equal(node.name?.value, spokenProblem(caption), `${after}: card ${i}`);
        assert.equal(node.description?.value, statusWords[state.lbl5[i].status], `${after}: card ${i}`);
      } else if (focused) {
        ++judged.focusedUnseen;
      } else {
        ++judged.unseen;
        assert.equal(node, undefined, `${after}: card ${i} is in the tree, out of sight`);
      }
    });
  };

  let seconds = 36000;
  for (let n = 0; n < events; ++n) {
    const state = await hooks(page, 'state');
    const choices = state.app.form1Visible
      ? ['press', 'press', 'tap', 'pair', 'pair', 'pair', 'label1', 'tick', 'tick', 'tick', 'tick', 'keys', 'keys']
      : state.app.form2Visible ? ['command1', 'tick'] : ['mnugame', 'mnugame', 'mnuasobikata', 'tick'];
    if (state.app.form1Visible && random() < 0.02) choices.push('lblmoto');
    const choice = pick(choices);
    switch (choice) {
      case 'press':
      case 'tap':
        await pressAnywhere(page, random, { tap: choice === 'tap', buttons: ['left', 'left', 'right'] });
        break;
      case 'pair':
        await takeSeenPair(page, state);
        break;
      case 'keys':
        await page.keyboard.press(pick(['Tab', 'Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown',
          'Home', 'End', 'Enter', 'Space', 'Escape']));
        break;
      case 'tick':
        seconds += pick([0, 0, 1, 2]);
        await hooks(page, 'setClock', seconds);
        await hooks(page, 'tick', pick(['timer1', 'timer1', 'timer1', 'timer2', 'timer3']));
        break;
      default:
        if (await page.isVisible(`#${choice}`)) await page.click(`#${choice}`, { force: true });
    }
    await judge(`after event ${n + 1} (${choice})`);
  }
  // The run saw cards in sight and out of it.
  assert.ok(judged.seen > events * 10 && judged.unseen > events * 10, JSON.stringify(judged));
  assert.deepEqual(errors, []);
  await context.close();
});
