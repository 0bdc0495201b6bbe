// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill and maker exports of the page's module under node, called with
// the seam's codes as the site's build reads them from the headers: every
// number in its range is taken, every other refused with Failed, and a
// refused choice leaves the one before it.
//   node refused_codes.mjs soratoko_core.wasm REPO
import { readFileSync } from 'node:fs';
import { readSeamOf } from '../../web/tools/read_seam.mjs';
import { nodeWasi } from '../support/node_wasi.mjs';

const [moduleFile, root] = process.argv.slice(2);
const { PageStatus, FileStatus, MakerChoice, MakerField, PaperMeasure, PrintBox } = readSeamOf(root);

// A page whose pictures and sounds are always there.
let instance;
const page = {
  show_text() {}, set_message_colour() {}, focus_typed_answer() {}, add_sheet() {}, keep_record() {},
  show_picture: () => FileStatus.Done,
  play_sound: () => FileStatus.Done,
};
// The drill's module also asks for entropy, which makes a quiz's id.
const wasi = {
  ...nodeWasi(() => instance.exports.memory),
  random_get(at, length) {
    crypto.getRandomValues(new Uint8Array(instance.exports.memory.buffer, at, length));
    return 0;
  },
};
instance = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(moduleFile)), { page, wasi_snapshot_preview1: wasi });
const core = instance.exports;
core._initialize();
// The texts the last export answered with.
const givenTexts = () => [...Array(core.given_text_count()).keys()].map((index) =>
  new TextDecoder().decode(new Uint8Array(core.memory.buffer, core.given_text(index), core.given_text_size(index))));

const give = (field, text) => {
  const bytes = new TextEncoder().encode(text);
  new Uint8Array(core.memory.buffer, core.text_buffer(), bytes.length).set(bytes);
  return core.maker_give_field(field, bytes.length);
};

const failures = [];
const expect = (what, got, wanted) => {
  if (got !== wanted) failures.push(`${what}: ${got}, not ${wanted}`);
};

// Each choice of the maker with the number of its items, then one past
// either end of each.
// Numbers: the maker's own, then years 2 to 5.
const items = { WholeOnly: 2, Answers: 3, Paper: 5, Layout: 2, Numbers: 5 };
core.maker_begin();
for (const [option, count] of Object.entries(items)) {
  for (let choice = -1; choice <= count; ++choice) {
    const wanted = choice >= 0 && choice < count ? PageStatus.Done : PageStatus.Failed;
    expect(`maker_choose(${option}, ${choice})`, core.maker_choose(MakerChoice[option], choice), wanted);
  }
}
for (const option of [-1, Math.max(...Object.values(MakerChoice)) + 1]) {
  expect(`maker_choose(${option}, 0)`, core.maker_choose(option, 0), PageStatus.Failed);
}
const kinds = core.maker_kind_count();
for (const [kind, wanted] of [[-1, PageStatus.Failed], [0, PageStatus.Done], [kinds - 1, PageStatus.Done], [kinds, PageStatus.Failed]]) {
  expect(`maker_choose_kind(${kind})`, core.maker_choose_kind(kind), wanted);
}
for (const [field, wanted] of [[MakerField.Count, PageStatus.Done], [MakerField.OnlySets, PageStatus.Done],
  [MakerField.Kinds, PageStatus.Failed], [-1, PageStatus.Failed]]) {
  expect(`maker_give_field(${field})`, core.maker_give_field(field, 0), wanted);
}
for (const field of [MakerField.Kinds, -1]) expect(`maker_field_typed(${field})`, core.maker_field_typed(field, 0), -1);

// B5 chosen, then a paper past the list: the job is still on B5.
core.maker_begin();
core.maker_choose_kind(0);
give(MakerField.Count, '10');
give(MakerField.Sets, '1');
expect('maker_choose(Paper, B5)', core.maker_choose(MakerChoice.Paper, 1), PageStatus.Done);
expect('maker_choose(Paper, 7)', core.maker_choose(MakerChoice.Paper, 7), PageStatus.Failed);
expect('maker_read', core.maker_read(0) > 0, true);
expect('the paper\'s width after a refused paper', Math.round(core.maker_paper(PaperMeasure.Width)), 182);

// The drill's kinds: one past either end is refused with no box's text, and
// the quiz goes on.
expect('quiz_create', core.quiz_create(), PageStatus.Done);
const drillKinds = core.kind_count();
for (const [kind, wanted] of [[-1, PageStatus.Failed], [0, PageStatus.Done], [drillKinds - 1, PageStatus.Done],
  [drillKinds, PageStatus.Failed]]) {
  expect(`quiz_start(${kind})`, core.quiz_start(kind), wanted);
  if (wanted === PageStatus.Failed) expect(`quiz_start(${kind})'s error texts`, givenTexts().length, 0);
  expect(`quiz_print(0, ${kind})`, core.quiz_print(0, kind, 0.88), wanted);
}

// A list crosses as its texts one by one: the count box's caption, prompt
// and first text.
expect('quiz_toggle_count', core.quiz_toggle_count(), PageStatus.CountBoxShown);
expect('the count box\'s texts', givenTexts().length, 3);
expect('the count box\'s texts without a line break', givenTexts().some((text) => text.includes('\n')), false);
expect('maker_draw_page past the plan', core.maker_draw_page(1000, 0.88), PageStatus.Failed);

// The print button's boxes as the window shows them: the confirmation when
// the count is chosen, else the information box, after which OK ends it.
for (const [call, answer, wanted] of [['print_first_box', 1, PrintBox.Confirmation], ['print_first_box', 0, PrintBox.Information],
  ['print_box_after_information', 1, PrintBox.None], ['print_box_after_information', 0, PrintBox.Confirmation]]) {
  if (typeof core[call] !== 'function') failures.push(`no ${call} export`);
  else expect(`${call}(${answer})`, core[call](answer), wanted);
}

// The boxes' numbers of items, which the site's build draws sample sheets of.
for (const [option, count] of Object.entries(items)) {
  if (typeof core.maker_choice_count !== 'function') failures.push('no maker_choice_count export');
  else expect(`maker_choice_count(${option})`, core.maker_choice_count(MakerChoice[option]), count);
}

if (failures.length > 0) {
  for (const failure of failures) console.error(failure);
  process.exit(1);
}
console.log('every code in its range taken, every other refused');
