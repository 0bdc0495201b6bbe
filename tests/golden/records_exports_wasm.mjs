// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records module's figures and chart exports as the records page calls
// them, held against the golden table's figures of the same records; and
// the calls it refuses.
//   node records_exports_wasm.mjs soratoko_records.wasm core_golden.txt
import { readFileSync } from 'node:fs';
import { instantiateWithWasi } from '../support/node_wasi.mjs';

const [moduleFile, goldenFile] = process.argv.slice(2);
const golden = readFileSync(goldenFile, 'utf8').split('\n');
const section = (heading) => {
  const start = golden.indexOf(heading) + 1;
  const end = golden.findIndex((line, index) => index >= start && line.startsWith('# '));
  return golden.slice(start, end < 0 ? undefined : end);
};
// Each record read back, as the drill page wrote it, after its count line.
const records = section('# records read back: read, newer, broken; each record as the drill page writes it').slice(1);
const periods = (heading) => section(heading).map((line) => {
  const [bounds, text] = line.split('\t');
  const [from, to] = bounds.split(' ').map(Number);
  return { from, to, text };
});
const figures = periods('# record figures: from, to; the records page\'s JSON');
const charts = periods('# record chart: from, to; the SVG element');

const core = instantiateWithWasi(new WebAssembly.Module(readFileSync(moduleFile)));
const memory = core.memory;

const bytes = new TextEncoder().encode(`[${records.join(',')}]`);
new Uint8Array(memory.buffer, core.text_room(bytes.length), bytes.length).set(bytes);
const failures = [];
const read = core.records_read(bytes.length);
if (records.length === 0 || read !== records.length) failures.push(`read ${read} of ${records.length} records`);

const text = () => (core.given_text_count() === 0 ? ''
  : new TextDecoder().decode(new Uint8Array(memory.buffer, core.given_text(0), core.given_text_size(0))));
const call = (name, from, to) => {
  const status = core[name](from, to);
  return { status, text: text() };
};
const expect = (what, got, wanted) => {
  if (got !== wanted) failures.push(`${what}:\n  expected: ${wanted}\n  got:      ${got}`);
};

for (const { from, to, text: wanted } of figures) {
  const { status, text: got } = call('records_figures', from, to);
  expect(`records_figures(${from}, ${to}) status`, status, 0);
  expect(`records_figures(${from}, ${to})`, got, wanted);
  JSON.parse(got);
}
for (const { from, to, text: wanted } of charts) {
  const { status, text: got } = call('records_chart', from, to);
  expect(`records_chart(${from}, ${to}) status`, status, 0);
  expect(`records_chart(${from}, ${to})`, got, wanted);
}
// All of time, and a period whose bounds fall between milliseconds: a
// record at a time t is in it when from <= t < to.
const everything = figures.find(({ from }) => from === 0).text;
expect('records_figures(-Infinity, Infinity)', call('records_figures', -Infinity, Infinity).text, everything);
const [firstDay] = figures.filter(({ from }) => from !== 0);
const lastStep = Math.max(...JSON.parse(firstDay.text).kinds.map(({ lastPlayed }) => lastPlayed));
expect('records_figures between milliseconds', call('records_figures', firstDay.from - 0.5, lastStep + 0.5).text,
  firstDay.text);
for (const [from, to] of [[NaN, 1], [0, NaN], [2, 1], [Infinity, -Infinity]]) {
  for (const name of ['records_figures', 'records_chart']) {
    const { status, text: got } = call(name, from, to);
    expect(`${name}(${from}, ${to}) status`, status, 1);
    expect(`${name}(${from}, ${to}) text`, got, '');
  }
}
// The records read anew: none, then all again; every export of the same
// period tells of the records read last.
const readAnew = (json) => {
  const given = new TextEncoder().encode(json);
  new Uint8Array(memory.buffer, core.text_room(given.length), given.length).set(given);
  return core.records_read(given.length);
};
const [whole, empty] = [charts.find(({ to }) => to > 1), charts.find(({ to }) => to === 1)];
readAnew('[]');
expect('records_figures after no records read', JSON.parse(call('records_figures', whole.from, whole.to).text).days.length, 0);
expect('records_chart after no records read', call('records_chart', whole.from, whole.to).text, empty.text);
readAnew(`[${records.join(',')}]`);
expect('records_chart once the records are read again', call('records_chart', whole.from, whole.to).text, whole.text);

if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`records exports: ${figures.length} figures and ${charts.length} charts as the golden table's`);
