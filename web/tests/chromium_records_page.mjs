// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page in Debian's Chromium:
//   node chromium_records_page.mjs SITE [CASE...]
// The cases every browser runs (records_cases.mjs), by keyboard, and here
// besides: axe-core, the size of every control and the page's width on a
// Chromebook, an iPad both ways and a phone, a tap on the drill page's way
// to the records, the site in a folder of its server, and the warning where
// the browser may clear what it keeps.
import { strict as assert } from 'node:assert';
import { readFileSync } from 'node:fs';
import { openPage, runCases } from './chromium_session.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import * as probe from './page_probe.mjs';
import { RECORDS_CASES, SOME_RECORDS } from './records_cases.mjs';
import { CONTROLS, FITS, KEEP_RECORDS, NOTICES } from './records_probe.mjs';

const [site, ...chosen] = process.argv.slice(2);

// A script body with its arguments, as Chromium evaluates an expression.
const script = (body, args) => `(function () { ${body} }).apply(null, ${JSON.stringify(args)})`;

// The driver of records_cases.mjs, on the site at `root`.
function driverOf(page, root) {
  const load = async (url) => {
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
  };
  const driver = {
    site,
    run: (body, ...args) => page.evaluate(script(body, args)),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    value: (id) => driver.run(probe.VALUE, id),
    open: () => load(`${root}records.html`),
    openDrill: () => load(root),
    saveFrom: async (key) => {
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press(key)]);
      return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
    },
    screenshot: (selector) => page.locator(selector).screenshot(),
    // Until the body returns true, for at most ten seconds; a page that is
    // being left has not returned.
    waitFor: async (body, what) => {
      const returned = () => driver.run(body).catch((error) => {
        if (/context was destroyed/.test(error.message)) return false;
        throw error;
      });
      for (let tries = 0; !(await returned()); ++tries) {
        if (tries >= 200) throw new Error(`${what}: not within ten seconds`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
  };
  return driver;
}

const shared = Object.fromEntries(Object.entries(RECORDS_CASES).map(([name, run]) => [name, async (browser, url) => {
  const { context, page, errors } = await openPage(browser, `${url}records.html`);
  await run(driverOf(page, url));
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
      // The QR code is drawn once it comes near the screen.
      await page.locator('#QrCode').scrollIntoViewIfNeeded();
      await page.waitForSelector('#QrCodeImage');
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

  // On an iPad, a tap on the drill page's きろく opens the records page.
  async 'link-by-tap'(browser, url) {
    const { context, page, errors } = await openPage(browser, url, AUDIT_DEVICES.find(([device]) => device.includes('iPad'))[1]);
    await Promise.all([page.waitForURL(`${url}records.html`), page.tap('#ToTheRecords')]);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // The site put up in a folder of its server, as on a school's own server
  // or GitHub Pages: the statements' actor and activities are at the site's
  // origin, which is all the records module takes of it.
  async 'in-a-folder'(browser, url) {
    const { context, page, errors } = await openPage(browser, `${url}records.html`, { serviceWorkers: 'block' });
    await page.evaluate(script(KEEP_RECORDS, [SOME_RECORDS]));
    await context.route(`${url}soratoko/**`, (route) => route.continue({ url: route.request().url().replace('/soratoko/', '/') }));
    const driver = driverOf(page, `${url}soratoko/`);
    await driver.open();
    await page.locator('#NameField').fill('山田 花子');
    await page.locator('#HandInButton').click();
    await page.locator('#HandInMake').click();
    await page.waitForSelector('#HandInLinks a');
    const { bytes } = await driver.saveFrom('Enter');
    const statements = JSON.parse(bytes);
    assert.ok(statements.length > 0, 'the statements are made');
    const origin = new URL(url).origin;
    assert.deepEqual([...new Set(statements.map((statement) => statement.actor.account.homePage))], [origin], 'the actor\'s home');
    assert.ok(statements.every((statement) => statement.object.id.startsWith(`${origin}/kinds/`)), 'the activities are at the origin');
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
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
