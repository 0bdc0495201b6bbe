// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page in Debian's Chromium:
//   node chromium_records.mjs SITE [CASE...]
// The cases every browser runs (records_cases.mjs), by keyboard, and here
// besides: axe-core, the size of every control and the page's width on a
// Chromebook, an iPad both ways and a phone, and the warning where the
// browser may clear what it keeps.
import { strict as assert } from 'node:assert';
import { openPage, runCases } from './chromium_session.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import { RECORDS_CASES, SOME_RECORDS } from './records_cases.mjs';
import { CONTROLS, FITS, KEEP_RECORDS, NOTICES } from './records_probe.mjs';

const [site, ...chosen] = process.argv.slice(2);

// A script body with its arguments, as Chromium evaluates an expression.
const script = (body, args) => `(function () { ${body} }).apply(null, ${JSON.stringify(args)})`;

function driverOf(page, url) {
  const driver = {
    run: (body, ...args) => page.evaluate(script(body, args)),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    open: async () => {
      await page.goto(url);
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
    },
    // Until the body returns true, for at most ten seconds.
    waitFor: async (body, what) => {
      for (let tries = 0; !(await driver.run(body)); ++tries) {
        if (tries >= 200) throw new Error(`${what}: not within ten seconds`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
  };
  return driver;
}

const shared = Object.fromEntries(Object.entries(RECORDS_CASES).map(([name, run]) => [name, async (browser, url) => {
  const { context, page, errors } = await openPage(browser, `${url}records.html`);
  await run(driverOf(page, `${url}records.html`));
  assert.deepEqual(errors, [], 'no console error');
  await context.close();
}]));

const DEVICES = [...AUDIT_DEVICES,
  ['an 810x1080 iPad', { viewport: { width: 810, height: 1080 }, hasTouch: true, isMobile: true }]];

const cases = {
  ...shared,

  // On every device: axe finds nothing, every control is at least 48 pixels
  // each way, and the page is no wider than the screen.
  async accessibility(browser, url) {
    for (const [device, options] of DEVICES) {
      const { context, page, errors } = await openPage(browser, `${url}records.html`, options);
      await page.evaluate(script(KEEP_RECORDS, [SOME_RECORDS]));
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      assert.deepEqual(await axeViolations(page), [], `axe on ${device}`);
      for (const control of await page.evaluate(script(CONTROLS, []))) {
        assert.ok(control.width >= 48 && control.height >= 48,
          `${control.id || control.name} is ${control.width}x${control.height} on ${device}`);
      }
      assert.ok(await page.evaluate(script(FITS, [])), `the page fits ${device}'s width`);
      assert.deepEqual(errors, [], 'no console error');
      await context.close();
    }
  },

  // Headless Chromium keeps its store as best it can: persist() says false,
  // and the page says the browser may clear the records.
  async 'not-kept'(browser, url) {
    const { context, page } = await openPage(browser, `${url}records.html`);
    assert.equal(await page.evaluate(() => navigator.storage.persisted()), false);
    const notices = Object.fromEntries(await page.evaluate(script(NOTICES, [])));
    assert.equal(notices.NotKept, 'このブラウザは、きろくを消してしまうことがあります。ときどき「先生に出す」で先生にわたしてください。');
    await context.close();
  },
};

await runCases(site, cases, chosen);
