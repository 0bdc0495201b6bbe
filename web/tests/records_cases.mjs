// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's cases that every browser runs the same, by keyboard:
// each case is given a driver with run(body, ...args) (a script body run in
// the page, its promise awaited), press(key) (Tab, Shift+Tab, Enter, Space,
// Escape), type(text), value(id) (a drill page control's text), open() (the
// records page, loaded afresh and ready), openDrill() (the drill page so),
// saveFrom(key) (the file a press of the key saves, as { name, bytes }),
// screenshot(selector) (a PNG of the element) and site (the site's folder).
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { loadRecordsModule } from '../../tests/records/records_module.mjs';
import { calcSheet, csvCells } from './calc_sheet.mjs';
import { assertCardInk } from './card_ink.mjs';
import { checkRecords, RecordedQuiz, recordsKept } from './records_quiz.mjs';

const validStatement = createRequire(import.meta.url)('@learninglocker/xapi-validation').default;
const END_OF_TIME = 8.64e15;
import { CONTROLS, FOCUSED, KEEP_RECORDS, KEPT_PUPIL, NOTICES, OPEN_BOX, RECORD_COUNT, TABLE, quizRecords } from './records_probe.mjs';

// 2026-12-30 and 31 in Japan, 09:00.
const DAY1 = Date.UTC(2026, 11, 30, 0, 0);
const DAY2 = Date.UTC(2026, 11, 31, 0, 0);

// Two quizzes of ｍｍ←→ｃｍ and one of ｃｍ←→ｍ: a few answers wrong at first.
export const SOME_RECORDS = [
  ...quizRecords({ quiz: '8f14e45f-ceea-4d7a-9b1e-0a1c2d3e4f50', kind: 'mm-cm', time: DAY1, questions: [
    { question: '  3cm', answer: '30', value: 30, unit: 'mm', typed: ['300', '30'] },
    { question: '  5cm', answer: '50', value: 50, unit: 'mm', typed: ['50'] },
  ] }),
  ...quizRecords({ quiz: '1679091c-5a88-4faf-8fb5-1b2c3d4e5f60', kind: 'cm-m', time: DAY1 + 3600000, questions: [
    { question: '  2m', answer: '200', value: 200, unit: 'cm', typed: ['20', '200'] },
  ] }),
  ...quizRecords({ quiz: 'c9f0f895-fb98-4b91-99f5-1c2d3e4f5a70', kind: 'mm-cm', time: DAY2, questions: [
    { question: '  3cm', answer: '30', value: 30, unit: 'mm', typed: ['3', '30'] },
    { question: '  7cm', answer: '70', value: 70, unit: 'mm', typed: ['70'] },
  ] }),
];

const LABELS = { 'mm-cm': 'ｍｍ←→ｃｍ', 'cm-m': 'ｃｍ←→ｍ', 'mm-m': 'ｍｍ←→ｍ', 'm-km': 'ｍ←→ｋｍ', 'g-kg': 'ｇ←→ｋｇ' };

// The figures as the page should show them, worked out here from the
// answers given. A question is one of a quiz's numbers that was answered
// or revealed; it is right at the first try when its first answer was right,
// and got wrong otherwise, a reveal included. Per day (newest first, by the
// records' own zone, a question on the day of its first answer): the kinds,
// the questions, the share right at the first try (in whole percent, cut
// down) and the scores of the quizzes that ended, in turn; per kind the
// quizzes, questions, share, the day last played (by this machine's
// clock, as the browser's) and the trend: the share of its latest ten
// questions against the ten before, 20 points apart or more, none below 20
// questions; the questions got wrong (by kind and text), most often first,
// of as many the fewer asked, then by kind and text, ten at most.
export function expectedFigures(records) {
  const percent = (part, whole) => `${Math.floor((100 * part) / whole)}％`;
  const order = Object.keys(LABELS);
  const byKind = (a, b) => order.indexOf(a) - order.indexOf(b);
  const dayOf = (record) => new Date(record.time + record.zone * 60000).toISOString().slice(0, 10);
  const withoutBlanks = (text) => String(text).replace(/^ +/, '');
  const questions = new Map();
  const quizzesOfKind = new Map();
  const lastPlayed = new Map();
  const ends = [];
  const inTurn = (a, b) => a.time - b.time || (a.quiz < b.quiz ? -1 : a.quiz > b.quiz ? 1 : 0) || a.step - b.step;
  for (const record of records.filter((r) => r.v === 1).sort(inTurn)) {
    quizzesOfKind.set(record.kind, (quizzesOfKind.get(record.kind) ?? new Set()).add(record.quiz));
    lastPlayed.set(record.kind, Math.max(lastPlayed.get(record.kind) ?? 0, record.time));
    if (record.type === 'end') ends.push(record);
    if (record.type !== 'answer' && record.type !== 'reveal') continue;
    const key = `${record.quiz}/${record.number}`;
    if (!questions.has(key)) {
      questions.set(key, { kind: record.kind, day: dayOf(record), text: withoutBlanks(record.question),
        answer: `${withoutBlanks(record.answer)}${record.unit}`,
        right: record.type === 'answer' && record.right && record.first });
    }
  }
  const days = new Map();
  const dayNamed = (day) => days.get(day) ?? days.set(day, { kinds: new Set(), questions: 0, first: 0, scores: [] }).get(day);
  for (const question of questions.values()) {
    const day = dayNamed(question.day);
    day.kinds.add(question.kind);
    day.questions += 1;
    if (question.right) day.first += 1;
  }
  for (const end of ends) {
    const day = dayNamed(dayOf(end));
    day.kinds.add(end.kind);
    day.scores.push(end.rate);
  }
  const missed = new Map();
  for (const question of questions.values()) {
    const key = `${question.kind} ${question.text}`;
    const group = missed.get(key) ?? missed.set(key, { ...question, wrong: 0, asked: 0 }).get(key);
    group.asked += 1;
    if (!question.right) group.wrong += 1;
  }
  const shownDay = (day) => `${Number(day.slice(5, 7))}月${Number(day.slice(8, 10))}日`;
  return {
    days: [...days].sort((a, b) => (a[0] < b[0] ? 1 : -1)).map(([day, d]) => [shownDay(day),
      [...d.kinds].sort(byKind).map((kind) => LABELS[kind]).join('、'), String(d.questions), percent(d.first, d.questions),
      d.scores.join('、')]),
    kinds: [...quizzesOfKind].sort((a, b) => byKind(a[0], b[0])).map(([kind, quizzes]) => {
      const asked = [...questions.values()].filter((question) => question.kind === kind);
      const last = new Date(lastPlayed.get(kind));
      const share = (ten) => Math.floor((100 * ten.filter((q) => q.right).length) / 10);
      const change = asked.length < 20 ? undefined : share(asked.slice(-10)) - share(asked.slice(-20, -10));
      const trend = change === undefined ? 'まだわからない' : change >= 20 ? '上がっている' : change <= -20 ? '下がっている' : 'かわらない';
      return [LABELS[kind], `${quizzes.size}回`, String(asked.length), percent(asked.filter((q) => q.right).length, asked.length),
        `${last.getMonth() + 1}月${last.getDate()}日`, trend];
    }),
    missed: [...missed.values()].filter((group) => group.wrong > 0)
      .sort((a, b) => b.wrong - a.wrong || a.asked - b.asked || byKind(a.kind, b.kind) || (a.text < b.text ? -1 : a.text > b.text ? 1 : 0))
      .slice(0, 10).map((group) => [group.text, LABELS[group.kind], group.answer, `${group.wrong}回`]),
  };
}

// Tab until the element with this id has the focus.
async function tabTo(driver, id, key = 'Tab') {
  for (let presses = 0; presses < 60; ++presses) {
    if ((await driver.run(FOCUSED)) === id) return;
    await driver.press(key);
  }
  throw new Error(`${id} is not reached by ${key}`);
}

// Presses the open box's button with this caption by Tab and Enter.
async function pressInBox(driver, caption) {
  for (let presses = 0; presses < 10; ++presses) {
    if ((await driver.run(FOCUSED)) === caption) {
      await driver.press('Enter');
      return;
    }
    await driver.press('Tab');
  }
  throw new Error(`no button ${caption} in the box`);
}

async function withRecords(driver, records) {
  await driver.open();
  assert.equal(await driver.run(KEEP_RECORDS, records), records.length);
  await driver.open();
}

// The page's tables against the figures worked out from the records.
export async function assertFigures(driver, records) {
  const expected = expectedFigures(records);
  const days = await driver.run(TABLE, 'DaysTable');
  assert.deepEqual(days, expected.days, 'the days: kinds, questions, first-try share and scores');
  const kinds = await driver.run(TABLE, 'KindsTable');
  assert.deepEqual(kinds, expected.kinds, 'each kind: quizzes, questions, first-try share, the day last played and the trend');
  const missed = await driver.run(TABLE, 'MissedTable');
  assert.deepEqual(missed, expected.missed, 'the questions got wrong, with their right answers');
  assert.ok(await driver.run("return document.querySelector('#Chart svg') !== null;"), 'the chart is shown');
}

// What the records module makes of these records for the pupil the page
// keeps, on the page's site.
async function moduleOf(driver, records, { name = '', group = '' } = {}) {
  const module = loadRecordsModule(join(driver.site, 'soratoko_records.wasm'));
  module.read(records);
  const { device } = await driver.run(KEPT_PUPIL);
  const homePage = await driver.run('return location.origin;');
  assert.equal(module.pupil(JSON.stringify({ name, group, homePage, device })), 0, 'the module takes the pupil');
  return module;
}

// The QR code on show, scrolled to as a pupil scrolls to it, read back by
// zbarimg; with its module size and whether it is drawn at whole pixels.
async function readQrCode(driver) {
  await driver.run("document.getElementById('QrCode').scrollIntoView();");
  await driver.waitFor("return document.getElementById('QrCodeImage') !== null;", 'the QR code is drawn');
  // Once drawn, the code is whole on the screen, and painted there: WebKit
  // takes an element's screenshot from the frame last painted.
  await driver.run("document.getElementById('QrCode').scrollIntoView();");
  await driver.run('return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true))));');
  const drawn = await driver.run(`const svg = document.getElementById('QrCodeImage');
    return { side: svg.viewBox.baseVal.width, modulePx: Number(svg.dataset.modulePx), width: svg.getBoundingClientRect().width };`);
  // The section rather than the <svg>: WebKit's screenshot of an <svg>
  // element is taken off its place.
  const text = execFileSync('zbarimg', ['--raw', '-q', 'png:-'], { input: await driver.screenshot('#QrCode'),
    stdio: ['pipe', 'pipe', 'ignore'] }).toString().replace(/\n$/, '');
  return { ...drawn, text };
}

export const RECORDS_CASES = {
  // 名前 and 組・番, typed by keyboard, are there again when the page opens anew.
  async pupil(driver) {
    await driver.open();
    await tabTo(driver, 'NameField');
    await driver.type('山田 花子');
    await tabTo(driver, 'GroupField');
    await driver.type('3年2組 15番');
    // The store writes as the pupil types, after each key.
    await driver.waitFor(`return (${KEPT_PUPIL.replace(/^return /, '').replace(/;$/, '')}).then((kept) => kept.group === '3年2組 15番');`,
      'the store keeps the fields');
    await driver.open();
    assert.deepEqual(await driver.run("return ['NameField', 'GroupField'].map((id) => document.getElementById(id).value);"),
      ['山田 花子', '3年2組 15番'], 'the fields keep what was typed');
  },

  // Deleting asks twice: Esc at the first, やめる at the second keep every
  // record; 消す twice deletes them all.
  async delete(driver) {
    await withRecords(driver, SOME_RECORDS);
    const ask = async () => {
      await tabTo(driver, 'DeleteButton');
      await driver.press('Enter');
      return driver.run(OPEN_BOX);
    };
    const first = await ask();
    assert.deepEqual(first && [first.title, first.text, first.buttons], ['きろくを全部消す', 'この端末のきろくを全部消しますか？',
      ['やめる', '消す']], 'the first question');
    assert.equal(await driver.run(FOCUSED), 'やめる', 'the box opens on the button that keeps the records');
    await driver.press('Escape');
    assert.equal(await driver.run(OPEN_BOX), null, 'Esc closes the box');
    assert.equal(await driver.run(RECORD_COUNT), SOME_RECORDS.length, 'Esc keeps the records');
    await ask();
    await pressInBox(driver, '消す');
    const second = await driver.run(OPEN_BOX);
    assert.deepEqual(second && second.text, '本当に消しますか？ 消したきろくは、もとにもどせません。', 'the second question');
    await pressInBox(driver, 'やめる');
    assert.equal(await driver.run(OPEN_BOX), null);
    assert.equal(await driver.run(RECORD_COUNT), SOME_RECORDS.length, 'やめる at the second question keeps the records');
    assert.equal(await driver.run(FOCUSED), 'DeleteButton', 'the focus goes back to the button');
    await ask();
    await pressInBox(driver, '消す');
    await pressInBox(driver, '消す');
    await driver.waitFor("return document.getElementById('RecordsStatus').textContent !== '';", 'the page says the records are gone');
    assert.equal(await driver.run("return document.getElementById('RecordsStatus').textContent;"), 'きろくを全部消しました。');
    assert.equal(await driver.run(RECORD_COUNT), 0, 'both answered 消す: no record is left');
    await driver.open();
    assert.equal(await driver.run(RECORD_COUNT), 0, 'and none comes back');
  },

  // A whole quiz played on the drill page by keyboard, beside the records of
  // other kinds and days: the records page's figures of them all against
  // the test's own from the answers it gave, with each step's quiz, time and
  // zone as kept.
  async figures(driver) {
    await withRecords(driver, SOME_RECORDS);
    await driver.openDrill();
    const quiz = await RecordedQuiz.begin(driver, 5);
    await quiz.wrong();
    await quiz.right();
    await quiz.right();
    await quiz.wrong();
    await quiz.wrong();
    await quiz.right();
    await quiz.reveal();
    await quiz.right();
    assert.equal(await driver.value('Edit6'), 'おしまいです。40点です。');
    const earlier = new Set(SOME_RECORDS.map((record) => record.quiz));
    const kept = (await recordsKept(driver, SOME_RECORDS.length + quiz.expected.length)).filter((r) => !earlier.has(r.quiz));
    checkRecords(kept, [quiz], await driver.run('return 0 - new Date().getTimezoneOffset();'));
    const played = quiz.expected.map((step, index) => ({ ...step, quiz: kept[index].quiz, time: kept[index].time,
      zone: kept[index].zone }));
    await driver.open();
    await assertFigures(driver, [...SOME_RECORDS, ...played]);
  },

  // A record of a newer version among ours: the page says so and keeps it.
  async newer(driver) {
    const newer = { ...SOME_RECORDS[0], v: 2, quiz: 'a87ff679-a2f3-4c71-9181-0a1b2c3d4e5f', hint: 'a field of version 2' };
    await withRecords(driver, [...SOME_RECORDS, newer]);
    const notices = Object.fromEntries(await driver.run(NOTICES));
    assert.equal(notices.NewerRecords, '新しいソラトコで作られたきろくが 1こあります。このページでは見られません。');
    assert.equal(notices.BrokenRecords, undefined, 'no record is called broken');
    assert.equal(await driver.run(RECORD_COUNT), SOME_RECORDS.length + 1, 'the newer record stays in the store');
    await assertFigures(driver, SOME_RECORDS);
  },

  // The drill page's きろく, focused as a screen reader's list of links
  // focuses it (it is out of the window's Tab stops) and followed by Enter,
  // opens the records page.
  async link(driver) {
    await driver.openDrill();
    await driver.run("document.getElementById('ToTheRecords').focus();");
    assert.equal(await driver.run(FOCUSED), 'ToTheRecords');
    await driver.press('Enter');
    await driver.waitFor("return location.pathname.endsWith('/records.html') && document.body.dataset.ready === 'true';",
      'the records page opens');
    assert.equal(await driver.run("return document.querySelector('h1').textContent;"), 'きろく');
  },

  // 先生に出す by keyboard, the period left at 「この前に出してから」. Neither
  // browser here has a share sheet (no navigator.canShare), so each file
  // gets a link of its own; the files as saved are what the records module
  // makes of the same records for the same pupil: every statement valid for
  // Learning Locker's xAPI validator, the CSV byte for byte, which
  // LibreOffice Calc opens with every cell as written and the counts and
  // seconds as numbers, and the card of its layout's size with ink exactly
  // where its texts stand. Once every file is saved the hand-in is kept, and
  // the next one starts from it.
  async 'hand-in'(driver) {
    await withRecords(driver, SOME_RECORDS);
    await tabTo(driver, 'GroupField');
    await driver.type('3年2組 15番');
    await tabTo(driver, 'NameField', 'Shift+Tab');
    await driver.type('山田 花子');
    assert.equal(await driver.run('return typeof navigator.canShare;'), 'undefined', 'no share sheet in this browser');
    await tabTo(driver, 'HandInButton');
    await driver.press('Enter');
    assert.equal((await driver.run(OPEN_BOX))?.id, 'HandInDialog');
    assert.equal(await driver.run(FOCUSED), 'HandInPeriod-sinceHandIn', 'the box opens on the period since the last hand-in');
    assert.ok(await driver.run("return document.getElementById('HandInPeriod-sinceHandIn').checked;"));
    await tabTo(driver, 'HandInMake');
    await driver.press('Enter');
    await driver.waitFor("return document.querySelector('#HandInLinks a') !== null;", 'the files are made');
    assert.equal(await driver.run("return document.activeElement.closest('#HandInLinks') !== null;"), true,
      'the focus goes to the first file');
    const saved = {};
    for (let link = 0; link < 3; ++link) {
      const { name, bytes } = await driver.saveFrom('Enter');
      saved[name] = bytes;
      if (link < 2) await driver.press('Tab');
    }
    const day = await driver.run(`const now = new Date();
      return now.getFullYear() + '-' + String(now.getMonth() + 1).padStart(2, '0') + '-' + String(now.getDate()).padStart(2, '0');`);
    const stem = `soratoko-3年2組_15番-${day}`;
    assert.deepEqual(Object.keys(saved).sort(), [`${stem}.csv`, `${stem}.json`, `${stem}.png`], 'the files\' names');
    await driver.waitFor("return document.getElementById('HandInMessage').textContent === '先生に出しました。';",
      'the page says the records are handed in');
    const { lastHandIn } = await driver.run(KEPT_PUPIL);
    assert.equal(typeof lastHandIn, 'number', 'the hand-in is kept');

    const module = await moduleOf(driver, SOME_RECORDS, { name: '山田 花子', group: '3年2組 15番' });
    const statements = JSON.parse(saved[`${stem}.json`]);
    assert.deepEqual(statements, JSON.parse(module.text('records_statements', 0, END_OF_TIME)),
      'the statements of every record, for this pupil');
    assert.ok(statements.length > 0);
    for (const statement of statements) assert.deepEqual(validStatement(statement), [], `statement ${statement.id} is valid xAPI`);
    const csv = saved[`${stem}.csv`];
    assert.deepEqual(csv, Buffer.from(module.text('records_csv', 0, END_OF_TIME)), 'the CSV, byte for byte');
    assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the CSV starts with its BOM');
    const written = csvCells(csv.subarray(3).toString('utf8'));
    const sheet = calcSheet(csv);
    assert.deepEqual(sheet.texts, written, 'LibreOffice shows every cell as written');
    const columns = written[0];
    for (const [row, cells] of written.slice(1).entries()) {
      for (const header of ['番号', 'かかった秒数']) {
        const column = columns.indexOf(header);
        if (cells[column] !== '') assert.equal(sheet.types[row + 1][column], 'float', `${header} of row ${row + 2} is a number`);
      }
    }
    const texts = assertCardInk(saved[`${stem}.png`], JSON.parse(module.text('records_card', 0, END_OF_TIME)));
    console.log(`  ${statements.length} valid statements, ${written.length - 1} rows as LibreOffice reads them, the card's ${texts} texts where its layout puts them`);

    // The next hand-in starts where this one ended.
    await driver.press('Escape');
    assert.equal(await driver.run(OPEN_BOX), null, 'Esc closes the box');
    await driver.open();
    await tabTo(driver, 'HandInButton');
    await driver.press('Enter');
    await tabTo(driver, 'HandInMake');
    await driver.press('Enter');
    await driver.waitFor("return document.querySelector('#HandInLinks a') !== null;", 'the files are made again');
    const again = await driver.saveFrom('Enter');
    assert.deepEqual(JSON.parse(again.bytes), JSON.parse(module.text('records_statements', lastHandIn, END_OF_TIME)),
      'the second hand-in: since the first');
  },

  // The QR code, read back from the screen with zbarimg, is the summary of
  // the period shown, drawn with modules of at least 6 pixels, each a whole
  // number of pixels, and a quiet zone of four; a name typed in is in the
  // code at once.
  async 'qr-code'(driver) {
    await withRecords(driver, SOME_RECORDS);
    const first = await readQrCode(driver);
    assert.ok(first.modulePx >= 6, `modules of ${first.modulePx} pixels`);
    assert.equal(first.width, first.side * first.modulePx, 'drawn at whole pixels a module');
    assert.equal(first.text, (await moduleOf(driver, SOME_RECORDS)).text('records_summary', 0, END_OF_TIME),
      'the QR code reads as the summary');
    await tabTo(driver, 'NameField');
    await driver.type('山田 花子');
    const named = await readQrCode(driver);
    assert.equal(named.text, (await moduleOf(driver, SOME_RECORDS, { name: '山田 花子' })).text('records_summary', 0, END_OF_TIME),
      'the QR code reads as the summary with the name');
    console.log(`  ${first.side - 8} modules of ${first.modulePx} px read back: ${JSON.stringify(named.text.slice(0, 60))}…`);
  },

  // Tab goes to every control of the page in turn, each named for a screen reader.
  async keyboard(driver) {
    await withRecords(driver, SOME_RECORDS);
    const controls = (await driver.run(CONTROLS)).filter((control) => control.tag !== 'a' || control.id);
    for (const control of controls) assert.ok(control.name, `${control.id || control.tag} has a name`);
    const reached = [];
    await driver.run('document.activeElement && document.activeElement.blur(); window.scrollTo(0, 0);');
    for (let presses = 0; presses < controls.length + 5; ++presses) {
      await driver.press('Tab');
      const id = await driver.run('return document.activeElement ? document.activeElement.id : null;');
      if (id && !reached.includes(id)) reached.push(id);
    }
    assert.deepEqual(reached.filter((id) => controls.some((control) => control.id === id)), controls.map((control) => control.id),
      'Tab reaches every control in the order they stand');
  },
};
