// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records kept by the drill page in Debian's Chromium, read back
// from the browser's IndexedDB as any page of the site could:
//   node chromium_records.mjs SITE [CASE...]
// Cases: quiz, offline, new-version, tab-closed, full, refused, newer; all
// when none is named.
import { strict as assert } from 'node:assert';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serveSite } from '../tools/serve_site.mjs';
import { CHROMIUM, CHROMIUM_ARGS, deployNewVersion, openPage, runCases } from './chromium_session.mjs';
import * as probe from './page_probe.mjs';
import { checkRecords, NOTICE, playQuizOfThree, READ_DATABASE, READ_RECORDS, RecordedQuiz, recordsKept, TEXTS,
  UPGRADE_TO_NEWER } from './records_quiz.mjs';

const [site, ...chosen] = process.argv.slice(2);

function driverOf(page) {
  const run = (script, ...args) => page.evaluate(`(function () { ${script} }).apply(null, ${JSON.stringify(args)})`);
  return {
    value: (id) => run(probe.VALUE, id),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    run,
  };
}

// The device's offset from UTC in minutes, as the records have it: the
// tests' browsers are in Japan's time zone.
const JAPAN = 540;
const IN_JAPAN = { timezoneId: 'Asia/Tokyo' };

async function reopen(page) {
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
}

// Until the corner says `text` (nothing: '').
const noticeSays = (page, text) => page.waitForFunction((expected) => document.getElementById('RecordsNotice').textContent === expected, text);

// A browser profile of its own, for visits each in a browser started anew on it.
class BrowserProfile {
  constructor(url) {
    this.url = url;
    this.folder = mkdtempSync(join(tmpdir(), 'soratoko-profile-'));
  }

  // use(page, driver, protocol) on the drill page; with quota, the origin's
  // quota in bytes is set before the page opens.
  async visit(use, { quota } = {}) {
    const context = await chromium.launchPersistentContext(this.folder, { executablePath: CHROMIUM, args: CHROMIUM_ARGS,
      locale: 'ja-JP', timezoneId: 'Asia/Tokyo', viewport: { width: 1366, height: 768 } });
    try {
      const page = context.pages()[0] ?? await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      const protocol = await context.newCDPSession(page);
      if (quota !== undefined) await protocol.send('Storage.overrideQuotaForOrigin', { origin: new URL(this.url).origin, quotaSize: quota });
      await page.goto(this.url);
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      await use(page, driverOf(page), protocol);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  }

  // The browser's setting for every site's data, as its settings page sets it.
  allowSiteData(allowed) {
    const preferences = join(this.folder, 'Default', 'Preferences');
    const settings = JSON.parse(readFileSync(preferences, 'utf8'));
    settings.profile = { ...settings.profile, default_content_setting_values: { cookies: allowed ? 1 : 2 } };
    writeFileSync(preferences, JSON.stringify(settings));
  }

  remove() {
    rmSync(this.folder, { recursive: true, force: true });
  }
}

const cases = {
  // A whole quiz: its records as the test played it, and the same after a
  // reload. The corner has the way to the records, as the maker's link is.
  async quiz(browser, url) {
    const { context, page, errors } = await openPage(browser, url, IN_JAPAN);
    const driver = driverOf(page);
    const link = await page.evaluate(() => {
      const records = document.getElementById('ToTheRecords');
      const maker = document.getElementById('ToTheMaker');
      return { parent: records.parentElement === maker.parentElement && !records.closest('#Form1'), text: records.textContent,
        href: records.getAttribute('href'), tabIndex: records.tabIndex, font: getComputedStyle(records).font === getComputedStyle(maker).font };
    });
    assert.deepEqual(link, { parent: true, text: 'きろく', href: 'records.html', tabIndex: -1, font: true },
      'きろく beside the maker\'s link, out of the window\'s Tab stops');
    const quiz = await playQuizOfThree(driver);
    const records = await recordsKept(driver, quiz.expected.length);
    checkRecords(records, [quiz], JAPAN);
    await reopen(page);
    assert.deepEqual(await driver.run(READ_RECORDS), records, 'the same records after a reload');
    assert.equal(await driver.run(NOTICE), '', 'nothing to say in the corner');
    console.log(`  ${records.length} records of a quiz of three, kept across a reload`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // With the server stopped, the page from its offline copy keeps them too.
  async offline(browser, url, server) {
    const { context, page, errors } = await openPage(browser, url, IN_JAPAN);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await server.stop();
    await reopen(page);
    const driver = driverOf(page);
    const quiz = await playQuizOfThree(driver);
    checkRecords(await recordsKept(driver, quiz.expected.length), [quiz], JAPAN);
    console.log('  offline: the quiz\'s records kept');
    assert.deepEqual(errors, []);
    await context.close();
  },

  // A new version of the site put up between two visits, as the drill
  // tests' new-version case makes one: it reads the records of the old one
  // and keeps its own beside them.
  async 'new-version'(browser) {
    const copy = mkdtempSync(join(tmpdir(), 'soratoko-site-'));
    cpSync(site, copy, { recursive: true });
    const server = await serveSite(copy);
    const url = `http://127.0.0.1:${server.address().port}/`;
    try {
      const { context, page, errors } = await openPage(browser, url, IN_JAPAN);
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      await reopen(page);
      const first = await playQuizOfThree(driverOf(page));
      await recordsKept(driverOf(page), first.expected.length);
      await deployNewVersion(copy, page);
      await page.close();
      const next = await context.newPage();
      next.on('pageerror', (error) => errors.push(error.message));
      await next.goto(url);
      await next.waitForFunction(() => document.body.dataset.ready === 'true');
      assert.equal(await next.evaluate(() => document.body.dataset.version), 'new', 'the second visit has the new version');
      const driver = driverOf(next);
      const second = await playQuizOfThree(driver);
      checkRecords(await recordsKept(driver, first.expected.length + second.expected.length), [first, second], JAPAN);
      console.log('  the new version has the old version\'s quiz and its own');
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      server.closeAllConnections();
      server.close();
      rmSync(copy, { recursive: true, force: true });
    }
  },

  // The tab closed in the middle of a quiz, after two answers: both were
  // kept as they were judged.
  async 'tab-closed'(browser, url) {
    const { context, page, errors } = await openPage(browser, url, IN_JAPAN);
    const quiz = await RecordedQuiz.begin(driverOf(page), 3);
    await quiz.right();
    await quiz.wrong();
    await recordsKept(driverOf(page), quiz.expected.length);
    await page.close();
    const next = await context.newPage();
    await next.goto(url);
    await next.waitForFunction(() => document.body.dataset.ready === 'true');
    checkRecords(await driverOf(next).run(READ_RECORDS), [quiz], JAPAN);
    console.log(`  the tab closed after two answers: ${quiz.expected.length} records, both answers among them`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // The site's quota used up (the browser's own quota for the origin, set
  // through its DevTools protocol) on a second visit: the corner says so,
  // the quiz goes on, the first visit's records stay, and the steps that
  // could not be written are written, in order, once there is room again.
  // A fresh browser on the profile: Chromium holds the room it last found
  // for a while, and would not see a quota set after its first write.
  async full(_browser, url) {
    const profile = new BrowserProfile(url);
    try {
      let first;
      await profile.visit(async (page, driver) => {
        first = await playQuizOfThree(driver);
        await recordsKept(driver, first.expected.length);
      });
      await profile.visit(async (page, driver, protocol) => {
        const before = await driver.run(READ_RECORDS);
        const quiz = await RecordedQuiz.begin(driver, 3);
        await quiz.right();
        await noticeSays(page, TEXTS.full);
        assert.equal(await page.evaluate(() => document.getElementById('RecordsNotice').getAttribute('role')), 'status',
          'told to a screen reader as it comes');
        await quiz.wrong();
        await quiz.right();
        assert.deepEqual(await driver.run(READ_RECORDS), before, 'the first visit\'s records stay as they were');
        await protocol.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin });
        await quiz.reveal();
        checkRecords(await recordsKept(driver, first.expected.length + quiz.expected.length), [first, quiz], JAPAN);
        await noticeSays(page, '');
      }, { quota: 1 });
      console.log('  quota used up: the corner said so, the quiz went on, and every step was kept once there was room');
    } finally {
      profile.remove();
    }
  },

  // The site's data blocked in the browser's settings (content settings,
  // "sites may not save data"), between visits: the corner says so and the
  // quiz plays on; once allowed again, the earlier visit's records are there.
  async refused(_browser, url) {
    const profile = new BrowserProfile(url);
    try {
      let kept;
      await profile.visit(async (page, driver) => {
        const first = await playQuizOfThree(driver);
        kept = await recordsKept(driver, first.expected.length);
      });
      profile.allowSiteData(false);
      await profile.visit(async (page, driver) => {
        await noticeSays(page, TEXTS.refused);
        await playQuizOfThree(driver);
        await noticeSays(page, TEXTS.refused);
      });
      profile.allowSiteData(true);
      await profile.visit(async (page, driver) => {
        assert.deepEqual(await driver.run(READ_RECORDS), kept, 'the first visit\'s records, and none of the second');
      });
      console.log('  site data blocked: the corner said so, the quiz went on; the earlier records stayed');
    } finally {
      profile.remove();
    }
  },

  // A newer version of the site raised the database's version, first while
  // the page was open, then before the page (of the older version) was
  // opened again: the corner says so each time, the quiz goes on, and the
  // newer database is left as it was.
  async newer(browser, url) {
    const { context, page, errors } = await openPage(browser, url, IN_JAPAN);
    const driver = driverOf(page);
    const quiz = await RecordedQuiz.begin(driver, 3);
    await quiz.right();
    await recordsKept(driver, quiz.expected.length);
    await driver.run(UPGRADE_TO_NEWER);
    const newer = await driver.run(READ_DATABASE);
    assert.equal(newer.version, 2);
    await quiz.wrong();
    await noticeSays(page, TEXTS.newer);
    await quiz.right();
    await quiz.reveal();
    await reopen(page);
    await noticeSays(page, TEXTS.newer);
    await playQuizOfThree(driver);
    assert.deepEqual(await driver.run(READ_DATABASE), newer, 'the newer database untouched');
    console.log(`  a newer database (version 2, ${newer.stores.records.keys.length} records): said so, left as it was`);
    assert.deepEqual(errors, []);
    await context.close();
  },
};

await runCases(site, cases, chosen);
