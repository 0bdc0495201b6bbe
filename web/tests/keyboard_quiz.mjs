// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A quiz played with the keyboard alone, the same in every browser: the
// window's texts, the tab order, the kind selector's arrow keys, wrong and
// right answers, reveal and next, the count box with "abc" and with a
// number, whole numbers only, and the end score. The answers are worked out
// here from the units, not taken from the page.
//
// A driver gives: value(id) (an edit box's text, a button's caption),
// focused() (the focused element's id, or "kind-N" for a kind item),
// press(key) with WebDriver-like key names (Tab, Shift+Tab, Enter, Space,
// ArrowDown, Backspace), type(text), dialog() ({title, text, field} of the
// open box, or null), colour(id), checked(id), label(id) (the name a screen
// reader gives it) and announced() (what the page last told a screen reader).
import { strict as assert } from 'node:assert';

// Each kind: its smaller and larger unit as the questions write them, and
// how many places the point moves between them.
export const KINDS = [
  ['mm', 'cm', 1], ['cm', 'm', 2], ['mm', 'm', 3], ['m', 'km', 3], ['g', 'kg', 3], ['平方cm', '平方m', 4],
  ['平方m', '平方km', 6], ['平方m', 'ha', 4], ['立方cm', '立方m', 6], ['立方cm', 'ﾘｯﾄﾙ', 3], ['％', '小数', 2],
];

export const KIND_LABELS = ['ｍｍ←→ｃｍ', 'ｃｍ←→ｍ', 'ｍｍ←→ｍ', 'ｍ←→ｋｍ', 'ｇ←→ｋｇ', '平方ｃｍ←→平方ｍ',
  '平方ｍ←→平方ｋｍ', '平方ｍ←→ha', '立方ｃｍ←→立方ｍ', '立方ｃｍ←→リットル', '割合←→％'];

// The window's fixed texts, by control.
export const FIXED_TEXTS = {
  Label1: '＝', Label2: '問目', Label3: '％', Label4: '正解率', Label5: 'コンピュータからのメッセージ',
  Label6: '↓答をいれてね！', Label7: '答の単位', Label9: '問題', Label10: '問中', Label11: '正解は→',
  Button1: 'スタート', Button2: 'おしまい', CheckBox1: '何問やるかを決める', CheckBox2: 'せいすうだけのもんだいにする',
};

export const TAB_ORDER = ['Button1', 'kind-0', 'Button3', 'Button2', 'Edit2', 'Edit7', 'CheckBox1-box', 'Edit8',
  'BitBtn1', 'CheckBox2-box'];

// "210.5" with the point moved by `places` (right when positive), as the
// shortest decimal text: exact, with no floating point.
export function movePoint(text, places) {
  const negative = text.startsWith('-');
  const [whole, fraction = ''] = text.replace('-', '').split('.');
  let digits = whole + fraction;
  let point = whole.length + places;
  if (point < 0) {
    digits = '0'.repeat(-point) + digits;
    point = 0;
  }
  if (point > digits.length) digits += '0'.repeat(point - digits.length);
  let result = `${digits.slice(0, point) || '0'}.${digits.slice(point)}`;
  result = result.replace(/^0+(?=\d)/, '').replace(/\.?0*$/, '');
  if (result === '') result = '0';
  return negative && result !== '0' ? `-${result}` : result;
}

// The answer to a question as shown: " 210.5cm" asked in "mm" is "2105".
export function answerOf(kind, questionText, answerUnit) {
  const [smaller, larger, places] = KINDS[kind];
  const match = questionText.match(/^\s*(-?\d+(?:\.\d+)?)(.*)$/);
  assert.ok(match, `a question of a number and its unit: "${questionText}"`);
  const [, number, unit] = match;
  if (unit === smaller) {
    assert.equal(answerUnit, larger, `the answer unit of "${questionText}"`);
    return movePoint(number, -places);
  }
  assert.equal(unit, larger, `the unit of "${questionText}"`);
  assert.equal(answerUnit, smaller, `the answer unit of "${questionText}"`);
  return movePoint(number, places);
}

async function clearAnswer(driver) {
  const typed = await driver.value('Edit2');
  for (let i = 0; i < [...typed].length; ++i) await driver.press('Backspace');
}

async function answerRight(driver, kind) {
  const answer = answerOf(kind, await driver.value('Edit1'), await driver.value('Edit5'));
  await clearAnswer(driver);
  await driver.type(answer);
  await driver.press('Enter');
  return answer;
}

export async function keyboardQuiz(driver, log = console.log) {
  // The window as it opens.
  for (const [id, text] of Object.entries(FIXED_TEXTS)) assert.equal(await driver.value(id), text, `the text of ${id}`);
  for (const [kind, label] of KIND_LABELS.entries()) assert.equal(await driver.value(`kind-${kind}`), label, `kind item ${kind}`);
  assert.equal(await driver.value('Edit6'), '問題を選んでｽﾀｰﾄﾎﾞﾀﾝ！');
  assert.equal(await driver.value('Edit3'), '0');
  assert.equal(await driver.value('Edit7'), '100');
  for (const id of ['Edit1', 'Edit2', 'Edit4', 'Edit5', 'Edit8']) assert.equal(await driver.value(id), '', `${id} empty`);
  assert.equal(await driver.focused(), 'Button1', 'the focus starts on スタート');
  assert.equal(await driver.label('Image1'), 'くものマスコット');
  log('window as it opens: every text and the focus');

  // The tab order, once round and back.
  for (const id of [...TAB_ORDER.slice(1), TAB_ORDER[0]]) {
    await driver.press('Tab');
    assert.equal(await driver.focused(), id, 'Tab order');
  }
  await driver.press('Shift+Tab');
  assert.equal(await driver.focused(), 'CheckBox2-box', 'Shift+Tab goes back');
  await driver.press('Tab');
  log('tab order: all ten stops, and back');

  // An arrow key in the kind selector starts a quiz of that kind, and the
  // focus ends in the answer box.
  await driver.press('Tab');
  assert.equal(await driver.focused(), 'kind-0');
  await driver.press('ArrowDown');
  assert.equal(await driver.focused(), 'Edit2', 'the focus ends in the answer box');
  assert.equal(await driver.checked('kind-1'), true);
  assert.equal(await driver.value('Edit6'), '答えを入れてリターン');
  assert.equal(await driver.value('Edit3'), '1');
  assert.equal(await driver.value('Button3'), 'せいかいを見る');
  log(`arrow key: a quiz of ${KIND_LABELS[1]}, "${await driver.value('Edit1')}" in ${await driver.value('Edit5')}`);

  // Wrong, then right: the first try counts no more.
  await driver.type('abc');
  await driver.press('Enter');
  assert.equal(await driver.value('Edit6'), 'ちがうよ！');
  assert.equal(await driver.announced(), 'ちがうよ！', 'a screen reader is told the verdict');
  assert.equal(await driver.label('Image1'), 'ばつ');
  assert.equal(await driver.value('Edit4'), '0');
  assert.equal(await driver.value('Edit3'), '1');
  const answer = await answerRight(driver, 1);
  assert.equal(await driver.value('Edit6'), 'せいかいです！！');
  assert.equal(await driver.announced(), 'せいかいです！！');
  assert.equal(await driver.label('Image1'), 'まる');
  assert.equal(await driver.value('Edit3'), '2');
  assert.equal(await driver.value('Edit4'), '0');
  assert.equal(await driver.value('Edit2'), '', 'the answer box is cleared for the next question');
  log(`wrong "abc", then right "${answer}"`);

  // Right at the first try.
  await answerRight(driver, 1);
  assert.equal(await driver.value('Edit3'), '3');
  assert.equal(await driver.value('Edit4'), '50');
  log('right at the first try: 50 %');

  // Reveal, then next; the revealed question no longer counts.
  await driver.press('Shift+Tab');
  await driver.press('Shift+Tab');
  assert.equal(await driver.focused(), 'Button3');
  const question = await driver.value('Edit1');
  const expected = answerOf(1, question, await driver.value('Edit5'));
  await driver.press('Space');
  const revealed = await driver.value('Edit8');
  assert.equal(Number(revealed.trim()), Number(expected), `the answer to "${question}"`);
  assert.equal(await driver.value('Button3'), '次をやる');
  await driver.press('Space');
  assert.equal(await driver.value('Edit3'), '4');
  assert.equal(await driver.value('Button3'), 'せいかいを見る');
  assert.equal(await driver.value('Edit4'), '33');
  log(`reveal: "${revealed}" for "${question}", then the next question`);

  // The count box: "abc" is refused with the program's message, then 3.
  assert.equal(await driver.focused(), 'Edit2', 'the next question takes the focus');
  await driver.press('Tab'); // Edit7
  await driver.press('Tab');
  assert.equal(await driver.focused(), 'CheckBox1-box');
  await driver.press('Space');
  let box = await driver.dialog();
  assert.deepEqual(box, { title: '問題数を決めます', text: '何問やりますか？ OKはマウスでクリック！', field: '10' });
  await driver.type('abc');
  await driver.press('Enter');
  box = await driver.dialog();
  assert.deepEqual(box, { title: 'ソラトコ', text: "'abc' is not a valid integer value.", field: null });
  await driver.press('Enter');
  assert.equal(await driver.dialog(), null);
  assert.equal(await driver.focused(), 'CheckBox1-box', 'the focus is back where it was');
  assert.equal(await driver.value('Edit7'), '100');
  await driver.press('Space');
  box = await driver.dialog();
  assert.equal(box?.title, '問題数を決めます', 'not yet chosen: the box asks again');
  await driver.type('3');
  await driver.press('Enter');
  assert.equal(await driver.dialog(), null);
  assert.equal(await driver.value('Edit7'), '3');
  log('count box: "abc" refused with its message, then 3 questions');

  // Whole numbers only, and a quiz to its end.
  assert.equal(await driver.focused(), 'Edit2', 'a quiz under way: the focus goes back to the answer box');
  for (const id of ['Edit7', 'CheckBox1-box', 'Edit8', 'BitBtn1']) {
    await driver.press('Tab');
    assert.equal(await driver.focused(), id);
  }
  await driver.press('Tab');
  assert.equal(await driver.focused(), 'CheckBox2-box');
  await driver.press('Space');
  assert.equal(await driver.checked('CheckBox2-box'), true);
  await driver.press('Tab');
  assert.equal(await driver.focused(), 'Button1');
  await driver.press('Enter');
  assert.equal(await driver.focused(), 'Edit2');
  assert.equal(await driver.value('Edit7'), '3');
  for (let n = 1; n <= 3; ++n) {
    assert.equal(await driver.value('Edit3'), String(n));
    const shown = await driver.value('Edit1');
    const right = await answerRight(driver, 1);
    assert.match(shown.trim(), /^\d+[a-z]+$/, `a whole number in the question "${shown}"`);
    assert.match(right, /^\d+$/, `a whole number as the answer to "${shown}"`);
  }
  assert.equal(await driver.value('Edit6'), 'おしまいです。100点です。');
  assert.equal(await driver.announced(), 'おしまいです。100点です。', 'a screen reader is told the score');
  assert.equal(await driver.colour('Edit6'), 'rgb(255, 0, 0)');
  log('whole numbers only, three questions: "おしまいです。100点です。" in red');
}
