// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records kept by the drill page in Debian's Chromium, read back
// from the browser's IndexedDB as any page of the site could:
//   node chromium_records.mjs SITE [CASE...]
// Cases: quiz, offline, new-version, tab-closed; all when none is named.
import { strict as assert } from 'node:assert';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../tools/serve_site.mjs';
import { openPage, runCases } from './chromium_session.mjs';
import * as probe from './page_probe.mjs';
import { checkRecords, playQuizOfThree, READ_RECORDS, RecordedQuiz, recordsKept } from './records_quiz.mjs';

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
      const index = join(copy, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body data-version="new">'));
      const worker = join(copy, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/soratoko-[0-9a-f]{16}/, 'soratoko-0123456789abcdef'));
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        await new Promise((resolve) => {
          const installed = () => registration.waiting && resolve();
          registration.addEventListener('updatefound', () => registration.installing.addEventListener('statechange', installed));
          installed();
        });
      });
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

};

await runCases(site, cases, chosen);
