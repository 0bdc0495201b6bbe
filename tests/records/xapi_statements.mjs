// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statements the records module makes of a fixed set of records, each
// held to Learning Locker's validator (from web/node_modules), their ids to
// the version-5 UUIDs node's own SHA-1 gives, and the same for the same
// steps however often handed in; and the table and the QR code's text of the
// same records as the module gives them to the page.
//   node xapi_statements.mjs soratoko_records.wasm hand_in_records.json web/package.json
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { loadRecordsModule } from './records_module.mjs';

const [moduleFile, recordsFile, webPackage] = process.argv.slice(2);
const validate = createRequire(resolve(webPackage))('@learninglocker/xapi-validation').default;
const records = JSON.parse(readFileSync(recordsFile, 'utf8'));
const from = Date.UTC(2026, 11, 1);
const to = Date.UTC(2027, 0, 1);
const namespace = '437f75a2-01b9-47cf-8f14-67349f990f57';
const failures = [];
const check = (ok, what) => {
  if (!ok) failures.push(what);
};

function uuid5(name) {
  const hash = createHash('sha1').update(Buffer.from(namespace.replaceAll('-', ''), 'hex')).update(name, 'utf8').digest();
  hash[6] = (hash[6] & 0x0f) | 0x50;
  hash[8] = (hash[8] & 0x3f) | 0x80;
  const hex = hash.subarray(0, 16).toString('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

function statementsOf(recordsGiven, pupil) {
  const core = loadRecordsModule(moduleFile);
  core.read(recordsGiven);
  check(core.pupil(pupil) === 0, `pupil ${pupil} refused`);
  const text = core.text('records_statements', from, to);
  check(text !== null, `no statements for ${pupil}`);
  return JSON.parse(text ?? '[]');
}

const named = JSON.stringify({ name: '  山田 花子 ', group: '3年2組 15番', homePage: 'https://soratoko.example.jp/', device: 'c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4' });
const statements = statementsOf(records, named);
// Every answer and every end in the period, the step handed in twice once.
const expected = records.filter((r) => r.time >= from && r.time < to && (r.type === 'answer' || r.type === 'end'));
const steps = [...new Map(expected.map((r) => [`${r.quiz}/${r.step}`, r])).values()];
check(statements.length === steps.length, `${statements.length} statements, ${steps.length} expected`);
for (const statement of statements) {
  const warnings = validate(statement);
  check(warnings.length === 0, `statement ${statement.id}: ${JSON.stringify(warnings)}`);
}
check(JSON.stringify(statements.map((s) => s.id)) === JSON.stringify(steps.map((r) => uuid5(`${r.quiz}/${r.step}`))),
  'ids are not the version-5 UUIDs of "<quiz>/<step>", in time order');
check(new Set(statements.map((s) => s.id)).size === statements.length, 'two steps share an id');
// Each statement carries its step whole, the record as the device kept it
// and the pupil's name and group apart, for the class page to read back.
const extension = 'urn:uuid:437f75a2-01b9-47cf-8f14-67349f990f57';
const sortedJson = (value) => JSON.stringify(value, (key, each) => (each && typeof each === 'object' && !Array.isArray(each)
  ? Object.fromEntries(Object.entries(each).sort(([a], [b]) => (a < b ? -1 : 1))) : each));
statements.forEach((statement, index) => {
  const carried = statement.context.extensions?.[extension];
  check(sortedJson(carried) === sortedJson({ ...steps[index], name: '山田 花子', group: '3年2組 15番' }),
    `statement ${statement.id} carries ${JSON.stringify(carried)}, not its record`);
});
check(statements.every((s) => s.actor.name === '3年2組 15番 山田 花子' && s.actor.account.homePage === 'https://soratoko.example.jp'),
  `actor ${JSON.stringify(statements[0]?.actor)}`);

// The records merged twice and in another order: the same statements.
const merged = statementsOf([...records].reverse().concat(records), named);
check(JSON.stringify(merged) === JSON.stringify(statements), 'the same records handed in twice give other statements');

// A pupil who gave no name: the device's id, so that one device's hand-ins merge.
const unnamed = statementsOf(records, JSON.stringify({ name: '', group: '', homePage: 'https://soratoko.example.jp', device: 'c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4' }));
check(unnamed.every((s) => s.actor.name === 'c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4' && validate(s).length === 0), 'unnamed actor');
check(JSON.stringify(unnamed.map((s) => s.id)) === JSON.stringify(statements.map((s) => s.id)), 'ids depend on the pupil');

// Refusals: no JSON, a device that is no UUID, no site, no pupil at all.
const core = loadRecordsModule(moduleFile);
core.read(records);
check(core.text('records_statements', from, to) === null, 'statements without a pupil');
for (const bad of ['{"name":', '[]', '{"name":1}', '{"device":"12"}', '{"homePage":"javascript:alert(1)"}', `{"name":"${'あ'.repeat(101)}"}`]) {
  check(core.pupil(bad) === 1, `pupil ${bad} taken`);
}
check(core.pupil('{"name":"花子","homePage":""}') === 0 && core.text('records_statements', from, to) === null, 'statements without a site');

// The other exports of the hand-in answer as the native build does (its
// tests hold their contents): the table with its byte order mark, and the
// QR code's text read back by the class page's export.
core.pupil(named);
const csv = core.text('records_csv', from, to);
check(csv?.startsWith('\ufeff名前,組・番,日時,') && csv.split('\r\n').length === 11, `table ${csv?.slice(0, 40)}`);
const summary = core.text('records_summary', from, to);
check(summary !== null && new TextEncoder().encode(summary).length <= 213, `summary ${summary}`);
const readSummary = (text) => JSON.parse(core.text('records_read_summary', core.pass(text)) ?? 'null');
const read = readSummary(summary ?? '');
check(read?.status === 'read' && read.name === '山田 花子' && read.group === '3年2組 15番' && read.firstDay === '2026-12-29' && read.lastDay === '2026-12-30' &&
  JSON.stringify(read.kinds.map((k) => [k.kind, k.questions, k.firstTryRight, k.lastScore])) ===
    JSON.stringify([['cm-m', 3, 1, 33], ['cm2-m2', 1, 0, 0], ['percent', 2, 0, null], ['kg-t', 1, 1, 100]]),
  `summary read back ${JSON.stringify(read)}`);
check(readSummary('SRTK2\n…')?.status === 'newer' && readSummary('https://example.jp')?.status === 'notOurs', 'summaries refused');

// A bad period, as the figures take it: no bound, or an end before the start.
for (const name of ['records_statements', 'records_csv', 'records_summary', 'records_card']) {
  check(core.text(name, NaN, to) === null && core.text(name, to, from) === null, `${name} of a bad period`);
  check(core.text(name, -Infinity, Infinity) !== null, `${name} of all time`);
}

if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`${statements.length} statements valid, ids stable and distinct`);
