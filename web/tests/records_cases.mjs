// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's cases that every browser runs the same, by keyboard:
// each case is given a driver with run(body, ...args) (a script body run in
// the page, its promise awaited), press(key) (Tab, Shift+Tab, Enter, Space,
// Escape), type(text), value(id) (a drill page control's text), open() (the
// records page, loaded afresh and ready) and openDrill() (the drill page so).
import { strict as assert } from 'node:assert';
import { checkRecords, RecordedQuiz, recordsKept } from './records_quiz.mjs';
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
