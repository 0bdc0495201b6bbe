// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page in Debian's Chromium, against the maker's command
// line:
//   node chromium_maker.mjs SITE SORATOKO_SHEETS [CASE...]
// Cases: class-set (by keyboard; the printed PDF equals the command line's,
// page for page), bad-values, touch, offline, progress. Needs pdftotext.
import { strict as assert } from 'node:assert';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { newContext, openPage, runCases } from './chromium_session.mjs';

const [site, sheetsProgram, ...chosen] = process.argv.slice(2);

// The command line as a teacher in Japan runs it.
function commandLine(args) {
  const run = spawnSync(sheetsProgram, args, {
    env: { ...process.env, LANG: 'ja_JP.UTF-8', LC_ALL: 'ja_JP.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
  });
  return { status: run.status, out: run.stdout.toString(), err: run.stderr.toString() };
}

// A PDF's pages as the rows a pupil reads: each line with a question or an
// answer, and the footer, blanks run together.
function pdfPages(pdf) {
  return execFileSync('pdftotext', ['-layout', pdf, '-']).toString().split('\f').filter((p) => p.trim()).map((page) =>
    page.split('\n').map((line) => line.trim().replace(/\s+/g, ' ')).filter((line) => /=|セット/.test(line)));
}

async function makerPage(browser, url, options) {
  const opened = await openPage(browser, `${url}maker.html`, options);
  await opened.page.evaluate(() => { window.print = () => { document.body.dataset.printed = String(document.querySelectorAll('#sheets .sheet').length); }; });
  return opened;
}

// Tab (or Shift+Tab) until the control with this id has the focus.
async function tabTo(page, id, key = 'Tab') {
  for (let presses = 0; presses < 60; ++presses) {
    if (await page.evaluate(() => document.activeElement?.id) === id) return;
    await page.keyboard.press(key);
  }
  throw new Error(`${id} is not reached by ${key}`);
}

async function typeOver(page, id, text) {
  await tabTo(page, id);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

async function made(page) {
  await page.waitForFunction(() => ['refused'].includes(document.body.dataset.made) || Number(document.body.dataset.made) > 0,
    undefined, { timeout: 120000 });
  return page.evaluate(() => document.body.dataset.made);
}

function samePages(browserPdf, args, folder) {
  const expectedPdf = join(folder, 'command-line.pdf');
  const run = commandLine([...args, '--output', expectedPdf]);
  assert.equal(run.status, 0, run.err);
  const expected = pdfPages(expectedPdf);
  const actual = pdfPages(browserPdf);
  assert.equal(actual.length, expected.length, 'as many pages as the command line makes');
  for (const [n, rows] of expected.entries()) {
    // The answer pages' options line is the command line's, which the page has too.
    assert.deepEqual(actual[n], rows, `page ${n + 1}`);
  }
  return expected;
}

const cases = {
  // By keyboard alone: the kinds of year 3 and ｍｍ←→ｃｍ taken away, 20
  // questions in each of 30 sets, seed 4711, answers at the end, B5.
  async 'class-set'(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'GradeBox2', 'the focus starts at the first control');
    for (const [role, name] of [['checkbox', '3年の種類'], ['checkbox', '全部の種類'], ['checkbox', 'ｍＬ←→ｄＬ'],
      ['textbox', '1セットの問題数'], ['textbox', 'シード'], ['combobox', '用紙'], ['button', '印刷'], ['link', 'ドリルへ']]) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} "${name}" for a screen reader`);
    }
    await tabTo(page, 'KindBox0');
    await page.keyboard.press('Space');
    await tabTo(page, 'GradeBox3');
    await page.keyboard.press('Space');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[id^=KindBox]:checked')].map((b) => b.dataset.kind)),
      ['m-km', 'g-kg', 'kg-t']);
    await typeOver(page, 'CountBox', '20');
    await typeOver(page, 'SetsBox', '30');
    await typeOver(page, 'SeedEdit', '4711');
    await tabTo(page, 'PaperBox');
    await page.keyboard.press('ArrowDown'); // B5
    await tabTo(page, 'AnswersBox');
    await page.keyboard.press('ArrowDown'); // after all question sheets
    // The window's caption, with its access key.
    assert.equal(await page.locator('#PrintButton').textContent(), '印刷(R)…');
    assert.equal(await page.locator('#PrintButton').getAttribute('accesskey'), 'r');
    await tabTo(page, 'PrintButton');
    await page.keyboard.press('Enter');
    assert.equal(await made(page), '120');
    assert.equal(await page.evaluate(() => document.body.dataset.printed), '120', 'the print dialog opened with every page');
    assert.match(await page.locator('#StatusLabel').textContent(), /120 ページ\u3000シード: 4711/);
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-maker-'));
    try {
      const pdf = join(folder, 'browser.pdf');
      writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
      assert.match(execFileSync('pdfinfo', [pdf]).toString(), /Page size:\s+51[56](\.\d+)? x 72[89](\.\d+)? pts/, 'B5 paper');
      const pages = samePages(pdf, ['--grade', '3', '--count', '20', '--sets', '30', '--seed', '4711', '--paper', 'B5',
        '--answers', 'end'], folder);
      console.log(`  120 B5 pages equal the command line's, e.g. "${pages[60][0]}" … "${pages[60].at(-1)}"`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // Each refused value gets the command line's message next to its field,
  // and no page is made.
  async 'bad-values'(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    const message = (args) => {
      const run = commandLine([...args, '--output', '/dev/null']);
      assert.equal(run.status, 2, `${args.join(' ')} exits with 2`);
      return run.err.trim().replace(/^soratoko-sheets: /, '');
    };
    const rows = [
      { field: 'CountBox', typed: 'abc', args: ['--count', 'abc'] },
      { field: 'CountBox', typed: '101', args: ['--count', '101'] },
      { field: 'SetsBox', typed: '0', args: ['--sets', '0'] },
      { field: 'SeedEdit', typed: '4294967296', args: ['--seed', '4294967296'] },
      { field: 'SeedEdit', typed: '-1', args: ['--seed', '-1'] },
      { field: 'OnlySetsEdit', typed: '2-3', args: ['--only-sets', '2-3'] },
    ];
    for (const { field, typed, args } of rows) {
      await page.locator(`#${field}`).fill(typed);
      await page.locator('#PrintButton').click();
      assert.equal(await made(page), 'refused');
      const expected = message(args);
      assert.match(expected, /[ぁ-んァ-ン一-龥]/, 'the command line speaks Japanese');
      assert.equal(await page.locator(`#${field}Message`).textContent(), expected, `${field} "${typed}"`);
      assert.equal(await page.locator(`#${field}`).getAttribute('aria-invalid'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement?.id), field, 'the refused field has the focus');
      assert.equal(await page.locator('#sheets .sheet').count(), 0, 'no page is made');
      assert.equal(await page.evaluate(() => document.body.dataset.printed), undefined, 'no print dialog');
      await page.locator(`#${field}`).fill({ CountBox: '10', SetsBox: '1', SeedEdit: '', OnlySetsEdit: '' }[field]);
    }
    await page.locator('#KindBox0').uncheck();
    await page.locator('#PrintButton').click();
    assert.equal(await made(page), 'refused');
    assert.equal(await page.locator('#KindGroupMessage').textContent(), '問題の種類を一つ以上選んでください。');
    assert.equal(await page.locator('#sheets .sheet').count(), 0);
    console.log(`  ${rows.length} refused values, each with the command line's message; no kind: its message`);
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // Taps on an iPad-sized screen: a year's kinds, whole numbers, two sets;
  // the seed drawn from the clock is shown and is the one on the pages.
  async touch(browser, url) {
    const { context, page } = await makerPage(browser, url, { viewport: { width: 810, height: 1080 }, hasTouch: true, isMobile: true });
    await page.locator('#KindBox0').tap();
    await page.locator('#GradeBox4').tap();
    await page.locator('#WholeBox').tap();
    await page.locator('#SetsBox').fill('2');
    await page.locator('#PrintButton').tap();
    assert.equal(await made(page), '4');
    const seed = await page.locator('#SeedEdit').inputValue();
    assert.match(seed, /^\d{1,6}$/, 'the seed drawn from the clock is shown');
    const footers = await page.evaluate(() => [...document.querySelectorAll('#sheets .sheet')].map((sheet) =>
      [...sheet.querySelectorAll('text')].map((t) => t.textContent).find((t) => t.includes('セット'))));
    assert.deepEqual(footers, [`セット 1/2\u3000シード ${seed}`, `こたえ\u3000セット 1/2\u3000シード ${seed}`,
      `セット 2/2\u3000シード ${seed}`, `こたえ\u3000セット 2/2\u3000シード ${seed}`]);
    // Another option: the drawn seed gives way to a new one.
    await page.locator('#WholeBox').tap();
    assert.equal(await page.locator('#SeedEdit').inputValue(), '');
    const box = await page.locator('#PrintButton').boundingBox();
    assert.ok(box.height >= 44 && box.width >= 44, 'the button is large enough to tap');
    console.log(`  4 pages by touch, seed ${seed} from the clock`);
    await context.close();
  },

  // The largest run, 100 sets of 100 questions, on a slow school laptop (the
  // CPU slowed tenfold): the page goes on drawing frames while it lays the
  // 2000 pages out, and shows how far it is.
  async progress(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 10 });
    await page.locator('#CountBox').fill('100');
    await page.locator('#SetsBox').fill('100');
    await page.evaluate(() => {
      window.framesWhileWorking = 0;
      const frame = () => {
        if (document.body.dataset.made === 'working') window.framesWhileWorking += 1;
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
    await page.locator('#PrintButton').click();
    const bar = page.locator('#Progress');
    await bar.waitFor({ state: 'visible' });
    const [value, max, status] = await page.evaluate(() => {
      const shown = document.getElementById('Progress');
      return [shown.value, shown.max, document.getElementById('StatusLabel').textContent];
    });
    assert.equal(max, 2000);
    assert.ok(value > 0 && value < 2000, `progress ${value} of ${max}`);
    assert.match(status, /^用紙を作っています… \d+ \/ 2000 ページ$/);
    assert.equal(await made(page), '2000');
    const frames = await page.evaluate(() => window.framesWhileWorking);
    assert.ok(frames > 1, `frames drawn during the run: ${frames}`);
    assert.equal(await bar.isHidden(), true, 'the bar goes when the run is done');
    console.log(`  2000 pages; ${frames} frames drawn meanwhile; progress seen: "${status}"`);
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // Once seen, the maker works with the server gone; the drill links to it.
  async offline(browser, url, server) {
    const context = await newContext(browser, { locale: 'ja-JP' });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.getByRole('link', { name: '問題用紙を作る（先生用）' }).click();
    await page.waitForFunction(() => document.body.dataset.ready === 'true' && location.pathname.endsWith('/maker.html'));
    await server.stop();
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.evaluate(() => { window.print = () => {}; });
    await page.locator('#PrintButton').click();
    assert.equal(await made(page), '2');
    console.log('  the maker page reached from the drill, then made sheets offline');
    await context.close();
  },
};

await runCases(site, cases, chosen);
