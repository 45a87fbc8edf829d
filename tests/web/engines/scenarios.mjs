// What every engine must do with the page, played as a user does: presses
// on the boxes of the menu items and the cards, keys, and the test build's
// hooks for the clock, the random source and the timers. Each engine's test
// file runs these against its own browser.
import { test as nodeTest, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, hooks, testSite, servedSite } from '../harness.mjs';
import { takeablePair, visiblePoint, tickUntilStopped } from '../board.mjs';
import { launchEngine, limits, poll } from './engines.mjs';
import { inkShare } from './ink.mjs';

// A scenario whose engine stops answering fails in its own time instead of
// holding the whole run: its engine's pages end with the file.
const scenarioTime = 240000;
// Where an engine may leave a scenario without an answer, this long.
const answerTime = 90000;

class NoAnswer extends Error {}

async function answered(promise, ms) {
  let timer;
  const silence = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new NoAnswer(`the browser gave no answer in ${ms / 1000} s`)), ms);
  });
  try {
    return await Promise.race([promise, silence]);
  } finally {
    clearTimeout(timer);
  }
}

const shownWindows = (page) => page.evaluate(
  () => [...document.querySelectorAll('section.window')].filter((s) => !s.hidden).map((s) => s.id));

async function press(page, selector, options) {
  const at = await poll(`${selector} to show`, () => visiblePoint(page, selector));
  await page.click(at.x, at.y, options);
}

const ready = (page) => poll('the page to be ready', () => page.evaluate(() => document.documentElement.dataset.ready === 'true'));

export function engineScenarios(name) {
  const shared = {};
  const cannot = limits[name];
  // A scenario that an engine which may stop answering (see its limits) left
  // without an answer is played once more on a fresh browser.
  const test = (title, ...rest) => {
    const fn = rest.pop();
    const play = !cannot.alwaysAnswer ? fn : async (context) => {
      try {
        return await answered(fn(context), answerTime);
      } catch (error) {
        if (!(error instanceof NoAnswer)) throw error;
        context.diagnostic(`${error.message}: played again`);
        await shared.engine.endPages();
        return fn(context);
      }
    };
    return nodeTest(title, { timeout: scenarioTime, ...rest[0] }, play);
  };
  before(async () => {
    shared.engine = await launchEngine(name);
    shared.site = await serve(testSite);
  });
  after(async () => {
    await shared.site?.close();
    await shared.engine?.close();
  }, { timeout: 60000 });

  // The test build, its clock at 10:00:00 and its deals seeded.
  async function openGame(viewport, seed = 7) {
    const page = await shared.engine.open(viewport);
    await page.goto(shared.site.url);
    await ready(page);
    await page.evaluate((seed) => {
      window.__pamuroko.setClock(36000);
      window.__pamuroko.seedRandom(seed);
      window.__pamuroko.manualTimers();
    }, seed);
    return page;
  }

  const noErrors = (page) => {
    if (!cannot.consoleErrors) assert.deepEqual(page.errors, []);
  };

  test(`${name}: a whole game played to the stopwatch's stop`, async () => {
    const page = await openGame();
    let cleared = false;
    // Not every deal is cleared by taking the first pair seen: deal again.
    for (let attempt = 0; !cleared && attempt < 30; ++attempt) {
      if (attempt > 0) await press(page, '#lblmoto');
      await hooks(page, 'setClock', 36000);
      await press(page, '#mnugame');
      assert.deepEqual(await shownWindows(page), ['form1']);
      await hooks(page, 'setClock', 36000 + 83);
      await hooks(page, 'tick', 'timer3');
      for (;;) {
        const pair = takeablePair(await hooks(page, 'state'));
        if (!pair) break;
        for (const card of pair) await press(page, `[data-card="${card}"]`);
        assert.ok(await tickUntilStopped(page, 'timer1') > 0, 'the pair flies');
      }
      cleared = (await hooks(page, 'state')).form1.kesimaisuu === 64;
    }
    assert.equal(cleared, true);
    const shown = await page.evaluate(() => ({
      time: document.getElementById('lbltime').textContent,
      cards: document.querySelectorAll('.card:not([hidden])').length,
    }));
    assert.deepEqual(shown, { time: '01:23', cards: 0 });
    assert.equal(await hooks(page, 'running', 'timer3'), false);
    await hooks(page, 'setClock', 36000 + 125);
    assert.equal(await hooks(page, 'tick', 'timer3'), false);
    assert.equal(await page.evaluate(() => document.getElementById('lbltime').textContent), '01:23');
    noErrors(page);
    await page.close();
  });

  test(`${name}: the names and states a screen reader is given`, async () => {
    const page = await openGame();
    const menu = await page.evaluate(() => [...document.querySelectorAll('[role="menubar"] [role="menuitem"]')]
      .map((item) => item.textContent));
    assert.deepEqual(menu, ['あそびかた', 'ゲーム', 'おわり']);
    if (!cannot.accessibilityTree)
      assert.deepEqual(await page.accessible('#mnugame'), { role: 'menuitem', name: 'ゲーム' });
    await press(page, '#mnugame');
    const named = () => page.evaluate(() => ({
      cards: [...document.querySelectorAll('.card')].map((card) => ({
        role: card.getAttribute('role'), name: card.getAttribute('aria-label'),
        state: card.getAttribute('aria-description'), unseen: card.getAttribute('aria-hidden') === 'true',
      })),
      buttons: [...document.querySelectorAll('#form1 [role="button"]:not(.card)')].map((b) => b.textContent),
      clock: [document.getElementById('pictokei').getAttribute('role'),
        document.getElementById('pictokei').getAttribute('aria-label')],
    }));
    const full = await named();
    assert.equal(full.cards.length, 64);
    for (const card of full.cards) {
      assert.equal(card.role, 'button');
      assert.match(card.name, /^\d+ わる \d$/);
    }
    const state = await hooks(page, 'state');
    const takeable = state.lbl5.filter((card) => card.status === 'takeable').length;
    assert.equal(full.cards.filter((card) => card.state === 'えらべます' && !card.unseen).length, takeable);
    assert.deepEqual(full.buttons.sort(), ['とりけし', 'もとにもどす'].sort());
    assert.deepEqual(full.clock, ['img', '00:00']);
    // The engine's own accessibility tree has the same roles and names.
    if (!cannot.accessibilityTree) {
      const card = state.lbl5.findIndex((c) => c.status === 'takeable');
      const seen = [];
      for (const selector of [`[data-card="${card}"]`, '#lblmoto', '#label1', '#pictokei'])
        seen.push(await page.accessible(selector));
      assert.deepEqual(seen, [{ role: 'button', name: full.cards[card].name }, { role: 'button', name: 'もとにもどす' },
        { role: 'button', name: 'とりけし' }, { role: 'image', name: '00:00' }]);
    }
    // A taken pair leaves the reader's sight once it has flown.
    const pair = takeablePair(state);
    for (const card of pair) await press(page, `[data-card="${card}"]`);
    await tickUntilStopped(page, 'timer1');
    const after = await named();
    for (const card of pair) assert.equal(after.cards[card].unseen, true, `card ${card}`);
    noErrors(page);
    await page.close();
  });

  test(`${name}: the keyboard walks to a card, presses it and cancels, and answers the instructions`, async () => {
    const page = await openGame();
    await press(page, '#mnuasobikata');
    await page.key('Enter');
    assert.deepEqual(await shownWindows(page), ['main']);
    await press(page, '#mnugame');
    const focused = () => page.evaluate(() => document.activeElement.dataset.card ?? document.activeElement.id);
    const status = async (card) => (await hooks(page, 'state')).lbl5[card].status;
    let card = null;
    for (let tabs = 0; tabs < 64 && card === null; ++tabs) {
      await page.key('Tab');
      const at = await focused();
      if (/^\d+$/.test(at) && await status(Number(at)) === 'takeable') card = Number(at);
    }
    assert.notEqual(card, null, 'Tab reached no takeable card');
    for (const key of ['Space', 'Enter']) {
      await page.key(key);
      assert.equal(await status(card), 'chosen', key);
      await page.key('Escape');
      assert.equal(await status(card), 'takeable', 'Escape');
    }
    noErrors(page);
    await page.close();
  });

  test(`${name}: a card blocked on both sides makes the warning blink four times, told as an alert`, async () => {
    const page = await openGame();
    await press(page, '#mnugame');
    let blocked = -1;
    for (let pairs = 0; blocked < 0 && pairs < 32; ++pairs) {
      const state = await hooks(page, 'state');
      for (const [i, card] of state.lbl5.entries())
        if (blocked < 0 && card.status === 'blockedOnBothSides' && await visiblePoint(page, `[data-card="${i}"]`))
          blocked = i;
      if (blocked >= 0) break;
      const pair = takeablePair(state);
      assert.notEqual(pair, null, 'no blocked card came to light');
      for (const card of pair) await press(page, `[data-card="${card}"]`);
      await tickUntilStopped(page, 'timer1');
    }
    await press(page, `[data-card="${blocked}"]`);
    const blinks = await page.evaluate(() => {
      const seen = [];
      const warning = document.getElementById('lbltyuui');
      // The four blinks end the timer within a dozen ticks; more is a fault.
      for (let ticks = 0; ticks < 40 && window.__pamuroko.tick('timer2'); ++ticks) {
        const alert = document.querySelector('[role="alert"]');
        seen.push([!warning.hidden && warning.getBoundingClientRect().height > 0,
          alert && !alert.hidden ? alert.textContent : null]);
      }
      return seen;
    });
    const told = 'そのカードはえらべません';
    assert.deepEqual(blinks, [[true, told], [false, told], [true, told], [false, told], [true, told], [false, told],
      [true, told], [false, told], [false, null]]);
    noErrors(page);
    await page.close();
  });

  test(`${name}: after one visit the game starts with the network gone`, async () => {
    const site = await serve(servedSite);
    const page = await shared.engine.open();
    try {
      await page.goto(site.url);
      await ready(page);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await page.reload();
      await ready(page);
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
      site.setOnline(false);
      await page.reload();
      await ready(page);
      await press(page, '#mnugame');
      assert.equal(await page.evaluate(() => document.querySelectorAll('.card:not([hidden])').length), 64);
      await press(page, '#lblmoto');
      await press(page, '#mnuasobikata');
      const shown = await page.evaluate(async () => {
        await document.fonts.ready;
        return { text: document.getElementById('lbl1').textContent.includes('ストップウオッチ'),
          faces: [...document.fonts].filter((face) => face.status === 'loaded').map((face) => face.family) };
      });
      assert.equal(shown.text, true);
      assert.ok(shown.faces.some((family) => family.includes('Pamuroko Mincho')), shown.faces.join());
      noErrors(page);
    } finally {
      await page.close();
      await site.close();
    }
  });

  test(`${name}: a press on ゲーム before the page's scripts have run is acted on`, { skip: cannot.earlyPress }, async () => {
    // The scripts come late, as over a slow school network.
    const site = await serve(testSite, '/', { delay: (path) => (path.endsWith('.js') ? 2000 : 0) });
    const page = await shared.engine.open();
    try {
      await page.goto(site.url, { early: true });
      await press(page, '#mnugame');
      assert.equal(await page.evaluate(() => 'menu' in document.documentElement.dataset), false,
        'the press came after the scripts');
      await ready(page);
      assert.deepEqual(await poll('the game window', async () => {
        const shown = await shownWindows(page);
        return shown.includes('form1') && shown;
      }, 5000), ['form1']);
      noErrors(page);
    } finally {
      await page.close();
      await site.close();
    }
  });

  test(`${name}: nothing on the menu moves after its first paint, on a slow first visit`, async () => {
    const site = await serve(testSite, '/', { delay: (path) => (path.endsWith('.woff2') ? 400 : path.endsWith('.js') ? 200 : 0) });
    const page = await shared.engine.open();
    try {
      await page.goto(site.url, { early: true });
      // The boxes of whatever of the menu shows, from the first look until the page is ready.
      const looks = [];
      const look = () => page.evaluate(() => {
        const seen = [...document.querySelectorAll('#main .title-bar, #main .menu-bar button')]
          .filter((e) => getComputedStyle(e).visibility === 'visible')
          .map((e) => { const r = e.getBoundingClientRect(); return `${e.id || 'title'} ${r.left} ${r.top} ${r.width} ${r.height}`; });
        return { seen, ready: document.documentElement.dataset.ready === 'true', scripted: 'menu' in document.documentElement.dataset };
      });
      const first = await look();
      assert.equal(first.scripted, false, 'the first look came after the scripts');
      for (let at = first; ; at = await look()) {
        looks.push(at.seen);
        if (at.ready) break;
        await new Promise((resolve) => setTimeout(resolve, 10));
      }
      await page.evaluate(() => document.fonts.ready.then(() => true));
      const last = (await look()).seen;
      assert.equal(last.length, 4);
      for (const seen of looks) for (const box of seen) assert.ok(last.includes(box), `${box} moved: ${last}`);
    } finally {
      await page.close();
      await site.close();
    }
  });

  test(`${name}: the menu the markup draws stands where the scripts put it, on a phone, a tablet and a desktop`, async () => {
    const moved = [];
    for (const size of cannot.viewport ? [{}] : viewports) {
      const page = await shared.engine.open(size);
      await page.goto(shared.site.url);
      await ready(page);
      // The markup's own layout is the menu's without the styles the scripts gave it.
      const seen = await page.evaluate(() => {
        const parts = [...document.querySelectorAll('#main, #main .title-bar, #main .menu-bar, #main .menu-bar button, #main .client')];
        const look = () => parts.map((e) => { const r = e.getBoundingClientRect(); return [e.id || e.className, r.left, r.top, r.width, r.height]; });
        const scripted = look();
        const styles = parts.map((e) => e.getAttribute('style'));
        for (const e of parts) e.removeAttribute('style');
        const markup = look();
        parts.forEach((e, i) => { if (styles[i] !== null) e.setAttribute('style', styles[i]); });
        return { scripted, markup, viewport: `${innerWidth}x${innerHeight}@${devicePixelRatio}` };
      });
      seen.scripted.forEach((box, i) => {
        // To the 1/64 pixel the engines lay out in.
        if (box.some((v, k) => k > 0 && Math.abs(v - seen.markup[i][k]) > 1 / 64))
          moved.push(`${seen.viewport}: ${seen.markup[i].join(' ')} then ${box.join(' ')}`);
      });
      await page.close();
    }
    assert.deepEqual(moved, []);
  });

  test(`${name}: a finger's press 24 pixels across reaches the two label buttons and the licence link`, async () => {
    for (const size of cannot.viewport ? [{}] : viewports.filter((v) => v.touch)) {
      const page = await openGame(size);
      await press(page, '#mnugame');
      const seen = await page.evaluate(() => {
        const missed = [];
        const targets = {};
        for (const selector of ['#label1', '#lblmoto', '#licences a']) {
          const box = document.querySelector(selector).getBoundingClientRect();
          const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
          targets[selector] = { x, y, height: box.height };
          // The edges and corners of the square, just inside; a point beyond
          // the viewport is not there to be pressed.
          for (const dx of [-11.5, 0, 11.5])
            for (const dy of [-11.5, 0, 11.5]) {
              const at = [Math.min(Math.max(x + dx, 1), innerWidth - 1), Math.min(Math.max(y + dy, 1), innerHeight - 1)];
              // The target itself, or the area that takes its presses.
              const hit = document.elementFromPoint(...at);
              const target = hit?.dataset.presses ? document.getElementById(hit.dataset.presses) : hit;
              if (!target?.closest(selector)) missed.push(`${selector} ${dx} ${dy}: ${hit?.id || hit?.className || hit?.tagName}`);
            }
        }
        return { missed, targets, viewport: `${innerWidth}x${innerHeight}` };
      });
      assert.deepEqual(seen.missed, [], seen.viewport);
      // Pressed beyond their boxes, by a finger where the driver has one, the two labels act.
      const finger = (x, y) => (cannot.touch ? page.click(x, y) : page.tap(x, y));
      const state = await hooks(page, 'state');
      const [card] = takeablePair(state);
      await press(page, `[data-card="${card}"]`);
      const { x, y } = seen.targets['#label1'];
      await finger(x, y - 11);
      assert.equal((await hooks(page, 'state')).lbl5[card].status, 'takeable', `${seen.viewport}: とりけし`);
      await finger(seen.targets['#lblmoto'].x, seen.targets['#lblmoto'].y + 11);
      assert.deepEqual(await shownWindows(page), ['main'], `${seen.viewport}: もとにもどす`);
      noErrors(page);
      await page.close();
    }
  });

  test(`${name}: the licence page writes its Japanese in the game's faces, with no space its source's line breaks made`, async () => {
    const page = await shared.engine.open();
    await page.goto(`${shared.site.url}licences.html`);
    await poll('the licence page', () => page.evaluate(() => document.readyState === 'complete'));
    const seen = await page.evaluate(async () => {
      await document.fonts.ready;
      const japanese = '[\u3000-\u30ff\uff00-\uffef]';
      const texts = [...document.querySelectorAll('h1, body > p:not([lang])')];
      const family = getComputedStyle(document.body).fontFamily;
      // A character that no face has is drawn as one that no face has.
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 48;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      const drawn = (font, c) => {
        context.clearRect(0, 0, 48, 48);
        context.font = font;
        context.fillText(c, 4, 36);
        return context.getImageData(0, 0, 48, 48).data.join();
      };
      const characters = [...new Set(texts.map((e) => e.textContent).join('').match(new RegExp(japanese, 'g')))];
      const boxes = [];
      for (const weight of ['normal', 'bold']) {
        const font = `${weight} 32px ${family}`;
        await document.fonts.load(font, characters.join(''));
        const none = drawn(font, '\u30ff');
        for (const c of characters) if (drawn(font, c) === none) boxes.push(`${weight} ${c}`);
      }
      const faces = [...document.fonts].filter((face) => face.family.includes('Pamuroko Gothic'))
        .map((face) => `${face.weight} ${face.status}`);
      const between = new RegExp(`${japanese}[ \t]*\n\s*${japanese}`, 'g');
      const beside = /[、。「（]\s|\s[、。」）]/g;
      return {
        boxes, faces: faces.sort(), characters: characters.length,
        breaks: texts.flatMap((e) => e.textContent.match(between) ?? []),
        spaces: texts.flatMap((e) => e.innerText.match(beside) ?? []),
      };
    });
    assert.ok(seen.characters > 50, `${seen.characters} characters`);
    assert.deepEqual(seen.boxes, []);
    assert.deepEqual(seen.faces.map((face) => face.replace(/^(400|normal)/, 'normal').replace(/^(700|bold)/, 'bold')),
      ['bold loaded', 'normal loaded']);
    assert.deepEqual(seen.breaks, []);
    assert.deepEqual(seen.spaces, []);
    await page.close();
  });

  test(`${name}: every face a window needs is there as it shows`, async () => {
    const page = await openGame();
    const facesNow = (text) => page.evaluate((text) => ({
      gothic: document.fonts.check('bold 20px "Pamuroko Gothic"', text),
      mincho: document.fonts.check('bold 20px "Pamuroko Mincho"', text),
    }), text);
    await press(page, '#mnuasobikata');
    assert.deepEqual(await facesNow('わかりました'), { gothic: true, mincho: true });
    await press(page, '#command1');
    await press(page, '#mnugame');
    assert.deepEqual(await facesNow('もとにもどす'), { gothic: true, mincho: true });
    noErrors(page);
    await page.close();
  });

  test(`${name}: bold text is as heavy as the desktop's bold`, async () => {
    const page = await openGame({ width: 1024, height: 768 });
    await press(page, '#mnugame');
    await page.evaluate(() => document.fonts.ready.then(() => true));
    const bold = await inkShare(page, '#lblmoto');
    await page.evaluate(() => { document.getElementById('lblmoto').style.fontWeight = 'normal'; });
    const regular = await inkShare(page, '#lblmoto');
    console.log(`${name}: ink share of もとにもどす, bold ${bold.toFixed(3)}, regular ${regular.toFixed(3)}`);
    // Each engine's own raster weighs its regular text a little differently;
    // its bold must weigh as much more than that as the desktop's does.
    assert.ok(Math.abs(bold / regular - desktopBoldToRegular) < 0.15, `bold ${bold}, regular ${regular}`);
    noErrors(page);
    await page.close();
  });

  test(`${name}: a first visit fetches every file once: every preload is used, the worker takes what the page fetched`, { skip: cannot.firstVisit }, async () => {
    // A file preloaded and not used is fetched again when it is asked for;
    // the service worker's install fetches the whole site for its cache,
    // what the page has fetched through the HTTP cache.
    const site = await serve(servedSite, '/', { lastModified: true });
    const installed = async () => {
      while (document.documentElement.dataset.ready !== 'true') await new Promise((resolve) => setTimeout(resolve, 20));
      await navigator.serviceWorker.ready;
      await document.fonts.ready;
      return true;
    };
    try {
      if (cannot.httpCache) await shared.engine.visitOnLastingProfile(site.url, installed);
      else {
        const page = await shared.engine.open();
        try {
          await page.goto(site.url);
          await page.evaluate(installed);
          await press(page, '#mnugame');
          await press(page, '#lblmoto');
          await press(page, '#mnuasobikata');
          await page.evaluate(() => document.fonts.ready.then(() => true));
        } finally {
          await page.close();
        }
      }
      assert.ok(site.sent.includes('/licences.html'), 'the worker fetched the files the page did not');
      const counts = {};
      for (const path of site.sent) counts[path] = (counts[path] ?? 0) + 1;
      const twice = Object.entries(counts).filter(([, n]) => n > 1);
      assert.deepEqual(twice, []);
    } finally {
      await site.close();
    }
  });

  test(`${name}: the right button gives the first card back`, { skip: cannot.rightButton }, async () => {
    const page = await openGame();
    await press(page, '#mnugame');
    const [card] = takeablePair(await hooks(page, 'state'));
    const colour = () => page.evaluate((card) => document.querySelector(`[data-card="${card}"]`).style.backgroundColor, card);
    const dealt = await colour();
    await press(page, `[data-card="${card}"]`);
    assert.equal(await colour(), 'rgb(0, 0, 0)');
    await press(page, `[data-card="${card}"]`, { button: 'right' });
    assert.equal(await colour(), dealt);
    noErrors(page);
    await page.close();
  });

  test(`${name}: a tap takes a card as a left press does`, { skip: cannot.touch }, async () => {
    const page = await openGame({ width: 1024, height: 768, touch: true });
    await press(page, '#mnugame');
    const [card] = takeablePair(await hooks(page, 'state'));
    const at = await visiblePoint(page, `[data-card="${card}"]`);
    await page.tap(at.x, at.y);
    assert.equal(await page.evaluate((card) => document.querySelector(`[data-card="${card}"]`).style.backgroundColor, card),
      'rgb(0, 0, 0)');
    noErrors(page);
    await page.close();
  });
}

// A phone upright and on its side, a tablet and a desktop.
const viewports = [{ width: 390, height: 844, scale: 3, touch: true }, { width: 844, height: 390, scale: 3, touch: true },
  { width: 1024, height: 768, scale: 2, touch: true }, { width: 1366, height: 768 }];

// The desktop's bold, the Gothic's bold cut, draws もとにもどす with 1.49 times
// the ink of its regular at the 31.7 px of this test (1.48 at 32 px, 1.50 at
// 19), as Qt's synthetic bold of IPAPGothic does at a pixel ratio of 1.
const desktopBoldToRegular = 1.49;
