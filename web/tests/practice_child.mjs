// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A child practising on the practice page, in any browser: the driver gives
// run(body, ...args) (a script body whose arguments are `arguments`) and
// tap(selector). The test works every answer out itself from the question
// on show and each kind's units, and types it on the page's own pad.
import { strict as assert } from 'node:assert';

// The kinds' units as textbooks write them, with one larger unit in smaller ones.
export const UNITS = {
  'mm-cm': ['mm', 'cm', 10], 'cm-m': ['cm', 'm', 100], 'mm-m': ['mm', 'm', 1000], 'dl-l': ['dL', 'L', 10],
  'ml-dl': ['mL', 'dL', 100], 'ml-l': ['mL', 'L', 1000],
};
// How the ear hears them.
export const READINGS = { mm: 'ミリメートル', cm: 'センチメートル', m: 'メートル', dL: 'デシリットル', mL: 'ミリリットル', L: 'リットル' };

// Exact decimals, as digits over a power of ten.
function scaled(text) {
  const [whole, fraction = ''] = text.split('.');
  return { n: BigInt(whole + fraction), places: fraction.length };
}
export function decimal(n, places) {
  const negative = n < 0n;
  let digits = (negative ? -n : n).toString().padStart(places + 1, '0');
  if (places > 0) digits = `${digits.slice(0, -places)}.${digits.slice(-places)}`.replace(/0+$/, '').replace(/\.$/, '');
  return digits;
}
// The number times 10^power, exactly.
export function timesTen(text, power) {
  const { n, places } = scaled(text);
  return power >= 0 ? decimal(n * 10n ** BigInt(power), places) : decimal(n, places - power);
}

// The question on show: its given parts and the units of its boxes.
export const QUESTION = `
  const given = document.getElementById('Given').textContent;
  const units = [...document.querySelectorAll('#QuestionLine input')].map((box) => box.getAttribute('aria-label').replace('こたえ ', ''));
  return { given, units, again: !document.getElementById('AgainMark').hidden };`;

// The answer of a question of `kind`, worked out: the given quantity in
// smaller units, then in the boxes' units.
export function answerOf(kind, { given, units }) {
  const [smaller, larger, factor] = UNITS[kind];
  let total = 0n;
  let places = 0;
  for (const [, number, unit] of given.matchAll(/([0-9.]+)([^0-9.]*)/g)) {
    const part = scaled(number);
    const inSmaller = unit === larger ? part.n * BigInt(factor) : part.n;
    const common = Math.max(places, part.places);
    total = total * 10n ** BigInt(common - places) + inSmaller * 10n ** BigInt(common - part.places);
    places = common;
  }
  if (units.length === 2) {
    const whole = total / 10n ** BigInt(places);
    return [String(whole / BigInt(factor)), String(whole % BigInt(factor))];
  }
  if (units[0] === smaller) return [decimal(total, places)];
  // In larger units: divided by the factor, a power of ten.
  return [decimal(total, places + Math.log10(factor))];
}

// Each box's text typed on the pad, box after box.
export async function typeOnPad(driver, answers) {
  for (const [box, text] of answers.entries()) {
    await driver.tap(`#Box${box}`);
    for (const key of text) {
      const index = '789456123'.indexOf(key);
      await driver.tap(key === '0' ? '#Pad button:nth-child(10)' : key === '.' ? '#Pad button:nth-child(11)' : `#Pad button:nth-child(${index + 1})`);
    }
  }
  await driver.tap('#AnswerKey');
}

export const VERDICT = "return document.getElementById('Verdict').textContent;";
export const STATUS = "return document.getElementById('PracticeStatus').textContent;";

// The year and kind chosen on the page.
export async function choose(driver, year, kind) {
  await driver.tap(`#Year${year}`);
  await driver.tap(`#Kind-${kind}`);
}

// Questions of the kind answered until it is done for the day: a wrong
// answer of each of `mistakes` (made of the right one, for a question of one
// box) first, each explained by `why` before the right answer is typed.
// Returns the questions got wrong.
export async function practiseUntilDone(driver, kind, mistakes, why) {
  const wrong = [];
  const left = [...mistakes];
  for (let asked = 0; asked < 40; ++asked) {
    const question = await driver.run(QUESTION);
    const right = answerOf(kind, question);
    if (left.length > 0 && right.length === 1 && !question.again) {
      const mistake = left.shift();
      await typeOnPad(driver, [mistake.typed(kind, question, right[0])]);
      assert.match(await driver.run(VERDICT), /^ちがうよ！/, `${question.given}: a wrong answer is told so`);
      await why(mistake, question, right[0]);
      wrong.push(question.given);
    }
    await typeOnPad(driver, right);
    assert.equal(await driver.run(VERDICT), 'せいかいです！！', `${question.given} = ${right.join(' ')}`);
    if ((await driver.run(STATUS)).includes('おしまい')) return wrong;
    await driver.tap('#NextButton');
  }
  throw new Error('the kind was not done for the day within 40 questions');
}

// The wrong answers of each sort, made of the right one, and the line that
// どうして？ gives them.
export const MISTAKES = [
  { sort: 'powerOfTen', typed: (kind, question, right) => timesTen(right, 1), line: () => 'こたえが 10ばい 多すぎます。' },
  { sort: 'powerOfTen', typed: (kind, question, right) => timesTen(right, -1), line: () => 'こたえが 10ばい 少なすぎます。' },
  { sort: 'wrongWay', typed: (kind, question, right) => timesTen(right, (question.units[0] === UNITS[kind][0] ? -2 : 2) * Math.log10(UNITS[kind][2])),
    line: (kind) => `むきが ぎゃくです。${UNITS[kind][0]}の かずの ほうが 大きく なります。` },
  { sort: 'slip', typed: (kind, question, right) => right.slice(0, -1) + (right.endsWith('9') ? '8' : String(Number(right.at(-1)) + 1)), line: () => undefined },
];

export const WHY = `
  const box = document.getElementById('WhyBox');
  return { open: box.open, lines: [...box.querySelectorAll('#WhyLines p')].map((line) => line.textContent),
    columns: [...box.querySelectorAll('thead th')].map((cell) => cell.textContent),
    rows: [...box.querySelectorAll('tbody tr')].map((row) => ({ role: row.className, digits: [...row.querySelectorAll('td')].map((cell) => cell.textContent) })) };`;

// The explanation against the test's own: the relation, the answer, the
// mistake's line, the columns from the larger unit's ones to the smaller's.
export function checkWhy(kind, mistake, question, right, why) {
  const [smaller, larger, factor] = UNITS[kind];
  assert.ok(why.open, 'どうして？ opens its box');
  assert.equal(why.lines[0], `1${larger} = ${factor}${smaller}`);
  assert.ok(why.lines.includes(`${question.given} = ${right}${question.units[0]}`), `the answer's line among ${why.lines.join(' / ')}`);
  const line = mistake.line(kind);
  if (line) assert.equal(why.lines.at(-1), line, `${mistake.sort}'s line`);
  else assert.ok(!why.lines.some((one) => one.startsWith('こたえが') || one.startsWith('むきが')), 'a slip gets no line of its own');
  const places = [larger];
  for (let place = factor / 10; place >= 10; place /= 10) places.push(`(${place}${smaller})`);
  places.push(smaller);
  const at = why.columns.indexOf(larger);
  assert.deepEqual(why.columns.slice(at, at + places.length), places, `the columns ${why.columns.join(' | ')}`);
  const answerRow = why.rows.find((row) => row.role === 'answer');
  const digitsOf = (text) => text.replace('.', '').replace(/^0+/, '');
  assert.equal(digitsOf(answerRow.digits.join('')), digitsOf(right), 'the answer\'s digits in their columns');
  assert.ok(why.rows.some((row) => row.role === 'given'), 'the given number has its row');
}
