// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page in Debian's Chromium:
//   node chromium_records_page.mjs SITE [CASE...]
// The cases every browser runs (records_cases.mjs), by keyboard, and here
// besides: axe-core, the size of every control and the page's width on a
// Chromebook, an iPad both ways and a phone, and the warning where the
// browser may clear what it keeps.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { assertCardInk } from './card_ink.mjs';
import { openPage, runCases } from './chromium_session.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import * as probe from './page_probe.mjs';
import { RECORDS_CASES, SOME_RECORDS } from './records_cases.mjs';
import { recordsModule } from './records_module.mjs';
import { CONTROLS, FITS, FOCUSED, KEEP_RECORDS, KEPT_PUPIL, NOTICES, OPEN_BOX } from './records_probe.mjs';

const END_OF_TIME = 8.64e15;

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
    run: (body, ...args) => page.evaluate(script(body, args)),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    value: (id) => driver.run(probe.VALUE, id),
    open: () => load(`${root}records.html`),
    openDrill: () => load(root),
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

// Tab until the element with this id has the focus.
async function tabTo(driver, id) {
  for (let presses = 0; presses < 60; ++presses) {
    if ((await driver.run(FOCUSED)) === id) return;
    await driver.press('Tab');
  }
  throw new Error(`${id} is not reached by Tab`);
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

  // 先生に出す by keyboard, the period left at 「この前に出してから」: Chromium
  // headless has no share sheet (navigator.canShare is missing), so each file
  // gets a link of its own; the files as downloaded are what the records
  // module makes of the same records for the same pupil, the statements
  // valid xAPI, the card's ink where its layout puts its texts. Once every
  // file is saved the hand-in is kept, and the next one starts from it.
  async 'hand-in'(browser, url) {
    const { context, page, errors } = await openPage(browser, `${url}records.html`, { acceptDownloads: true });
    const driver = driverOf(page, url);
    await driver.run(KEEP_RECORDS, SOME_RECORDS);
    await driver.open();
    await page.locator('#GroupField').fill('3年2組 15番');
    await page.locator('#NameField').fill('山田 花子');
    assert.equal(await page.evaluate(() => typeof navigator.canShare), 'undefined', 'no share sheet in headless Chromium');
    await tabTo(driver, 'HandInButton');
    await page.keyboard.press('Enter');
    assert.equal((await driver.run(OPEN_BOX))?.id, 'HandInDialog');
    assert.equal(await driver.run(FOCUSED), 'HandInPeriod-sinceHandIn', 'the box opens on the period since the last hand-in');
    assert.ok(await page.locator('#HandInPeriod-sinceHandIn').isChecked());
    await tabTo(driver, 'HandInMake');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#HandInLinks a');
    const day = await page.evaluate(() => {
      const now = new Date();
      return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
    });
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-hand-in-'));
    try {
      const saved = {};
      for (let link = 0; link < 3; ++link) {
        const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
        const file = join(folder, download.suggestedFilename());
        await download.saveAs(file);
        saved[download.suggestedFilename()] = readFileSync(file);
        if (link < 2) await page.keyboard.press('Tab');
      }
      const stem = `soratoko-3年2組_15番-${day}`;
      assert.deepEqual(Object.keys(saved).sort(), [`${stem}.csv`, `${stem}.json`, `${stem}.png`], 'the files\' names');
      await page.waitForFunction(() => document.getElementById('HandInMessage').textContent === '先生に出しました。');

      const pupil = await driver.run(KEPT_PUPIL);
      assert.equal(typeof pupil.lastHandIn, 'number', 'the hand-in is kept');
      const module = await recordsModule(site);
      module.read(SOME_RECORDS);
      module.pupil({ name: '山田 花子', group: '3年2組 15番', homePage: url, device: pupil.device });
      assert.deepEqual(JSON.parse(saved[`${stem}.json`]), JSON.parse(module.text('records_statements', 0, END_OF_TIME)),
        'the statements of every record, for this pupil');
      assert.deepEqual(saved[`${stem}.csv`], Buffer.from(module.bytes('records_csv', 0, END_OF_TIME)), 'the CSV, byte for byte');
      assert.deepEqual([...saved[`${stem}.csv`].subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the CSV starts with its BOM');
      const texts = assertCardInk(saved[`${stem}.png`], JSON.parse(module.text('records_card', 0, END_OF_TIME)));
      console.log(`  ${Object.keys(saved).join(', ')}; the card's ${texts} texts where its layout puts them`);

      // The next hand-in starts where this one ended: nothing new to hand in.
      await page.keyboard.press('Escape');
      await driver.open();
      await page.locator('#HandInButton').click();
      await page.locator('#HandInMake').click();
      const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#HandInLinks a').first().click()]);
      await download.saveAs(join(folder, 'again.json'));
      assert.deepEqual(JSON.parse(readFileSync(join(folder, 'again.json'))),
        JSON.parse(module.text('records_statements', pupil.lastHandIn, END_OF_TIME)), 'the second hand-in: since the first');
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // The QR code, read back from a screenshot with zbarimg, is the summary of
  // the period shown, drawn with modules of at least 6 pixels and a quiet
  // zone of four.
  async 'qr-code'(browser, url) {
    const { context, page, errors } = await openPage(browser, `${url}records.html`);
    const driver = driverOf(page, url);
    await driver.run(KEEP_RECORDS, SOME_RECORDS);
    await driver.open();
    const code = page.locator('#QrCodeImage');
    const { side, modulePx, width } = await code.evaluate((svg) => ({ side: svg.viewBox.baseVal.width,
      modulePx: Number(svg.dataset.modulePx), width: svg.getBoundingClientRect().width }));
    assert.ok(modulePx >= 6, `modules of ${modulePx} pixels`);
    assert.equal(width, side * modulePx, 'drawn at whole pixels a module');
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-qr-'));
    try {
      writeFileSync(join(folder, 'code.png'), await code.screenshot());
      const read = execFileSync('zbarimg', ['--raw', '-q', join(folder, 'code.png')]).toString().replace(/\n$/, '');
      const module = await recordsModule(site);
      module.read(SOME_RECORDS);
      const pupil = await driver.run(KEPT_PUPIL);
      module.pupil({ name: '', group: '', homePage: url, device: pupil.device });
      assert.equal(read, module.text('records_summary', 0, END_OF_TIME), 'the QR code reads as the summary');
      console.log(`  ${side - 8} modules of ${modulePx} px read back: ${JSON.stringify(read.slice(0, 60))}…`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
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
