// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page in WebKit, the engine of iPad's Safari (Debian's
// WebKitWebDriver with the MiniBrowser, on the display in DISPLAY):
//   node webkit_maker.mjs SITE SORATOKO_SHEETS
// A set of the year-2 kinds made by keyboard: every page carries its footer,
// and each answer page answers the very questions of its question page.
// Then a class set of every kind in both layouts on each paper, printed by
// WebKit itself (webkit_print.py): every word of every page stands where the
// maker's command line puts it. Needs pdftotext.
import { strict as assert } from 'node:assert';
import { execFile, execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../tools/serve_site.mjs';
import { assertSamePlaces, kindsAnswered } from './pdf_words.mjs';
import { startWebKit } from './webkit_session.mjs';

const PRINT = fileURLToPath(new URL('webkit_print.py', import.meta.url));

// What a teacher chooses on the page for the class set: every kind, two sets
// of 100, seed 4711, the answers at the end, then the paper and the layout.
const chooseClassSet = (paperIndex, layoutIndex) => `
  const all = document.getElementById('AllKindsBox');
  if (!all.checked) all.click();
  for (const [id, value] of [['CountBox', '100'], ['SetsBox', '2'], ['SeedEdit', '4711']]) {
    const field = document.getElementById(id);
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }
  for (const [id, index] of [['AnswersBox', 1], ['PaperBox', ${paperIndex}], ['LayoutBox', ${layoutIndex}]]) {
    const box = document.getElementById(id);
    box.selectedIndex = index;
    box.dispatchEvent(new Event('change', { bubbles: true }));
  }
  document.getElementById('PrintButton').click();`;

// Each sheet's lines: its texts grouped by their baseline, left to right.
const SHEET_LINES = `
  return [...document.querySelectorAll('#sheets .sheet')].map((sheet) => {
    const lines = new Map();
    for (const text of sheet.querySelectorAll('text')) {
      const y = Number(text.getAttribute('y'));
      if (!lines.has(y)) lines.set(y, []);
      // A text's first character stands at the first of its places.
      lines.get(y).push([parseFloat(text.getAttribute('x')), text.textContent]);
    }
    return [...lines.keys()].sort((a, b) => a - b).map((y) =>
      lines.get(y).sort((a, b) => a[0] - b[0]).map(([, t]) => t.trim()).join(' ').replace(/[ \\t]+/g, ' '));
  });`;

const [site, sheetsProgram] = process.argv.slice(2);
const server = await serveSite(site);
let failed = false;
let webkit;
try {
  webkit = await startWebKit();
  const { run, press, type } = webkit;
  const focused = () => run('return document.activeElement && document.activeElement.id;');
  const tabTo = async (id, key = 'Tab') => {
    for (let presses = 0; (await focused()) !== id; ++presses) {
      assert.ok(presses < 60, `${id} is reached by ${key}`);
      await press(key);
    }
  };
  await webkit.open(`http://127.0.0.1:${server.address().port}/maker.html`);
  await webkit.waitFor('return document.body.dataset.ready === "true";', 'the page becomes ready');
  console.log(`WebKit ${await run('return navigator.userAgent;')}`);
  await run('window.print = () => { document.body.dataset.printed = "true"; };');
  assert.equal(await focused(), 'GradeBox2', 'the focus starts at the first control');
  await press('Space'); // every kind of year 2, and its numbers
  for (const [id, text] of [['CountBox', '12'], ['SetsBox', '2'], ['SeedEdit', '4711']]) {
    await tabTo(id);
    await run('document.activeElement.select();');
    await type(text);
  }
  await tabTo('PrintButton');
  await press('Enter');
  await webkit.waitFor('return Number(document.body.dataset.made) > 0;', 'the pages are made');
  assert.equal(await run('return document.body.dataset.printed;'), 'true', 'the print dialog opened');
  const kinds = await run('return [...document.querySelectorAll("[id^=KindBox]:checked")].map((b) => b.dataset.kind);');
  assert.deepEqual(kinds, ['mm-cm', 'cm-m', 'mm-m', 'dl-l', 'ml-dl', 'ml-l']);
  const sheets = await run(SHEET_LINES);
  // 12 questions: two pages of ten, each followed by its answers, for each set.
  assert.equal(sheets.length, 8);
  let rows = 0;
  for (const [n, lines] of sheets.entries()) {
    const set = Math.floor(n / 4) + 1;
    const answer = n % 2 === 1;
    assert.equal(lines.find((l) => l.includes('セット')), `${answer ? 'こたえ\u3000' : ''}セット ${set}/2\u3000シード 4711`, `page ${n + 1}'s footer`);
    if (!answer) continue;
    // Year 2's numbers: a mixed answer is asked in two units ("L dL") and
    // answered with them (3L6dL).
    const questions = sheets[n - 1].map((l) => l.match(/^(\S+)\((\S+(?:\s+\S+)?)\) =$/)).filter(Boolean)
      .map(([all, asked, unit]) => [all, asked, unit.replace(/\s+/g, ' ')]);
    const answers = lines.map((l) => l.match(/^(\S+) = (\S+)(?: (\S+(?:\s+\S+)?))?$/)).filter(Boolean)
      .map(([all, asked, answer, unit]) => [all, asked, answer,
        unit?.replace(/\s+/g, ' ') ?? answer.match(/^\d+(\D+)\d+(\D+)$/)?.slice(1).join(' ')]);
    assert.equal(lines.at(-1), '--kind mm-cm --kind cm-m --kind mm-m --kind dl-l --kind ml-dl --kind ml-l --numbers-of-grade 2 --count 12 --sets 2 --seed 4711',
      `page ${n + 1} says how to make the sheets again`);
    assert.equal(answers.length, questions.length, `page ${n + 1} answers each question of page ${n}`);
    assert.ok(answers.length === 10 || answers.length === 2, `page ${n + 1}: ${answers.length} rows`);
    for (const [row, [, asked, unit]] of questions.entries()) {
      assert.deepEqual([answers[row][1], answers[row][3]], [asked, unit], `page ${n + 1}, row ${row + 1}`);
      rows += 1;
    }
  }
  console.log(`  8 pages with their footers; ${rows} answers, each to its question, e.g. "${sheets[1].find((l) => l.includes(' = '))}"`);
  const kindCount = await run('return document.querySelectorAll("[id^=KindBox]").length;');
  await webkit.close();
  webkit = undefined;

  // WebKit's printing lays the document out on whole CSS pixels and scales
  // that onto the paper: A4's 793⅓ pixels are printed as 793, 0.04 % large,
  // up to 0.35 pt at the foot of the page (B5 and Letter are whole pixels).
  // The characters themselves stand where the page puts them.
  const folder = mkdtempSync(join(tmpdir(), 'soratoko-webkit-placed-'));
  try {
    for (const [paperIndex, paper] of ['A4', 'B5', 'Letter'].entries()) {
      for (const [layoutIndex, layout] of ['drill', 'worksheet'].entries()) {
        const expectedPdf = join(folder, `${paper}-${layout}-command-line.pdf`);
        const made = spawnSync(sheetsProgram, ['--kind', 'all', '--count', '100', '--sets', '2', '--seed', '4711',
          '--answers', 'end', '--paper', paper, '--layout', layout, '--output', expectedPdf],
        { env: { ...process.env, LANG: 'ja_JP.UTF-8', LC_ALL: 'ja_JP.UTF-8', QT_QPA_PLATFORM: 'offscreen' } });
        assert.equal(made.status, 0, made.stderr.toString());
        assert.equal(kindsAnswered(expectedPdf).size, kindCount, 'every kind is asked');
        const [, width, height] = execFileSync('pdfinfo', [expectedPdf]).toString().match(/Page size:\s+([\d.]+) x ([\d.]+) pts/);
        const pdf = join(folder, `${paper}-${layout}.pdf`);
        // Not spawnSync: this process serves the site meanwhile.
        const printed = await new Promise((resolve) => execFile('/usr/bin/python3', [PRINT,
          `http://127.0.0.1:${server.address().port}/maker.html`, pdf, width, height, chooseClassSet(paperIndex, layoutIndex)],
        { timeout: 180000 }, (error, _out, err) => resolve(error ? `${error.message} ${err}` : '')));
        assert.equal(printed, '', `WebKit printed the ${paper} ${layout} pages`);
        const { words, largest } = assertSamePlaces(pdf, expectedPdf, 0.5, `${paper}, ${layout}`);
        console.log(`  ${paper}, ${layout}: WebKit's PDF has ${words} words where the command line puts them (at most ${largest.toFixed(3)} pt away)`);
      }
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close();
  server.close();
}
process.exit(failed ? 1 : 0);
