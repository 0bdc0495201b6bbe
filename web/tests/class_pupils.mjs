// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class of pupils, each on a device of their own (a browser context): two
// quizzes on the drill page, of different kinds and lengths, with right
// answers and mistakes of every sort, then 先生に出す on the records page,
// whose statements file is kept. Beside the files, what the test itself did:
// every answer typed with its question, verdict and sort of mistake, from
// which the class's figures are worked out here.
import { strict as assert } from 'node:assert';
import { readFileSync } from 'node:fs';
import { answerOf, KINDS, KIND_LABELS, movePoint } from './keyboard_quiz.mjs';
import { openPage } from './chromium_session.mjs';
import { READ_RECORDS } from './records_quiz.mjs';

// Command-line names of the drill's kinds, as the class table's rows name them.
export const KIND_NAMES = ['mm-cm', 'cm-m', 'mm-m', 'm-km', 'g-kg', 'cm2-m2', 'm2-km2', 'm2-ha', 'cm3-m3', 'cm3-l'];

const value = (page, id) => page.evaluate((name) => {
  const element = document.getElementById(name);
  return element ? (element.value ?? element.textContent) : null;
}, id);

// A wrong answer of the sort asked for, for a right answer and the question's number.
function mistaken(sort, answer, number, places, toLarger) {
  switch (sort) {
  case 'powerOfTen': return movePoint(answer, 1);
  // The point moved the other way: the number as if converted back.
  case 'wrongWay': return movePoint(number, toLarger ? places : -places);
  case 'slip': {
    // The last digit one off: one edit, the first digit where it was.
    const last = answer.at(-1);
    return answer.slice(0, -1) + (last === '9' ? '8' : String(Number(last) + 1));
  }
  default: return 'abc';
  }
}

// What the pupil does at question `j` of quiz `q`: right at once, or a
// mistake of a sort and then right.
function planOf(pupil, q, j) {
  return ['right', 'powerOfTen', 'wrongWay', 'slip', 'right', 'other'][(pupil * 7 + q * 3 + j) % 6];
}

export function pupilOf(index) {
  const first = 1 + (index % 9);
  const second = 1 + ((index * 4 + 3) % 9);
  return {
    group: `3年2組 ${index + 1}番`,
    name: `せいと${index + 1}`,
    quizzes: [{ kind: first, count: 3 + (index % 4) }, { kind: second === first ? 1 + (first % 9) : second, count: 2 + (index % 3) }],
  };
}

// The count box set to `count`, then the kind's item, which starts its quiz.
async function startQuiz(page, kind, count) {
  // The box asks for the count as the option is ticked: ticked from the
  // quiz before, it is unticked first, which sends the focus to the answer box.
  await page.focus('#CheckBox1-box');
  if (await page.locator('#CheckBox1-box').isChecked()) {
    await page.keyboard.press('Space');
    await page.focus('#CheckBox1-box');
  }
  await page.keyboard.press('Space');
  await page.waitForSelector('dialog[open]');
  await page.keyboard.type(String(count));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  assert.equal(await value(page, 'Edit7'), String(count));
  await page.locator(`#kind-${kind}`).click();
  assert.equal(await value(page, 'Edit3'), '1', `a quiz of ${KIND_LABELS[kind]} has begun`);
}

// Until the controls show these texts (a verdict comes once its picture and
// sound have gone through), for ten seconds at most.
async function shown(page, texts, what) {
  const wanted = Object.entries(texts).map(([id, text]) => [id, text instanceof RegExp ? text.source : null, text instanceof RegExp ? null : text]);
  try {
    await page.waitForFunction((controls) => controls.every(([id, pattern, text]) => {
      const element = document.getElementById(id);
      const shownText = element.value ?? element.textContent;
      return pattern !== null ? new RegExp(pattern).test(shownText) : shownText === text;
    }), wanted, { timeout: 10000 });
  } catch {
    const seen = await Promise.all(['Edit1', 'Edit2', 'Edit3', 'Edit6', 'Edit7'].map((id) => value(page, id)));
    const focused = await page.evaluate(() => document.activeElement?.id);
    assert.fail(`${what}: ${JSON.stringify(seen)} (focus on ${focused}) instead of ${Object.values(texts).join(', ')}`);
  }
}

// Typed as a child types it, key by key: the drill takes a Return only after
// a key was let go in the answer box since the last one it took.
async function typeAnswer(page, text) {
  await page.focus('#Edit2');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// The pupil's quizzes played on the drill page and handed in: the answers
// as the test saw them, and the statements file's bytes.
export async function playAndHandIn(browser, url, index) {
  const pupil = pupilOf(index);
  const { context, page, errors } = await openPage(browser, url, { acceptDownloads: true });
  const answers = [];
  for (const [q, { kind, count }] of pupil.quizzes.entries()) {
    await startQuiz(page, kind, count);
    for (let j = 0; j < count; ++j) {
      const question = await value(page, 'Edit1');
      const unit = await value(page, 'Edit5');
      const answer = answerOf(kind, question, unit);
      const [number, shownUnit] = question.trim().match(/^([\d.]+)(.*)$/).slice(1);
      const toLarger = shownUnit === KINDS[kind][0];
      let sort = planOf(index, q, j);
      // A slip keeps the first digit where it was: with one digit, a power of ten instead.
      if (sort === 'slip' && answer.replace(/^[0.]+/, '').replace('.', '').length < 2) sort = 'powerOfTen';
      if (sort !== 'right') {
        const typed = mistaken(sort, answer, number, KINDS[kind][2], toLarger);
        await typeAnswer(page, typed);
        await shown(page, { Edit6: 'ちがうよ！' }, `"${typed}" for ${question}`);
        answers.push({ kind: KIND_NAMES[kind], question: question.trim(), typed, right: false, first: true, sort });
      }
      await typeAnswer(page, answer);
      // Right: the next question, or the quiz's end.
      if (j + 1 < count) await shown(page, { Edit3: String(j + 2), Edit6: 'せいかいです！！' }, `"${answer}" for ${question}`);
      else await shown(page, { Edit6: /^おしまいです。/ }, `"${answer}" for ${question}`);
      answers.push({ kind: KIND_NAMES[kind], question: question.trim(), typed: answer, right: true, first: sort === 'right' });
    }
  }
  // Each step is kept as it is done, a moment after its verdict shows: the
  // pupil goes to the records once the last is kept (a start, each question,
  // each answer and an end for every quiz).
  const steps = pupil.quizzes.reduce((sum, { count }) => sum + 2 + count, 0) + answers.length;
  const kept = () => page.evaluate(`(function () { ${READ_RECORDS} })()`).then((records) => records?.length ?? 0);
  for (let tries = 0; (await kept()) < steps; ++tries) {
    assert.ok(tries < 200, `${pupil.name}: ${steps} steps kept within ten seconds`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await page.goto(`${url}records.html`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.locator('#GroupField').fill(pupil.group);
  await page.locator('#NameField').fill(pupil.name);
  await page.locator('#HandInButton').click();
  await page.locator('#HandInMake').click();
  const link = page.locator('#HandInLinks a[download$=".json"]');
  await link.waitFor();
  const [download] = await Promise.all([page.waitForEvent('download'), link.click()]);
  const file = { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
  assert.deepEqual(errors, []);
  await context.close();
  return { ...pupil, answers, file };
}

// The class's figures as the test works them out from what it did: each
// pupil's questions and first-try right answers by kind, the wrong answers
// of each question (by kind and question, blanks left out), and their sorts.
export function expectedClass(pupils) {
  const rows = new Map();
  const missed = new Map();
  for (const pupil of pupils) {
    for (const answer of pupil.answers) {
      const key = `${pupil.group}|${answer.kind}`;
      const row = rows.get(key) ?? { group: pupil.group, name: pupil.name, kind: answer.kind, questions: 0, right: 0 };
      if (answer.first) {
        row.questions += 1;
        if (answer.right) row.right += 1;
      }
      rows.set(key, row);
      if (!answer.right) {
        // A question is its kind's: 5cm of mm↔cm is not 5cm of cm↔m.
        const key = `${answer.kind}|${answer.question.replace(/\s+/g, '')}`;
        const question = missed.get(key) ?? { wrong: 0, powerOfTen: 0, wrongWay: 0, slip: 0, other: 0 };
        question.wrong += 1;
        question[answer.sort] += 1;
        missed.set(key, question);
      }
    }
  }
  for (const row of rows.values()) row.rate = Math.trunc((row.right * 100) / row.questions);
  return { rows, missed };
}
