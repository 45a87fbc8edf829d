// Reading the board the way a player does, and pressing it like one.

const fullWidthZero = 0xff10;

// The answer of a card's problem, from its text: "１２÷３" is 4.
export function answerOf(caption) {
  const digit = (c) => (c === '\u3000' ? 0 : c.codePointAt(0) - fullWidthZero);
  return (digit(caption[0]) * 10 + digit(caption[1])) / digit(caption[3]);
}

// Two takeable cards with the same answer, the upper tiers first, or null.
export function takeablePair(state) {
  const free = state.lbl5.map((card, i) => ({ ...card, i })).filter((card) => card.status === 'takeable').reverse();
  for (const [n, a] of free.entries())
    for (const b of free.slice(n + 1)) if (answerOf(a.caption) === answerOf(b.caption)) return [a.i, b.i];
  return null;
}

// A point in CSS pixels where the element is the topmost thing on the page.
export async function visiblePoint(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const box = element.getBoundingClientRect();
    for (let fy = 0.5; fy < 1; fy += 0.1)
      for (const fx of [0.5, 0.6, 0.7, 0.8, 0.9, 0.4, 0.3, 0.2, 0.1]) {
        const x = box.left + box.width * fx;
        const y = box.top + box.height * fy;
        if (document.elementFromPoint(x, y) === element) return { x, y };
      }
    for (let fy = 0.05; fy < 0.5; fy += 0.1)
      for (let fx = 0.05; fx < 1; fx += 0.1) {
        const x = box.left + box.width * fx;
        const y = box.top + box.height * fy;
        if (document.elementFromPoint(x, y) === element) return { x, y };
      }
    return null;
  }, selector);
}

// A player's press anywhere on the board, with a random draw for each
// coordinate: a tap, or a click with one of the buttons (drawn last).
export async function pressAnywhere(page, random, { tap = false, buttons = ['left'] } = {}) {
  const box = await page.$eval('#form1 .board', (b) => b.getBoundingClientRect().toJSON());
  const x = box.left + random() * box.width;
  const y = box.top + random() * box.height;
  if (tap) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y, { button: buttons[Math.floor(random() * buttons.length)] });
}

// A player who sees a pair takes it; a card a pair flying off passes over
// is not pressed.
export async function takeSeenPair(page, state) {
  for (const card of takeablePair(state) ?? []) {
    const at = await visiblePoint(page, `[data-card="${card}"]`);
    if (at) await page.mouse.click(at.x, at.y);
  }
}

export async function pressCard(page, index, button = 'left') {
  const at = await visiblePoint(page, `[data-card="${index}"]`);
  if (!at) throw new Error(`card ${index} shows nowhere`);
  await page.mouse.click(at.x, at.y, { button });
}

// Ticks a timer until it stops; how many ticks it took.
export async function tickUntilStopped(page, name, limit = 100) {
  return page.evaluate(({ name, limit }) => {
    let ticks = 0;
    while (window.__pamuroko.running(name) && ticks < limit) {
      window.__pamuroko.tick(name);
      ++ticks;
    }
    return ticks;
  }, { name, limit });
}

// Everything the page shows of the game window against the core's state
// and its scene: texts, colours, places at the window's scale, visibility,
// names and descriptions. The list of what differs; empty when the page
// shows exactly what the core holds.
export async function differencesFromCore(page) {
  return page.evaluate(() => {
    const state = window.__pamuroko.state();
    const scene = window.__pamuroko.scene();
    const differences = [];
    const rgb = (bgr) => `rgb(${bgr & 0xff}, ${(bgr >> 8) & 0xff}, ${(bgr >> 16) & 0xff})`;
    const expect = (what, shown, wanted) => {
      const same = typeof wanted === 'number' ? Math.abs(shown - wanted) < 0.01 : shown === wanted;
      if (!same) differences.push(`${what}: ${shown} != ${wanted}`);
    };
    const windows = { main: state.app.mainVisible, form1: state.app.form1Visible, form2: state.app.form2Visible };
    for (const [id, visible] of Object.entries(windows)) {
      const element = document.getElementById(id);
      expect(`${id} visible`, element ? !element.hidden : false, visible);
      expect(`${id} in the scene`, scene.windows[id].shown, visible);
    }
    if (!document.getElementById('form1')) return differences;
    const scale = window.__pamuroko.scale();
    const px = (twips) => Math.round(twips * scale.k) / scale.dpr;
    const elements = scene.windows.form1.elements;
    const cards = elements.filter((e) => e.kind === 'card');
    state.lbl5.forEach((card, i) => {
      const element = document.querySelector(`[data-card="${i}"]`);
      const e = cards[i];
      expect(`card ${i} in the scene`, e.card, i);
      expect(`card ${i} text`, element.textContent, card.caption);
      expect(`card ${i} background`, element.style.backgroundColor, rgb(card.background));
      expect(`card ${i} colour`, element.style.color, rgb(card.textColour));
      expect(`card ${i} visible`, !element.hidden, card.visible);
      expect(`card ${i} top`, parseFloat(element.style.top), px(card.top));
      expect(`card ${i} height`, parseFloat(element.style.height), px(card.top + card.height) - px(card.top));
      expect(`card ${i} left`, parseFloat(element.style.left), px(e.left));
      expect(`card ${i} name`, element.getAttribute('aria-label'), e.name);
      expect(`card ${i} description`, element.getAttribute('aria-description'), e.description);
      expect(`card ${i} in the tree`, element.getAttribute('aria-hidden') !== 'true', e.inTree);
    });
    for (const [kind, list] of [['bottom', state.kage1], ['right', state.kage2]]) {
      list.forEach((shadow, i) => {
        const element = window.__pamuroko.shadowElement(kind, i);
        expect(`${kind} shadow ${i} visible`, !element.hidden, shadow.visible);
        expect(`${kind} shadow ${i} top`, parseFloat(element.style.top), px(shadow.top));
      });
    }
    // The warning shows the lines the core broke its caption into.
    const warning = document.getElementById('lbltyuui');
    const warningLines = elements.find((e) => e.kind === 'label' && e.alignment === 'left').lines;
    expect('warning text', warning.textContent, warningLines.join('\n'));
    expect('warning lines', warningLines.join(''), state.lbltyuui.caption);
    expect('warning visible', !warning.hidden, state.lbltyuui.visible);
    expect('time label', document.getElementById('lbltime').textContent, state.lbltime.caption);
    for (const name of ['timer1', 'timer2', 'timer3'])
      expect(`${name} running`, window.__pamuroko.running(name), state.form1[`${name}Enabled`]);
    return differences;
  });
}
