// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records kept by the drill page in WebKit, the engine of iPad's
// Safari (Debian's WebKitWebDriver with the MiniBrowser, on the display in
// DISPLAY), read back from the browser's IndexedDB as any page of the site
// could:
//   node webkit_records.mjs SITE [CASE...]
// Cases: quiz, offline, new-version, tab-closed, refused, newer; all when
// none is named. Each case has a browser and a server of its own. The
// MiniBrowser under automation keeps a site's data for its session only
// (as Safari's private browsing does, where IndexedDB works and is
// forgotten with the window), and has no way to set a site's quota, so a
// full quota is Chromium's case alone.
import { strict as assert } from 'node:assert';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../tools/serve_site.mjs';
import * as probe from './page_probe.mjs';
import { checkRecords, NOTICE, playQuizOfThree, READ_DATABASE, READ_RECORDS, RecordedQuiz, recordsKept, TEXTS,
  UPGRADE_TO_NEWER } from './records_quiz.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site, ...chosen] = process.argv.slice(2);

// The browser in Japan's time zone: the records' offset from UTC is 540 minutes.
const JAPAN = 540;
const IN_JAPAN = ['--time-zone=Asia/Tokyo'];

// A visit to the drill page, ready for input.
async function visit(webkit, url) {
  await webkit.open(url);
  await webkit.waitFor(probe.READY, 'the page becomes ready');
}

function driverOf(webkit) {
  return {
    value: (id) => webkit.run(probe.VALUE, id),
    press: webkit.press,
    type: webkit.type,
    run: webkit.run,
  };
}

const noticeSays = (webkit, text) => webkit.waitFor(`return document.getElementById('RecordsNotice').textContent === ${JSON.stringify(text)};`,
  `the corner says "${text}"`);

// A new version of the site in the folder, as the drill tests make one:
// another page and another worker.
function putUpNewVersion(folder) {
  const index = join(folder, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body data-version="new">'));
  const worker = join(folder, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/soratoko-[0-9a-f]{16}/, 'soratoko-0123456789abcdef'));
}

const WORKER_READY = 'return navigator.serviceWorker.ready.then(() => true);';

const cases = {
  // A whole quiz: its records as the test played it, and the same at the next visit.
  async quiz(webkit, url) {
    await visit(webkit, url);
    const driver = driverOf(webkit);
    const quiz = await playQuizOfThree(driver);
    const records = await recordsKept(driver, quiz.expected.length);
    checkRecords(records, [quiz], JAPAN);
    await visit(webkit, url);
    assert.deepEqual(await webkit.run(READ_RECORDS), records, 'the same records at the next visit');
    assert.equal(await webkit.run(NOTICE), '', 'nothing to say in the corner');
    console.log(`  ${records.length} records of a quiz of three, kept for the next visit`);
  },

  // With the server stopped, the page from its offline copy keeps them too.
  async offline(webkit, url, server) {
    await visit(webkit, url);
    await webkit.run(WORKER_READY);
    await server.stop();
    await visit(webkit, url);
    const driver = driverOf(webkit);
    const quiz = await playQuizOfThree(driver);
    checkRecords(await recordsKept(driver, quiz.expected.length), [quiz], JAPAN);
    console.log('  offline: the quiz\'s records kept');
  },

  // A new version put up between two visits reads the old one's records
  // and keeps its own beside them.
  async 'new-version'(webkit, url, server, folder) {
    await visit(webkit, url);
    await webkit.run(WORKER_READY);
    await visit(webkit, url);
    const driver = driverOf(webkit);
    const first = await playQuizOfThree(driver);
    await recordsKept(driver, first.expected.length);
    putUpNewVersion(folder);
    await webkit.run(`return navigator.serviceWorker.getRegistration().then((registration) => registration.update()
      .then(() => new Promise((resolve) => {
        const installed = () => registration.waiting && resolve(true);
        registration.addEventListener('updatefound', () => registration.installing.addEventListener('statechange', installed));
        installed();
      })));`);
    await webkit.closeTab();
    await visit(webkit, url);
    assert.equal(await webkit.run('return document.body.dataset.version;'), 'new', 'the second visit has the new version');
    const second = await playQuizOfThree(driver);
    checkRecords(await recordsKept(driver, first.expected.length + second.expected.length), [first, second], JAPAN);
    console.log('  the new version has the old version\'s quiz and its own');
  },

  // The tab closed in the middle of a quiz, after two answers: both were
  // kept as they were judged.
  async 'tab-closed'(webkit, url) {
    await visit(webkit, url);
    const driver = driverOf(webkit);
    const quiz = await RecordedQuiz.begin(driver, 3);
    await quiz.right();
    await quiz.wrong();
    await recordsKept(driver, quiz.expected.length);
    await webkit.closeTab();
    await visit(webkit, url);
    checkRecords(await webkit.run(READ_RECORDS), [quiz], JAPAN);
    console.log(`  the tab closed after two answers: ${quiz.expected.length} records, both answers among them`);
  },

  // IndexedDB switched off in the browser's settings (WebKitSettings'
  // enable-html5-database): the corner says so, and the quiz plays on.
  refused: {
    args: ['--enable-html5-database=false'],
    async run(webkit, url) {
      await visit(webkit, url);
      assert.equal(await webkit.run("return typeof indexedDB;"), 'undefined', 'no IndexedDB in this browser');
      await noticeSays(webkit, TEXTS.refused);
      await playQuizOfThree(driverOf(webkit));
      await noticeSays(webkit, TEXTS.refused);
      console.log('  no IndexedDB: the corner said so, and the quiz went on');
    },
  },

  // A newer version of the site raised the database's version, first while
  // the page was open, then before the page (of the older version) was
  // opened again: the corner says so each time, the quiz goes on, and the
  // newer database is left as it was.
  async newer(webkit, url) {
    await visit(webkit, url);
    const driver = driverOf(webkit);
    const quiz = await RecordedQuiz.begin(driver, 3);
    await quiz.right();
    await recordsKept(driver, quiz.expected.length);
    await webkit.run(UPGRADE_TO_NEWER);
    const newer = await webkit.run(READ_DATABASE);
    assert.equal(newer.version, 2);
    await quiz.wrong();
    await noticeSays(webkit, TEXTS.newer);
    await quiz.right();
    await quiz.reveal();
    await visit(webkit, url);
    await noticeSays(webkit, TEXTS.newer);
    await playQuizOfThree(driver);
    assert.deepEqual(await webkit.run(READ_DATABASE), newer, 'the newer database untouched');
    console.log(`  a newer database (version 2, ${newer.stores.records.keys.length} records): said so, left as it was`);
  },
};

let failed = 0;
for (const name of chosen.length > 0 ? chosen : Object.keys(cases)) {
  const { args = [], run } = typeof cases[name] === 'function' ? { run: cases[name] } : cases[name];
  const folder = mkdtempSync(join(tmpdir(), 'soratoko-site-'));
  cpSync(site, folder, { recursive: true });
  const server = await serveSite(folder);
  server.stop = () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); });
  let webkit;
  console.log(`${name}:`);
  try {
    webkit = await startWebKit({ quiet: true, args: [...IN_JAPAN, ...args] });
    await run(webkit, `http://127.0.0.1:${server.address().port}/`, server, folder);
    console.log('  PASS');
  } catch (error) {
    failed += 1;
    console.log(`  FAIL: ${error.stack ?? error}`);
  } finally {
    await webkit?.close();
    if (server.listening) await server.stop();
    rmSync(folder, { recursive: true, force: true });
  }
}
process.exit(failed > 0 ? 1 : 0);
