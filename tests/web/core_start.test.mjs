// A core that traps as it starts, as WPE WebKit 2.38's sometimes does: the
// page starts a fresh one and the child plays, or, where every core it
// starts traps, says in kana that this browser cannot run it. Both the
// served site and the single file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { testSite, sharedBrowser } from './harness.mjs';
import { singleFile } from './engines/file_form.mjs';

const shared = sharedBrowser(testSite);

// In the page before its scripts: the first `count` WebAssembly instances
// trap in every call after the runtime's own set-up, their core's start
// the first of those.
function trapInstances(count) {
  let made = 0;
  const trapping = (result) => {
    if (made++ >= count) return result;
    let calls = 0;
    const exports = {};
    for (const [name, value] of Object.entries(result.instance.exports)) {
      exports[name] = typeof value !== 'function' ? value : (...args) => {
        if (calls++ > 0) throw new WebAssembly.RuntimeError('Out of bounds memory access');
        return value(...args);
      };
    }
    return { module: result.module, instance: { exports } };
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(trapping);
  }
}

const forms = [
  { form: 'the served site', url: () => shared.server.url },
  { form: 'the single file', url: () => pathToFileURL(singleFile).href },
];

for (const { form, url } of forms) {
  for (const trapped of [1, 2]) {
    test(`${form}: after ${trapped} core(s) trapped as they started, a fresh one deals the game`, async () => {
      const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
      await context.addInitScript(trapInstances, trapped);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      await page.goto(url());
      await page.waitForSelector('html[data-ready="true"]');
      await page.click('#mnugame');
      await page.waitForFunction(() => document.querySelectorAll('.card:not([hidden])').length === 64);
      assert.equal(await page.locator('#refusal').isHidden(), true);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test(`${form}: where every core traps as it starts, the page says so in kana`, async () => {
    const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
    await context.addInitScript(trapInstances, 100);
    const page = await context.newPage();
    await page.goto(url());
    const refusal = page.locator('#refusal');
    await refusal.waitFor({ state: 'visible', timeout: 5000 });
    assert.equal((await refusal.innerText()).trim(), 'この ブラウザでは うごきません。ほかの ブラウザで ひらいて ください。');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
    await context.close();
  });
}
