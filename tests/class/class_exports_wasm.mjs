// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class module's exports as the class page calls them, with the seam's
// codes as the site's build reads them: the golden table's hand-in and QR
// code read into a class whose figures, table and wrong questions must be
// the native build's byte for byte; the same file again, files of others,
// broken and newer ones; every pupil's place out of range refused; and a
// hand-in of 50 MB.
//   node class_exports_wasm.mjs soratoko_class.wasm core_golden.txt REPO
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { readSeamOf } from '../../web/tools/read_seam.mjs';
import { instantiateWithWasi } from '../support/node_wasi.mjs';

const [moduleFile, goldenFile, root] = process.argv.slice(2);
const { PageStatus, HandInStatus } = readSeamOf(root);
const golden = readFileSync(goldenFile, 'utf8').split('\n');
const section = (heading) => {
  const start = golden.indexOf(heading) + 1;
  if (start === 0) throw new Error(`no "${heading}" in the golden table`);
  const end = golden.findIndex((line, index) => index >= start && line.startsWith('# '));
  return golden.slice(start, end < 0 ? undefined : end);
};
const [statements, codeLine] = section('# class: the statements handed in; a QR code\'s text, as a JSON string');
const code = JSON.parse(codeLine);
const [figuresLine, tableLine, ...wrongLines] = section('# class figures; the class\'s table as a JSON string; each pupil\'s wrong questions');
const table = JSON.parse(tableLine);

const core = instantiateWithWasi(new WebAssembly.Module(readFileSync(moduleFile)));
const failures = [];
const expect = (what, got, wanted) => {
  if (got !== wanted) failures.push(`${what}:\n  expected: ${String(wanted).slice(0, 400)}\n  got:      ${String(got).slice(0, 400)}`);
};
// The table's byte order mark is its own: a decoder would drop it.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
const givenTexts = () => [...Array(core.given_text_count()).keys()].map((index) =>
  decoder.decode(new Uint8Array(core.memory.buffer, core.given_text(index), core.given_text_size(index))));
// A text passed in as the page passes it; the export's status and texts.
const pass = (name, text) => {
  const bytes = new TextEncoder().encode(text);
  // Room first: the memory may grow, and with it a new buffer.
  const at = core.text_room(bytes.length);
  new Uint8Array(core.memory.buffer, at, bytes.length).set(bytes);
  return { status: core[name](bytes.length), texts: givenTexts() };
};
const call = (name, ...numbers) => ({ status: core[name](...numbers), texts: givenTexts() });
const one = (what, { status, texts }, wantedStatus) => {
  expect(`${what} status`, status, wantedStatus);
  expect(`${what} texts`, texts.length, 1);
  return texts[0];
};

// The golden hand-in and code: the native build's figures, table and wrong
// questions, pupils in the class's order.
expect('class_begin', core.class_begin(), PageStatus.Done);
const taken = statements.length > 2 ? JSON.parse(statements).length : 0;
expect('statements in the golden hand-in', taken > 0, true);
expect('class_add_hand_in', one('class_add_hand_in', pass('class_add_hand_in', statements), HandInStatus.Taken),
  JSON.stringify({ pupil: 0, statements: taken, added: taken }));
// The code's pupil, 8番, comes before the hand-in's 15番, as on a class list.
expect('class_add_summary', one('class_add_summary', pass('class_add_summary', code), HandInStatus.Taken),
  JSON.stringify({ pupil: 0, statements: 0, added: 0 }));
expect('class_pupil_count', core.class_pupil_count(), 2);
const figures = one('class_figures', call('class_figures'), PageStatus.Done);
expect('class_figures', figures, figuresLine);
expect('class_csv', one('class_csv', call('class_csv'), PageStatus.Done), table);
expect('class_csv starts with its byte order mark', table.startsWith('\ufeff組・番,'), true);
wrongLines.forEach((line, index) => {
  expect(`class_pupil_wrong(${index})`, one('class_pupil_wrong', call('class_pupil_wrong', index), PageStatus.Done), line);
});
// The hand-in's pupil (15番, after the code's 8番): the records page's
// figures of its answers, the class's own with one pupil of answers.
const pupils = JSON.parse(figures).pupils;
const handedIn = pupils.findIndex(({ fromSummary }) => !fromSummary);
expect('the pupils in order', JSON.stringify(pupils.map(({ who, fromSummary }) => [who, fromSummary])),
  JSON.stringify([['3年2組 8番 花子', true], ['3年2組 15番 山田 花子', false]]));
expect('class_pupil_figures', one('class_pupil_figures', call('class_pupil_figures', handedIn), PageStatus.Done),
  JSON.stringify(JSON.parse(figures).class));
expect('class_pupil_chart', one('class_pupil_chart', call('class_pupil_chart', handedIn), PageStatus.Done).startsWith('<svg'), true);
// The statements made again are those handed in, each once.
const { status: statementsStatus, texts: made } = call('class_statements');
expect('class_statements status', statementsStatus, PageStatus.Done);
expect('class_statements', `[${made.join(',')}]`, statements);

// The same file again, and the code again: nothing new, no pupil more.
expect('the hand-in again', one('again', pass('class_add_hand_in', statements), HandInStatus.Taken),
  JSON.stringify({ pupil: 1, statements: taken, added: 0 }));
expect('the code again', pass('class_add_summary', code).status, HandInStatus.Taken);
expect('class_pupil_count after both again', core.class_pupil_count(), 2);
expect('class_figures after both again', one('class_figures', call('class_figures'), PageStatus.Done), figuresLine);

// Files and codes that are not taken, each without a text and the class as it was.
const parsed = JSON.parse(statements);
const extension = 'urn:uuid:437f75a2-01b9-47cf-8f14-67349f990f57';
const newer = structuredClone(parsed);
newer[0].context.extensions[extension].v = 2;
for (const [what, name, text, wanted] of [
  ['a foreign JSON', 'class_add_hand_in', '{"statements":[]}', HandInStatus.NotOurs],
  ['the class table', 'class_add_hand_in', table, HandInStatus.NotOurs],
  ['an empty array', 'class_add_hand_in', '[]', HandInStatus.NotOurs],
  ['nothing', 'class_add_hand_in', '', HandInStatus.NotOurs],
  ['a file cut short', 'class_add_hand_in', statements.slice(0, statements.length / 2), HandInStatus.Broken],
  ['a newer version', 'class_add_hand_in', JSON.stringify(newer), HandInStatus.Newer],
  ['a code of a newer version', 'class_add_summary', code.replace('SRTK1', 'SRTK2'), HandInStatus.Newer],
  ['an address as a code', 'class_add_summary', 'https://example.jp/', HandInStatus.NotOurs],
  ['statements as a code', 'class_add_summary', statements, HandInStatus.NotOurs],
]) {
  const { status, texts } = pass(name, text);
  expect(`${what}: ${name} status`, status, wanted);
  expect(`${what}: ${name} texts`, texts.length, 0);
}
expect('class_pupil_count after the refusals', core.class_pupil_count(), 2);

// A pupil's place out of range is refused, with no text.
for (const index of [-1, 2, 2147483647, -2147483648]) {
  for (const name of ['class_pupil_figures', 'class_pupil_chart', 'class_pupil_wrong']) {
    const { status, texts } = call(name, index);
    expect(`${name}(${index}) status`, status, PageStatus.Failed);
    expect(`${name}(${index}) texts`, texts.length, 0);
  }
}

// A hand-in of 50 MB: the golden pupil's statements over and over, each
// copy its own quizzes, their ids as the records page makes them; then 50 MB
// nested deeper than any statement. Neither may bring the module down.
const namespace = Buffer.from('437f75a2-01b9-47cf-8f14-67349f990f57'.replaceAll('-', ''), 'hex');
const uuid5 = (name) => {
  const hash = createHash('sha1').update(namespace).update(name, 'utf8').digest();
  hash[6] = (hash[6] & 0x0f) | 0x50;
  hash[8] = (hash[8] & 0x3f) | 0x80;
  const hex = hash.subarray(0, 16).toString('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
};
const copies = [];
let bytes = 0;
for (let copy = 0; bytes < 50 * 1024 * 1024; ++copy) {
  for (const statement of parsed) {
    const each = structuredClone(statement);
    const record = each.context.extensions[extension];
    record.quiz = `${record.quiz.slice(0, 24)}${copy.toString(16).padStart(12, '0')}`;
    if (each.context.registration) each.context.registration = record.quiz;
    each.id = uuid5(`${record.quiz}/${record.step}`);
    const text = JSON.stringify(each);
    copies.push(text);
    bytes += text.length + 1;
  }
}
const big = `[${copies.join(',')}]`;
core.class_begin();
expect('a hand-in of 50 MB', one('class_add_hand_in of 50 MB', pass('class_add_hand_in', big), HandInStatus.Taken),
  JSON.stringify({ pupil: 0, statements: copies.length, added: copies.length }));
const bigFigures = JSON.parse(one('class_figures of 50 MB', call('class_figures'), PageStatus.Done));
expect('its questions', bigFigures.class.kinds.reduce((sum, { questions }) => sum + questions, 0) * parsed.length,
  JSON.parse(figuresLine).class.kinds.reduce((sum, { questions }) => sum + questions, 0) * copies.length);
expect('50 MB nested', pass('class_add_hand_in', '['.repeat(50 * 1024 * 1024)).status, HandInStatus.NotOurs);
expect('class_pupil_count after 50 MB nested', core.class_pupil_count(), 1);

// Forgotten: no pupil, figures of nobody.
core.class_begin();
expect('class_pupil_count after class_begin', core.class_pupil_count(), 0);
expect('class_figures after class_begin', JSON.parse(one('class_figures', call('class_figures'), PageStatus.Done)).pupils.length, 0);

if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`class exports: the golden class as the native build's; ${copies.length} statements of ${big.length} bytes read`);
