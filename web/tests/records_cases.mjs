// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's cases that every browser runs the same, by keyboard:
// each case is given a driver with run(body, ...args) (a script body run in
// the page, its promise awaited), press(key) (Tab, Shift+Tab, Enter, Space,
// Escape), type(text) and open() (the records page, loaded afresh and ready).
import { strict as assert } from 'node:assert';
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
// answers given: per day (newest first, by the records' own zone) the kinds,
// the questions, the share right at the first try and the scores; per kind
// the quizzes, questions and first-try share; the questions got wrong, most
// often first, with their right answers.
export function expectedFigures(records) {
  const percent = (part, whole) => `${Math.round((100 * part) / whole)}％`;
  const dayOf = (record) => {
    const local = new Date(record.time + record.zone * 60000);
    return `${local.getUTCMonth() + 1}月${local.getUTCDate()}日`;
  };
  const days = new Map();
  const kinds = new Map();
  const wrong = new Map();
  const asked = new Set();
  for (const record of records.filter((r) => r.v === 1)) {
    const day = dayOf(record);
    if (!days.has(day)) days.set(day, { kinds: [], questions: 0, first: 0, scores: [], time: record.time });
    const ofDay = days.get(day);
    if (!kinds.has(record.kind)) kinds.set(record.kind, { quizzes: new Set(), questions: 0, first: 0 });
    const ofKind = kinds.get(record.kind);
    if (!ofDay.kinds.includes(record.kind)) ofDay.kinds.push(record.kind);
    ofKind.quizzes.add(record.quiz);
    if (record.type === 'question') {
      ofDay.questions += 1;
      ofKind.questions += 1;
    }
    if (record.type === 'answer' && record.first && record.right) {
      ofDay.first += 1;
      ofKind.first += 1;
    }
    if (record.type === 'answer' && !record.right && !asked.has(`${record.quiz}/${record.number}`)) {
      asked.add(`${record.quiz}/${record.number}`);
      const question = record.question.trim();
      const got = wrong.get(question) ?? { kind: record.kind, answer: `${record.answer}${record.unit}`, times: 0 };
      got.times += 1;
      wrong.set(question, got);
    }
    if (record.type === 'end') ofDay.scores.push(record.rate);
  }
  const order = Object.keys(LABELS);
  return {
    days: [...days].sort((a, b) => b[1].time - a[1].time).map(([day, d]) => [day,
      d.kinds.sort((a, b) => order.indexOf(a) - order.indexOf(b)).map((kind) => LABELS[kind]).join('、'), String(d.questions),
      percent(d.first, d.questions), d.scores.join('、')]),
    kinds: [...kinds].sort((a, b) => order.indexOf(a[0]) - order.indexOf(b[0])).map(([kind, k]) => [LABELS[kind],
      `${k.quizzes.size}回`, String(k.questions), percent(k.first, k.questions)]),
    missed: [...wrong].sort((a, b) => b[1].times - a[1].times).map(([question, w]) => [question, LABELS[w.kind], w.answer,
      `${w.times}回`]),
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
  assert.deepEqual(kinds?.map((row) => row.slice(0, 4)), expected.kinds, 'each kind: quizzes, questions and first-try share');
  const missed = await driver.run(TABLE, 'MissedTable');
  assert.deepEqual(missed, expected.missed, 'the questions got wrong, with their right answers');
  assert.ok(await driver.run("return document.querySelector('#Chart svg') !== null;"), 'the chart is shown');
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

  // The figures of every record against the test's own from the answers it gave.
  async figures(driver) {
    await withRecords(driver, SOME_RECORDS);
    await assertFigures(driver, SOME_RECORDS);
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
