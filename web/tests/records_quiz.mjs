// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A quiz played with the keyboard for the records, the same in every
// browser, and the records it should leave, made from what the test itself
// did and saw: the question texts as shown, the texts typed, the verdicts,
// first tries, the order, one start and one end.
//
// A driver gives value(id), press(key), type(text) as keyboard_quiz.mjs's,
// and run(script, ...args), whose script may return a promise.
import { strict as assert } from 'node:assert';
import { answerOf } from './keyboard_quiz.mjs';

export const TEXTS = {
  refused: 'このブラウザでは、いまはきろくをのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。',
  full: 'きろくをのこす場所がいっぱいです。れんしゅうはこのままつづけられます。先生に知らせてね。',
  newer: '新しいソラトコのきろくがあるので、ここにはのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。',
};

// Every record in the device's IndexedDB, by time, then quiz and step, read
// as any page of the site could; null when there is no database (none is
// made by asking).
export const READ_RECORDS = `return new Promise((resolve, reject) => {
  const request = indexedDB.open('soratoko');
  request.onupgradeneeded = () => request.transaction.abort();
  request.onerror = () => (request.error.name === 'AbortError' ? resolve(null) : reject(request.error));
  request.onsuccess = () => {
    const database = request.result;
    const transaction = database.transaction('records');
    const all = transaction.objectStore('records').index('time').getAll();
    transaction.oncomplete = () => { database.close(); resolve(all.result); };
    transaction.onerror = () => reject(transaction.error);
  };
});`;

// The whole database: its version and every store's keys and values.
export const READ_DATABASE = `return new Promise((resolve, reject) => {
  const request = indexedDB.open('soratoko');
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const database = request.result;
    const names = [...database.objectStoreNames];
    const transaction = database.transaction(names);
    const stores = {};
    for (const name of names) {
      const store = transaction.objectStore(name);
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.addEventListener('complete', () => { stores[name] = { keys: keys.result, values: values.result }; });
    }
    transaction.oncomplete = () => { database.close(); resolve({ version: database.version, stores }); };
  };
});`;

// A newer version of the site: the database raised to version 2 with a
// store of its own, what it had left as it was.
export const UPGRADE_TO_NEWER = `return new Promise((resolve, reject) => {
  const request = indexedDB.open('soratoko', 2);
  request.onupgradeneeded = () => {
    request.result.createObjectStore('later').put({ made: 'by version 2' }, 'first');
  };
  request.onblocked = () => reject(new Error('the page kept the database from its upgrade'));
  request.onsuccess = () => { request.result.close(); resolve(true); };
  request.onerror = () => reject(request.error);
});`;

export const NOTICE = "return document.getElementById('RecordsNotice').textContent;";

// The first kind, ｍｍ←→ｃｍ, by its command-line name.
const KIND = 0;
const KIND_NAME = 'mm-cm';

async function clearAnswer(driver) {
  const typed = await driver.value('Edit2');
  for (let i = 0; i < [...typed].length; ++i) await driver.press('Backspace');
}

export class RecordedQuiz {
  // The records the quiz should leave so far, each without its quiz id,
  // time, offset from UTC and the milliseconds an answer took.
  expected = [];
  number = 0;
  correct = 0;

  constructor(driver) {
    this.driver = driver;
  }

  // The count box set to `count` from スタート, where the page starts, then
  // スタート.
  static async begin(driver, count) {
    const quiz = new RecordedQuiz(driver);
    for (let i = 0; i < 6; ++i) await driver.press('Tab');
    await driver.press('Space');
    await driver.type(String(count));
    await driver.press('Enter');
    assert.equal(await driver.value('Edit7'), String(count));
    for (let i = 0; i < 6; ++i) await driver.press('Shift+Tab');
    await driver.press('Enter');
    assert.equal(await driver.value('Edit3'), '1', 'the quiz has begun');
    quiz.total = count;
    quiz.step({ type: 'start', kind: KIND_NAME, total: count, whole: false });
    await quiz.asked();
    return quiz;
  }

  async right() {
    const answer = this.answer();
    await this.typeAnswer(answer);
    const message = await this.driver.value('Edit6');
    assert.ok(message === 'せいかいです！！' || (this.number === this.total && message.startsWith('おしまい')), `right: "${message}"`);
    this.judged(answer, true);
    await this.next();
  }

  // Never the same number: a 1 after the last digit.
  async wrong() {
    const typed = `${this.answer()}1`;
    await this.typeAnswer(typed);
    assert.equal(await this.driver.value('Edit6'), 'ちがうよ！');
    this.judged(typed, false);
  }

  // From the answer box: せいかいを見る, then 次をやる unless it was the last.
  async reveal() {
    await this.driver.press('Shift+Tab');
    await this.driver.press('Shift+Tab');
    await this.driver.press('Space');
    const shown = await this.driver.value('Edit8');
    assert.equal(Number(shown), Number(this.answer()), 'the answer on show');
    this.step({ ...this.question, type: 'reveal', answer: shown });
    if (this.number < this.total) await this.driver.press('Space');
    await this.next();
  }

  answer() {
    return answerOf(KIND, this.question.question, this.question.unit);
  }

  async typeAnswer(text) {
    await clearAnswer(this.driver);
    await this.driver.type(text);
    await this.driver.press('Enter');
  }

  step(record) {
    this.expected.push({ v: 1, step: this.expected.length, ...record });
  }

  // The question on show, as the page shows it.
  async asked() {
    this.number += 1;
    this.firstTry = true;
    const question = await this.driver.value('Edit1');
    const unit = await this.driver.value('Edit5');
    const answer = Number(answerOf(KIND, question, unit));
    this.question = { kind: KIND_NAME, number: this.number, question, answer, value: answer, unit };
    this.step({ ...this.question, type: 'question' });
  }

  judged(typed, right) {
    this.step({ ...this.question, type: 'answer', typed, right, first: this.firstTry });
    if (right && this.firstTry) this.correct += 1;
    this.firstTry = false;
  }

  // The next question, or the end with the score as shown.
  async next() {
    if (this.number < this.total) {
      await this.asked();
      return;
    }
    const message = await this.driver.value('Edit6');
    const rate = Number(message.match(/^おしまいです。(\d+)点です。$/)?.[1]);
    assert.ok(Number.isInteger(rate), `the score: "${message}"`);
    this.step({ type: 'end', kind: KIND_NAME, correct: this.correct, asked: this.number, rate });
  }
}

// The quiz of three a child plays: right, wrong then right, revealed.
export async function playQuizOfThree(driver) {
  const quiz = await RecordedQuiz.begin(driver, 3);
  await quiz.right();
  await quiz.wrong();
  await quiz.right();
  await quiz.reveal();
  assert.equal(await driver.value('Edit6'), 'おしまいです。33点です。');
  return quiz;
}

// The records, as read back, against the quizzes played in turn, each
// record with the fields of its step and its quiz's one id, and the
// device's offset from UTC; a quiz not played to its end has no end.
export function checkRecords(records, quizzes, zone) {
  assert.ok(Array.isArray(records), `records are kept: ${JSON.stringify(records)}`);
  assert.equal(records.length, quizzes.reduce((sum, quiz) => sum + quiz.expected.length, 0), 'as many records as steps done');
  let at = 0;
  quizzes.forEach((quiz, index) => {
    const own = records.slice(at, at + quiz.expected.length);
    at += quiz.expected.length;
    const id = own[0].quiz;
    assert.match(id, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/, 'a version-4 UUID names the quiz');
    own.forEach((record, step) => {
      const { quiz: named, time, zone: recordZone, ms, ...rest } = record;
      const expected = quiz.expected[step];
      const where = `quiz ${index + 1}, step ${step}`;
      assert.equal(named, id, `${where} is of the quiz`);
      assert.ok(Number.isInteger(time), `${where} has its time`);
      assert.equal(recordZone, zone, `${where} has the device's offset from UTC`);
      assert.equal(Number.isInteger(ms) && ms >= 0, expected.type === 'answer', `${where}: an answer has the time it took`);
      // The expected answer's text is held to its number, but the revealed
      // one to what was shown.
      const seen = { ...rest };
      if ('answer' in seen && expected.type !== 'reveal') seen.answer = Number(seen.answer);
      assert.deepEqual(seen, expected, where);
    });
    const ended = quiz.expected.at(-1).type === 'end';
    assert.deepEqual(own.map((r) => r.type).filter((t) => t === 'start' || t === 'end'), ended ? ['start', 'end'] : ['start'],
      `quiz ${index + 1}: one start${ended ? ' and one end' : ''}`);
  });
}

// The records once the store holds `count` of them (ten seconds at most:
// each is written as its step is done).
export async function recordsKept(driver, count) {
  for (let tries = 0; ; ++tries) {
    const records = await driver.run(READ_RECORDS);
    if ((records?.length ?? 0) >= count) return records;
    if (tries >= 200) throw new Error(`${count} records kept: ${records?.length ?? 'no database'} after ten seconds`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
