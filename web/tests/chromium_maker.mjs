// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page in Debian's Chromium, against the maker's command
// line:
//   node chromium_maker.mjs SITE SORATOKO_SHEETS [CASE...]
// Cases: class-set (by keyboard; the printed PDF equals the command line's,
// page for page), year-numbers (a year's box and 数の範囲 by keyboard, against
// --grade and --numbers-of-grade), placed (every word of a class set of every kind where the
// command line's PDF has it, in both layouts on each paper), bad-values,
// accessibility, typed-fields, remembered, touch, offline, progress. Needs
// pdftotext.
import { strict as assert } from 'node:assert';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { newContext, openPage, runCases } from './chromium_session.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import { assertSamePlaces, kindsAnswered } from './pdf_words.mjs';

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

// The kinds of a school year as the command line takes them for --grade, in
// the table's order: from the options line of its answer sheet.
function kindsOfYear(year) {
  const folder = mkdtempSync(join(tmpdir(), 'soratoko-year-'));
  const pdf = join(folder, 'year.pdf');
  const run = commandLine(['--grade', String(year), '--count', '1', '--seed', '1', '--output', pdf]);
  assert.equal(run.status, 0, run.err);
  const text = execFileSync('pdftotext', [pdf, '-']).toString();
  rmSync(folder, { recursive: true, force: true });
  return [...text.matchAll(/--kind (\S+)/g)].map(([, kind]) => kind);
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
      ['textbox', '1セットの問題数'], ['textbox', 'シード'], ['combobox', '用紙'], ['combobox', '問題の数の範囲'], ['button', '印刷'], ['link', 'ドリルへ']]) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} "${name}" for a screen reader`);
    }
    await tabTo(page, 'KindBox0');
    await page.keyboard.press('Space');
    await tabTo(page, 'GradeBox3');
    await page.keyboard.press('Space');
    // A year's box ticks kinds of earlier columns too, which stand above its own.
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[id^=KindBox]:checked')].map((b) => b.dataset.kind).sort()),
      kindsOfYear(3).sort());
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

  // By keyboard alone: year 2's box ticks its lessons' kinds and chooses
  // its numbers, as --grade 2 does; then year 4's too, with year 2's
  // numbers chosen in 数の範囲, as --numbers-of-grade 2 after both years.
  async 'year-numbers'(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    const numbers = () => page.evaluate(() => document.getElementById('NumbersBox').selectedOptions[0].textContent);
    assert.deepEqual(await page.evaluate(() => [...document.getElementById('NumbersBox').options].map((o) => o.textContent)),
      ['いままでの数', '2年', '3年', '4年', '5年'], 'the window\'s items');
    assert.equal(await numbers(), 'いままでの数');
    await tabTo(page, 'KindBox0');
    await page.keyboard.press('Space');
    await tabTo(page, 'GradeBox2', 'Shift+Tab');
    await page.keyboard.press('Space');
    assert.equal(await numbers(), '2年');
    await typeOver(page, 'CountBox', '24');
    await typeOver(page, 'SeedEdit', '5');
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-maker-'));
    try {
      const runs = [['--grade', '2'], ['--grade', '2', '--grade', '4', '--numbers-of-grade', '2']];
      for (const [run, args] of runs.entries()) {
        if (run === 1) {
          await tabTo(page, 'GradeBox4', 'Shift+Tab');
          await page.keyboard.press('Space');
          assert.equal(await numbers(), '4年');
          await tabTo(page, 'NumbersBox');
          await page.keyboard.press('ArrowUp');
          await page.keyboard.press('ArrowUp');
          assert.equal(await numbers(), '2年');
        }
        await page.evaluate(() => { delete document.body.dataset.made; });
        await tabTo(page, 'PrintButton');
        await page.keyboard.press('Enter');
        assert.equal(await made(page), '6');
        const pdf = join(folder, `browser${run}.pdf`);
        writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
        const pages = samePages(pdf, [...args, '--count', '24', '--seed', '5'], folder);
        assert.match(execFileSync('pdftotext', [pdf, '-']).toString(), /--numbers-of-grade\s+2\s+--count\s+24/,
          'the answer key names the year');
        console.log(`  ${args.join(' ')}: 6 pages equal the command line's, e.g. "${pages[1][0]}"`);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // A class set of every kind in both layouts on each paper, printed to a
  // PDF: every word of every page (rows, header fields, title, page numbers,
  // footers, options) stands where the command line's PDF puts it, to
  // 0.05 pt: Chromium keeps places to its layout unit, 1/64 CSS pixel
  // (0.012 pt), and sets the face at a size of whole 64ths of a pixel, 0.07 %
  // small, which the edge of a word's box shows by 0.01 pt.
  async placed(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-placed-'));
    try {
      await page.getByRole('checkbox', { name: '全部の種類', exact: true }).check();
      await page.locator('#CountBox').fill('100');
      await page.locator('#SetsBox').fill('2');
      await page.locator('#SeedEdit').fill('4711');
      await page.locator('#AnswersBox').selectOption({ index: 1 });
      for (const [paperIndex, paper] of ['A4', 'B5', 'Letter', 'B4', 'A3'].entries()) {
        for (const [layoutIndex, layout] of ['drill', 'worksheet'].entries()) {
          await page.locator('#PaperBox').selectOption({ index: paperIndex });
          await page.locator('#LayoutBox').selectOption({ index: layoutIndex });
          await page.locator('#PrintButton').click();
          const pages = Number(await made(page));
          const pdf = join(folder, `${paper}-${layout}.pdf`);
          writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
          const expectedPdf = join(folder, `${paper}-${layout}-command-line.pdf`);
          const run = commandLine(['--kind', 'all', '--count', '100', '--sets', '2', '--seed', '4711', '--answers', 'end',
            '--paper', paper, '--layout', layout, '--output', expectedPdf]);
          assert.equal(run.status, 0, run.err);
          assert.equal(kindsAnswered(expectedPdf).size, await page.locator('[id^=KindBox]').count(), 'every kind is asked');
          // The page's @page size is the paper that the command line prints on, to the point.
          const [browserSize, commandSize] = [pdf, expectedPdf].map((file) =>
            execFileSync('pdfinfo', [file]).toString().match(/Page size:\s+([\d.]+) x ([\d.]+) pts/).slice(1).map(Number));
          assert.ok(browserSize.every((points, at) => Math.abs(points - commandSize[at]) < 1),
            `${paper}: the page prints on ${browserSize.join(' x ')} pt, the command line on ${commandSize.join(' x ')} pt`);
          const { words, largest } = assertSamePlaces(pdf, expectedPdf, 0.05, `${paper}, ${layout}`);
          console.log(`  ${paper}, ${layout}: ${pages} pages, ${words} words where the command line puts them (at most ${largest.toFixed(3)} pt away)`);
        }
      }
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
    // Each message names its field in the maker window's words, not the
    // command line's option.
    const rows = [
      { field: 'CountBox', typed: 'abc', expected: '問題数は 1〜100 の整数にしてください。' },
      { field: 'CountBox', typed: '101', expected: '問題数は 1〜100 の整数にしてください。' },
      { field: 'SetsBox', typed: '0', expected: 'セット数は 1〜100 の整数にしてください。' },
      { field: 'SeedEdit', typed: '4294967296', expected: 'シードは 0〜4294967295 の整数にしてください。' },
      { field: 'SeedEdit', typed: '-1', expected: 'シードは 0〜4294967295 の整数にしてください。' },
      { field: 'OnlySetsEdit', typed: '2-3', expected: 'セットは 1〜1 の番号を、3,7-9 のように書いてください。' },
    ];
    for (const { field, typed, expected } of rows) {
      await page.locator(`#${field}`).fill(typed);
      await page.locator('#PrintButton').click();
      assert.equal(await made(page), 'refused');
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
    console.log(`  ${rows.length} refused values, each with its field's message; no kind: its message`);
    assert.deepEqual(errors, [], 'no console error');
    await context.close();
  },

  // axe-core's rules of WCAG 2.2 AA as the page opens, with every field
  // refused, and with a set made, on a Chromebook, an iPad and a phone.
  async accessibility(browser, url) {
    for (const [device, options] of AUDIT_DEVICES) {
      const { context, page, errors } = await makerPage(browser, url, options);
      const broken = [];
      const check = async (state) => { for (const violation of await axeViolations(page)) broken.push(`${state}: ${violation}`); };
      // The fields filled in and 印刷… pressed from the page's script: at a
      // phone's size the form is wider than the screen, where clicks miss.
      const make = async (count, sets, onlySets, seed, kind) => {
        for (const [id, typed] of [['CountBox', count], ['SetsBox', sets], ['OnlySetsEdit', onlySets], ['SeedEdit', seed]]) {
          await page.locator(`#${id}`).fill(typed);
        }
        await page.locator('#KindBox0').setChecked(kind);
        await page.locator('#PrintButton').evaluate((button) => button.click());
        return made(page);
      };
      await check('opened');
      assert.equal(await make('0', 'x', '9', '-1', false), 'refused');
      await check('refused');
      assert.equal(await make('10', '2', '', '7', true), '4');
      await check('made');
      assert.deepEqual(broken, [], `axe on ${device}`);
      console.log(`  axe on ${device}: no violation`);
      assert.deepEqual(errors, []);
      await context.close();
    }
  },

  // What a teacher types with the input method on, and blanks: full-width
  // digits are the same numbers, and このセットだけ with blanks only makes
  // every set, as the maker's window does. The page is the only <main>.
  async 'typed-fields'(browser, url, _server, folder = mkdtempSync(join(tmpdir(), 'soratoko-fields-'))) {
    const { context, page, errors } = await makerPage(browser, url);
    assert.equal(await page.locator('main').count(), 1, 'one main landmark');
    await page.locator('#CountBox').fill('１２');
    await page.locator('#SetsBox').fill('\u3000３ ');
    await page.locator('#OnlySetsEdit').fill('  \u3000 ');
    await page.locator('#SeedEdit').fill('４７１１');
    await page.locator('#PrintButton').click();
    assert.equal(await made(page), '12', 'three sets of two question pages and two answer pages');
    const pdf = join(folder, 'page.pdf');
    writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true }));
    samePages(pdf, ['--count', '12', '--sets', '3', '--seed', '4711'], folder);
    assert.equal(await page.locator('#SeedEdit').inputValue(), '４７１１', 'the field keeps what was typed');
    console.log('  "１２" questions, "\u3000３ " sets, blanks in このセットだけ and seed "４７１１": the command line\'s sheets of 12, 3 and 4711');
    assert.deepEqual(errors, []);
    await context.close();
    rmSync(folder, { recursive: true, force: true });
  },

  // The teacher's last choices come back with the page, as the maker's
  // window keeps them; the seed and the sets of one pupil do not.
  async remembered(browser, url) {
    const { context, page, errors } = await makerPage(browser, url);
    await page.locator('#GradeBox4').check();
    await page.locator('#KindBox0').uncheck();
    await page.locator('#CountBox').fill('24');
    await page.locator('#SetsBox').fill('30');
    await page.locator('#WholeBox').check();
    await page.locator('#PaperBox').selectOption({ index: 1 });
    await page.locator('#AnswersBox').selectOption({ index: 2 });
    await page.locator('#LayoutBox').selectOption({ index: 1 });
    await page.locator('#SeedEdit').fill('77');
    await page.locator('#OnlySetsEdit').fill('5');
    const chosen = () => page.evaluate(() => ({
      kinds: [...document.querySelectorAll('[id^=KindBox]:checked')].map((box) => box.dataset.kind).sort(),
      fields: ['CountBox', 'SetsBox', 'SeedEdit', 'OnlySetsEdit'].map((id) => document.getElementById(id).value),
      whole: document.getElementById('WholeBox').checked,
      lists: ['PaperBox', 'AnswersBox', 'LayoutBox', 'NumbersBox'].map((id) => document.getElementById(id).selectedIndex),
    }));
    const before = await chosen();
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const after = await chosen();
    assert.deepEqual(after, { ...before, fields: ['24', '30', '', ''] }, 'the options come back; the seed and the sets do not');
    assert.deepEqual(after.kinds, kindsOfYear(4).sort());
    assert.equal(after.lists[3], 3, "year 4's box chose its numbers, and they are kept");
    const kept = await page.evaluate(() => Object.keys(localStorage));
    assert.deepEqual(kept, ['soratoko-maker-choices'], 'nothing else is kept');
    console.log(`  after a reload: ${after.kinds.length} kinds, ${after.fields[0]} questions, ${after.fields[1]} sets, B5, no answer sheets, worksheet`);
    assert.deepEqual(errors, []);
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
    // The sets to make again are the same sheets: the drawn seed stays. Then
    // another option: it gives way to a new one.
    await page.locator('#OnlySetsEdit').pressSequentially('2');
    assert.equal(await page.locator('#SeedEdit').inputValue(), seed, 'このセットだけ keeps the drawn seed');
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
