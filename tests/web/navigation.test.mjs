// The three windows: one shown at a time, the menu bar, the instructions,
// and the end of the program.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openGame, hooks, testSite, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser(testSite);

const shownWindows = (page) => page.$$eval('section.window:not([hidden])', (sections) => sections.map((s) => s.id));

const instructionLines = [
  '（１）メニューの「ゲーム」をクリックします。',
  '',
  '（2）おなじこたえになるカードをさがして、クリックします。ただし、り',
  '     ょうがわにカードがあると､そのカード(はいいろのもじ）はえらべ',
  '     ません｡それぞれのれつの､はしのカードからさがしましょう｡ ',
  '',
  '（３）うまくえらぶと、カードは「くろいろ」にかわって、うえにあがり、',
  '      きえてしまいます。きえるまでつぎのクリックをしてはいけませ',
  '      ん。',
  '',
  '（４）１まいめを「くろいろ」にかえたのに、２まいめがみつからないと',
  '      きは、「とりけし」をクリックすると、もとにもどります。',
  '      そのカードをみぎクリックしても、もとにもどります。',
  '',
  '（５）ぜんぶのカードをけしてしまったら、せいこうです。',
  '',
  '（６）カードは４だんにつんでありますから、なるべく、うえのカードか',
  '    　ら、けすようにしましょう。',
  '',
  '（７）ストップウオッチで、じかんをはかって、きろくしましょう。',
];

test('the page opens on the menu window alone, its caption the page title and its items a menu bar', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  assert.deepEqual(await shownWindows(page), ['main']);
  assert.equal(await page.title(), 'ぱむろこ');
  assert.equal(await page.textContent('#main .title-bar'), 'ぱむろこ');
  const bar = page.getByRole('menubar');
  assert.deepEqual(await bar.getByRole('menuitem').allTextContents(), ['あそびかた', 'ゲーム', 'おわり']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('every move between the windows leaves exactly one shown', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  const moves = [
    ['#mnuasobikata', ['form2'], 'あそびかた'],
    ['#command1', ['main'], 'ぱむろこ'],
    ['#mnugame', ['form1'], 'ぱむろこゲーム'],
    ['#lblmoto', ['main'], 'ぱむろこ'],
    ['#mnugame', ['form1'], 'ぱむろこゲーム'],
    ['#lblmoto', ['main'], 'ぱむろこ'],
  ];
  for (const [selector, shown, title] of moves) {
    await page.click(selector);
    assert.deepEqual(await shownWindows(page), shown, selector);
    assert.equal(await page.title(), title);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the instructions are the twenty lines, built once, with わかりました a button', async () => {
  const { page, context } = await openGame(shared.browser, shared.server.url);
  for (let visit = 0; visit < 2; ++visit) {
    await page.click('#mnuasobikata');
    const text = await page.textContent('#lbl1');
    assert.equal(text, instructionLines.join('\n'));
    await page.getByRole('button', { name: 'わかりました' }).click();
  }
  await context.close();
});

test('a screen reader reads the instructions with the words the line breaks cut joined, the label unchanged', async () => {
  const { page, context } = await openGame(shared.browser, shared.server.url);
  await page.click('#mnuasobikata');
  const tree = await page.locator('#form2').ariaSnapshot();
  // The snapshot collapses runs of white space, so a cut shows as any of it.
  for (const cut of [/り\s+ょう/, /いけませ\s+ん/, /えらべ\s+ません/]) assert.doesNotMatch(tree, cut);
  for (const joined of ['りょうがわに', 'えらべません｡', 'いけません。', 'なるべく、うえのカードから、けす']) {
    assert.equal(tree.includes(joined), true, joined);
  }
  assert.equal((tree.match(/\(1\)メニュー/g) ?? []).length, 1, 'the text is read once');
  // With digits a speech engine reads, where the label shows full-width ones.
  assert.equal(tree.includes('(4)1まいめを「くろいろ」にかえたのに、2まいめが'), true);
  assert.doesNotMatch(tree, /[０-９（）]/);
  assert.equal(await page.textContent('#lbl1'), instructionLines.join('\n'));
  await context.close();
});

test('おわり ends the program: a closing screen, no timer, no handler, and a way to start again', async () => {
  const { page, errors, context } = await openGame(shared.browser, shared.server.url);
  // A game left through もとにもどす keeps its stopwatch running.
  await page.click('#mnugame');
  await page.click('#lblmoto');
  assert.equal(await hooks(page, 'running', 'timer3'), true);
  await page.click('#mnuend');
  assert.deepEqual(await shownWindows(page), []);
  assert.equal(await page.isVisible('#ended'), true);
  for (const name of ['timer1', 'timer2', 'timer3']) assert.equal(await hooks(page, 'running', name), false);
  const ended = await hooks(page, 'state');
  assert.equal(ended.app.ended, true);
  // The hidden windows' controls run nothing any more.
  await page.evaluate(() => document.getElementById('mnugame').click());
  assert.deepEqual(await hooks(page, 'state'), ended);
  await page.click('#again');
  await page.waitForSelector('html[data-ready="true"]');
  assert.deepEqual(await shownWindows(page), ['main']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('at the layout size the instructions lines lie where the desktop draws them', async () => {
  // The window at one design pixel a fifteenth of a twip: 7425 twips wide,
  // the title bar's 375 and the client's 5820 high, with room below for the
  // licence link.
  const { page, context } = await openGame(shared.browser, shared.server.url, { viewport: { width: 495, height: 460 } });
  await page.click('#mnuasobikata');
  await page.evaluate(() => document.fonts.ready);
  const lines = await page.$eval('#lbl1', (label) => {
    const text = label.firstChild;
    const inside = label.getBoundingClientRect().top + label.clientTop;
    const tops = [];
    let start = 0;
    for (const line of text.data.split('\n')) {
      if (line.trim() !== '') {
        const range = document.createRange();
        range.setStart(text, start);
        range.setEnd(text, start + line.length);
        const box = range.getClientRects()[0];
        tops.push({ top: box.top - inside, height: box.height });
      } else {
        tops.push(null);
      }
      start += line.length + 1;
    }
    return { tops, pitch: parseFloat(getComputedStyle(label).lineHeight), width: label.parentNode.offsetWidth };
  });
  // The desktop lays line n out at n times the face's height, 16 pixels at
  // this size (the desktop's own test holds the face to it). The page sets
  // each line's text in the middle of its line, within half the leading,
  // and the same way on every line.
  const desktopPitch = 16;
  assert.equal(lines.width, 495);
  assert.equal(lines.pitch, desktopPitch);
  const first = lines.tops[0];
  assert.ok(Math.abs(first.top) <= (desktopPitch - first.height) / 2);
  for (const [n, line] of lines.tops.entries())
    if (line) assert.equal(line.top - first.top, n * desktopPitch, `line ${n + 1}`);
  assert.equal(lines.tops.length, 20, 'twenty lines');
  await context.close();
});
