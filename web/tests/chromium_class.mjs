// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class page in Debian's Chromium:
//   node chromium_class.mjs SITE [CASE...]
// Thirty pupils' hand-ins made by the drill page and the records page
// themselves (class_pupils.mjs) are added at once and again in parts; the
// class table, the most-missed questions and the sorts of mistake against
// the test's own working; the table sorted by keyboard; the CSV as
// LibreOffice reads it; the class report and the mistake sheets on paper,
// read back with pdftotext; the classes kept and erased; files that are no
// hand-in refused by name while the others are taken.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { loadRecordsModule } from '../../tests/records/records_module.mjs';
import { calcSheet } from './calc_sheet.mjs';
import { allowOrigin, openPage, runCases } from './chromium_session.mjs';
import { expectedClass, KIND_NAMES, playAndHandIn } from './class_pupils.mjs';
import { startStore } from './learning_record_store.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import { KIND_LABELS, KINDS, movePoint } from './keyboard_quiz.mjs';
import { writeQrVideo } from './qr_video.mjs';
import { quizRecords } from './records_probe.mjs';

const [site, ...chosen] = process.argv.slice(2);
const PUPILS = 30;

// Two pupils' QR codes as their records pages make them, and another app's,
// as a video for Chromium's fake camera.
const work = mkdtempSync(join(tmpdir(), 'soratoko-class-codes-'));
process.on('exit', () => rmSync(work, { recursive: true, force: true }));
const CODE_PUPILS = [
  { name: '山田 花子', group: '3年2組 15番', kind: 'mm-cm', typed: [['20'], ['300', '30'], ['40']] },
  { name: '佐藤 太郎', group: '3年2組 8番', kind: 'cm-m', typed: [['20'], ['30']] },
];
const codes = CODE_PUPILS.map(({ name, group, kind, typed }, n) => {
  const module = loadRecordsModule(join(site, 'soratoko_records.wasm'));
  module.read(quizRecords({ quiz: `8f14e45f-ceea-4d7a-9b1e-0a1c2d3e4f5${n}`, kind, time: Date.UTC(2026, 11, 1, n),
    questions: typed.map((answers, index) => ({ question: `  ${index + 2}cm`, answer: `${(index + 2) * 10}`,
      value: (index + 2) * 10, unit: 'mm', typed: answers })) }));
  module.pupil(JSON.stringify({ name, group, homePage: 'https://school.example', device: '' }));
  return module.text('records_summary', -Infinity, Infinity);
});
const video = join(work, 'codes.y4m');
writeQrVideo(video, [codes[0], 'https://example.com/menu?table=12', codes[1]]);
const CAMERA = ['--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${video}`,
  '--use-fake-ui-for-media-stream'];

// The pupils' hand-ins, made once for every case.
let made;
async function pupils(browser, url) {
  if (!made) {
    made = [];
    for (let index = 0; index < PUPILS; ++index) made.push(await playAndHandIn(browser, url, index));
    console.log(`  ${PUPILS} pupils played ${made.reduce((sum, p) => sum + p.answers.length, 0)} answers and handed them in`);
  }
  return made;
}

async function classPage(browser, url, options) {
  const opened = await openPage(browser, `${url}class.html`, options);
  await opened.page.evaluate(() => { window.print = () => { document.body.dataset.printed = document.body.dataset.print ?? ''; }; });
  return opened;
}

const asFile = ({ name, bytes }) => ({ name, mimeType: 'application/json', buffer: bytes });

// Adds the files by the file picker and waits for the class to be shown anew.
async function addFiles(page, files) {
  await page.evaluate(() => { document.getElementById('ClassStatus').textContent = ''; });
  await page.locator('#HandInFiles').setInputFiles(files);
  await page.waitForFunction(() => document.getElementById('ClassStatus').textContent !== '', undefined, { timeout: 120000 });
}

// The class table's rows as shown: group, name, kind (by its name), questions, rate.
function tableRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#PupilTable tbody tr')].map((row) => {
    const cells = [...row.children].map((cell) => cell.textContent);
    return { group: cells[0], name: cells[1], kind: row.dataset.kind, questions: Number(cells[3]), rate: Number(cells[4].match(/\d+/)?.[0]) };
  }));
}

function assertTable(rows, pupils, what) {
  const { rows: expected } = expectedClass(pupils);
  assert.equal(rows.length, expected.size, `${what}: a row for each pupil and kind played`);
  for (const row of rows) {
    const own = expected.get(`${row.group}|${row.kind}`);
    assert.ok(own, `${what}: ${row.group} played ${row.kind}`);
    assert.deepEqual({ name: row.name, questions: row.questions, rate: row.rate },
      { name: own.name, questions: own.questions, rate: own.rate }, `${what}: ${row.group} ${row.kind}`);
  }
}

const pdfText = (pdf) => execFileSync('pdftotext', ['-layout', pdf, '-'], { maxBuffer: 1 << 28 }).toString();

const cases = {
  // Thirty hand-ins at once; the table, the most-missed questions and the
  // sorts of mistake as the test works them out.
  async 'class-of-thirty'(browser, url) {
    const all = await pupils(browser, url);
    const { context, page, errors } = await classPage(browser, url);
    await addFiles(page, all.map(({ file }) => asFile(file)));
    assert.equal(await page.locator('#Refusals li').count(), 0, 'every hand-in is taken');
    assert.equal(await page.evaluate(() => document.body.dataset.pupils), String(PUPILS));
    assertTable(await tableRows(page), all, 'at once');

    const { missed } = expectedClass(all);
    const shownMissed = await page.evaluate(() => [...document.querySelectorAll('#ClassMistakesTable tbody tr')].map((row) =>
      [...row.children].map((cell) => cell.textContent)));
    assert.ok(shownMissed.length > 0, 'the most-missed questions are shown');
    const keyOf = (question, label) => `${KIND_NAMES[KIND_LABELS.indexOf(label)]}|${question.replace(/\s+/g, '')}`;
    for (const [question, label, ...counts] of shownMissed) {
      const own = missed.get(keyOf(question, label));
      assert.ok(own, `"${question}" (${label}) was got wrong`);
      assert.deepEqual(counts.map(Number), [own.powerOfTen, own.wrongWay, own.slip, own.other], `the sorts of mistake of "${question}"`);
    }
    const wrongTimes = await page.evaluate(() => [...document.querySelectorAll('#ClassMissedTable tbody tr')].map((row) =>
      [row.children[0].textContent, row.children[1].textContent, Number(row.children[3].textContent.replace(/\D/g, ''))]));
    const shownQuestions = new Set(wrongTimes.map(([question, label]) => keyOf(question, label)));
    const leastShown = Math.min(...wrongTimes.map(([, , times]) => times));
    for (const [question, label, times] of wrongTimes) assert.equal(times, missed.get(keyOf(question, label)).wrong, `"${question}" wrong so often`);
    for (const [key, { wrong }] of missed) {
      if (!shownQuestions.has(key)) assert.ok(wrong <= leastShown, `${key} (${wrong} times) is among the most missed`);
    }
    console.log(`  ${PUPILS} pupils, ${(await tableRows(page)).length} rows; ${wrongTimes.length} most-missed questions with their sorts`);

    // Sorted by keyboard: the rate, highest first after a second press.
    await page.locator('#Sort-rate').focus();
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'Sort-rate', 'the focus stays on the column\'s button');
    assert.equal(await page.locator('#Sort-rate').evaluate((b) => b.parentElement.getAttribute('aria-sort')), 'descending');
    const rates = (await tableRows(page)).map((row) => row.rate);
    assert.deepEqual(rates, [...rates].sort((a, b) => b - a), 'highest rate first');

    // One pupil's detail, as the pupil's records page has it.
    await page.locator('#PupilBox').selectOption({ index: 4 });
    const kinds = await page.locator('#PupilKindsTable tbody tr').count();
    assert.equal(kinds, new Set(all[4].answers.map((answer) => answer.kind)).size, 'the pupil\'s kinds');
    assert.equal(await page.locator('#PupilChart svg').count(), 1, 'the pupil\'s chart');

    // The CSV, as LibreOffice Calc opens it.
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#CsvButton').click()]);
    const csv = await download.createReadStream().then(async (stream) => Buffer.concat(await stream.toArray()));
    assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'UTF-8 with its byte order mark');
    const sheet = calcSheet(csv);
    const { rows: expected } = expectedClass(all);
    assert.equal(sheet.texts.length, expected.size + 1, 'a heading and a row for each pupil and kind');
    assert.deepEqual(sheet.texts[0], ['組・番', '名前', '種類', '問題数', '一回目で正解', '正解率(%)', '最後に解いた日']);
    for (const [at, cells] of sheet.texts.slice(1).entries()) {
      const own = expected.get(`${cells[0]}|${KIND_NAMES[KIND_LABELS.indexOf(cells[2])]}`);
      assert.ok(own, `a row of ${cells[0]}, ${cells[2]}`);
      assert.deepEqual(cells.slice(1, 6), [own.name, cells[2], String(own.questions), String(own.right), String(own.rate)],
        `the CSV's row of ${cells[0]}, ${cells[2]}`);
      assert.deepEqual(sheet.types[at + 1].slice(3, 6), ['float', 'float', 'float'], 'the counts are numbers to Calc');
    }
    console.log(`  CSV: ${sheet.texts.length - 1} rows in LibreOffice Calc, the counts as numbers`);

    // The class report on paper: the table and the most-missed questions.
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-class-'));
    try {
      await page.locator('#ReportButton').click();
      assert.equal(await page.evaluate(() => document.body.dataset.printed), 'report');
      const report = join(folder, 'report.pdf');
      writeFileSync(report, await page.pdf({ preferCSSPageSize: true }));
      const text = pdfText(report);
      for (const pupil of all) assert.ok(text.includes(pupil.name), `${pupil.name} in the report`);
      assert.ok(text.includes('クラスでまちがいの多い問題'), 'the most-missed questions in the report');
      assert.ok(!text.includes('ファイルを選ぶ'), 'no controls on paper');

      // Each chosen pupil's sheet: the pupil's own wrong questions first,
      // then new ones of the same kinds, and every answer right.
      await page.evaluate(() => { delete document.body.dataset.print; });
      await page.locator('#SheetPupilsAll').uncheck();
      for (const index of [2, 7, 11]) await page.getByLabel(`${all[index].group} ${all[index].name}`, { exact: true }).check();
      await page.locator('#SheetCount').fill('12');
      await page.locator('#SheetSeed').fill('4711');
      await page.locator('#SheetsButton').click();
      await page.waitForFunction(() => document.body.dataset.printed === 'sheets');
      const sheets = join(folder, 'sheets.pdf');
      writeFileSync(sheets, await page.pdf({ preferCSSPageSize: true }));
      const pages = pdfText(sheets).split('\f').filter((p) => p.trim());
      assert.ok(pages.length >= 3, `a sheet and its answers for each of three pupils: ${pages.length} pages`);
      for (const index of [2, 7, 11]) {
        const pupil = all[index];
        const own = pages.filter((p) => p.includes(pupil.name));
        assert.ok(own.length > 0, `${pupil.name}'s sheet bears the name`);
        const wrong = [...new Set(pupil.answers.filter((answer) => !answer.right).map((answer) => answer.question.replace(/\s+/g, '')))];
        const sheetText = own.join('\n').replace(/[ \t]+/g, '');
        for (const question of wrong) {
          const number = question.match(/^[\d.]+/)[0];
          assert.ok(sheetText.includes(number), `${pupil.name}'s sheet asks ${question} again`);
        }
        // Every answer row is an exact conversion of one of the pupil's kinds.
        const kinds = new Set(pupil.answers.map((answer) => KIND_NAMES.indexOf(answer.kind)));
        let checked = 0;
        const answerPages = own.filter((p) => p.includes('こたえ')).join('\n');
        for (const [, number, unit, answer, answerUnit] of answerPages.matchAll(/^\s*(?:\(\s*\d+\)\s+)?([\d.]+)(\S*)\s+=\s+([\d.]+)\s+(\S+)\s*$/gm)) {
          const kind = [...kinds].find((k) => (KINDS[k][0] === unit && KINDS[k][1] === answerUnit) || (KINDS[k][1] === unit && KINDS[k][0] === answerUnit));
          assert.ok(kind !== undefined, `${number}${unit} = ${answer}${answerUnit} is of ${pupil.name}'s kinds`);
          const places = KINDS[kind][2];
          assert.equal(Number(movePoint(number, unit === KINDS[kind][0] ? -places : places)), Number(answer), `${number}${unit} = ${answer}${answerUnit}`);
          checked += 1;
        }
        assert.ok(checked >= 12, `${pupil.name}'s answer key: ${checked} rows checked`);
      }
      console.log(`  the report and three pupils' sheets (${pages.length} pages) read back with pdftotext`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    assert.deepEqual(errors, []);
    await context.close();
  },

  // The same hand-ins in two parts that overlap, into a class of their own:
  // every answer counted once. The classes are kept on the device, each
  // erasable.
  async 'in-parts'(browser, url) {
    const all = await pupils(browser, url);
    const { context, page, errors } = await classPage(browser, url);
    await page.locator('#NewClassName').fill('3年2組 in parts');
    await page.locator('#MakeClass').click();
    await page.waitForFunction(() => document.querySelector('#ClassBox option:checked')?.textContent === '3年2組 in parts'
      && document.body.dataset.pupils === '0');
    await addFiles(page, all.slice(0, 18).map(({ file }) => asFile(file)));
    await addFiles(page, all.slice(10).map(({ file }) => asFile(file)));
    const refusedInParts = await page.locator('#Refusals li').allTextContents();
    assert.deepEqual(refusedInParts, [], 'nothing is refused');
    assert.equal(await page.evaluate(() => document.body.dataset.pupils), '30', await page.locator('#ClassStatus').textContent());
    assertTable(await tableRows(page), all, 'in parts');
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.locator('#ClassBox').selectOption({ label: '3年2組 in parts' });
    await page.waitForFunction(() => document.body.dataset.pupils === '30');
    assertTable(await tableRows(page), all, 'after a reload');
    page.on('dialog', () => {});
    await page.locator('#EraseClass').click();
    for (let box = 0; box < 2; ++box) {
      await page.locator('dialog[open] button', { hasText: '消す' }).last().click();
    }
    await page.waitForFunction(() => document.getElementById('ClassStatus').textContent === 'クラスを消しました。');
    const names = await page.locator('#ClassBox option').allTextContents();
    assert.ok(!names.includes('3年2組 in parts'), 'the class is gone');
    console.log('  two overlapping parts count every answer once; kept through a reload; erased');
    assert.deepEqual(errors, []);
    await context.close();
  },

  // Files that are no hand-in are refused by name; the others are taken.
  async 'bad-files'(browser, url) {
    const all = await pupils(browser, url);
    const { context, page, errors } = await classPage(browser, url);
    const good = all[0].file;
    // Chosen as files of a folder, as a teacher chooses them.
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-bad-'));
    const files = Object.entries({
      'settings.json': Buffer.from('{"theme":"dark","volume":3}'),
      'seiseki.csv': Buffer.from('\ufeff名前,点数\r\n山田,80\r\n'),
      'kireta.json': good.bytes.subarray(0, Math.floor(good.bytes.length / 2)),
      // 50 MB of a statement's start, again and again: no hand-in of ours.
      'ookii.json': Buffer.concat([Buffer.from('['), Buffer.alloc(50 * 1024 * 1024, '{"id":1},')]),
      [good.name]: good.bytes,
    }).map(([name, bytes]) => {
      writeFileSync(join(folder, name), bytes);
      return join(folder, name);
    });
    try {
      await addFiles(page, files);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    const refused = await page.locator('#Refusals li').allTextContents();
    assert.equal(refused.length, 4, refused.join('\n'));
    for (const name of ['settings.json', 'seiseki.csv', 'kireta.json', 'ookii.json']) {
      assert.ok(refused.some((line) => line.startsWith(`${name}: `)), `${name} is named`);
    }
    assert.equal(await page.evaluate(() => document.body.dataset.pupils), '1', 'the good file is taken all the same');
    console.log(`  refused: ${refused.join(' / ')}`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // The pupils' QR codes before the camera: each pupil once in the table,
  // from the figures of the code, another app's code taken by no one.
  async camera(browser, url) {
    const { context, page, errors } = await classPage(browser, url);
    await page.getByRole('button', { name: 'カメラでQRコードを読む', exact: true }).click();
    await page.waitForFunction(() => document.body.dataset.pupils === '2', undefined, { timeout: 120000 });
    await page.getByRole('button', { name: 'カメラを止める', exact: true }).click();
    const rows = await tableRows(page);
    assert.deepEqual(rows.map(({ group, name, kind, questions, rate }) => [group, name, kind, questions, rate]), [
      ['3年2組 8番', '佐藤 太郎（QRコード）', 'cm-m', 2, 100],
      ['3年2組 15番', '山田 花子（QRコード）', 'mm-cm', 3, 66],
    ], 'the codes\' pupils, 8番 before 15番');
    assert.equal(await page.locator('#Refusals li').count(), 0);
    assert.deepEqual(errors, []);
    console.log(`  two pupils' codes taken from the camera, another app's left: ${rows.length} rows`);
    await context.close();
  },

  // The class's statements sent from the class page to Learning Locker's
  // statements service: each handed-in statement arrives once, and a second
  // send adds nothing.
  async 'to-the-store'(browser, url) {
    const all = await pupils(browser, url);
    const store = await startStore({ key: 'sensei', secret: 'himitsu-2026' });
    allowOrigin(store.origin);
    try {
      const { context, page, errors } = await classPage(browser, url);
      const chosen = all.slice(0, 8);
      await addFiles(page, chosen.map(({ file }) => asFile(file)));
      const handedIn = chosen.flatMap(({ file }) => JSON.parse(file.bytes.toString('utf8')).map((statement) => statement.id));
      await page.getByRole('textbox', { name: 'LRSのアドレス（xAPIのエンドポイント）', exact: true }).fill(store.endpoint);
      await page.getByRole('textbox', { name: 'キー', exact: true }).fill('sensei');
      await page.getByLabel('シークレット', { exact: true }).fill('himitsu-2026');
      const send = async () => {
        const ended = Number(await page.evaluate(() => document.getElementById('Lrs').dataset.sends ?? '0')) + 1;
        await page.getByRole('button', { name: 'クラスのステートメントをLRSに送る', exact: true }).click();
        await page.waitForFunction((n) => document.getElementById('Lrs').dataset.sends === String(n), ended, { timeout: 120000 });
      };
      await send();
      const held = (await store.all()).map((statement) => statement.id);
      assert.deepEqual([...held].sort(), [...handedIn].sort(), 'every statement handed in, once');
      await send();
      assert.equal((await store.all()).length, handedIn.length, 'a second send adds nothing');
      const kept = await page.evaluate(() => JSON.stringify(localStorage) + document.cookie);
      assert.ok(!kept.includes('himitsu'), 'the secret is kept nowhere');
      console.log(`  ${handedIn.length} statements of ${chosen.length} pupils in the store, once each`);
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      await store.stop();
    }
  },

  // axe-core on a Chromebook and an iPad, with a class shown.
  async accessibility(browser, url) {
    const all = await pupils(browser, url);
    for (const [device, options] of AUDIT_DEVICES) {
      const { context, page } = await classPage(browser, url, options);
      await addFiles(page, all.slice(0, 5).map(({ file }) => asFile(file)));
      assert.deepEqual(await axeViolations(page), [], `axe-core on ${device}`);
      const width = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
      assert.ok(width, `the page fits ${device}'s width`);
      await context.close();
    }
    console.log(`  axe-core: no violations on ${AUDIT_DEVICES.map(([device]) => device).join(', ')}`);
  },
};

await runCases(site, cases, chosen, { browserArgs: (name) => (name === 'camera' ? CAMERA : []) });
