// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class module's mistake-sheet exports under node, called as the class
// page calls them: pupils as class_pupil_wrong gives them, the job read and
// its pages drawn; every text that is no such JSON and every number out of
// its range refused, and a refusal leaves what was taken before.
//   node mistake_sheets_wasm.mjs soratoko_class.wasm REPO
import { readFileSync } from 'node:fs';
import { readSeamOf } from '../../web/tools/read_seam.mjs';
import { instantiateWithWasi } from '../support/node_wasi.mjs';

const [moduleFile, root] = process.argv.slice(2);
const { PageStatus } = readSeamOf(root);
const module = new WebAssembly.Module(readFileSync(moduleFile));
const failures = [];
const expect = (what, got, wanted) => {
  if (got !== wanted) failures.push(`${what}:\n  expected: ${wanted}\n  got:      ${got}`);
};

// Only WASI's clock and the calls through which the C++ library tells a
// fatal error: no page imports.
const allowed = new Set(['clock_time_get', 'fd_write', 'fd_seek', 'fd_close'].map((name) => `wasi_snapshot_preview1.${name}`));
for (const { module: from, name } of WebAssembly.Module.imports(module)) {
  expect(`import ${from}.${name}`, allowed.has(`${from}.${name}`), true);
}
const core = instantiateWithWasi(module);

const texts = () => [...Array(core.given_text_count()).keys()].map((index) =>
  new TextDecoder().decode(new Uint8Array(core.memory.buffer, core.given_text(index), core.given_text_size(index))));
const addBytes = (bytes) => {
  new Uint8Array(core.memory.buffer, core.text_room(bytes.length), bytes.length).set(bytes);
  return core.mistakes_add_pupil(bytes.length);
};
const add = (pupil) => addBytes(new TextEncoder().encode(typeof pupil === 'string' ? pupil : JSON.stringify(pupil)));

const listed = (pupils) => pupils.map(({ pupil, name }) => `${pupil} ${name}`).join(', ');
const question = (kind, questionText, answerUnit, answerText, wrong) => ({ kind, questionText, answerUnit, answerText, wrong });
const hanako = { name: '山田 花子', questions: [question('cm-m', '   250cm', 'm', '  2.50', 3), question('mm-cm', '     3cm', 'mm', '    30', 1)] };
const ichiro = { name: '佐藤 一郎', questions: [] };
const jiro = { name: '鈴木 次郎', questions: [question('percent', '  0.35', '％', '    35', 2)] };

// Refused pupils: none of them is added.
core.mistakes_begin();
expect('the first pupil', add(hanako), PageStatus.Done);
const good = question('cm-m', '   250cm', 'm', '  2.50', 1);
const refusedPupils = {
  'no JSON': '{"name":',
  'an array': [],
  'no name': { questions: [] },
  'a name that is no text': { name: 7, questions: [] },
  'no questions': { name: 'a' },
  'questions that are no list': { name: 'a', questions: {} },
  'a question that is no object': { name: 'a', questions: ['cm-m'] },
  'an unknown kind': { name: 'a', questions: [{ ...good, kind: 'cm-km' }] },
  'a unit of another kind': { name: 'a', questions: [{ ...good, answerUnit: 'km' }] },
  'no question text': { name: 'a', questions: [{ ...good, questionText: '' }] },
  'an answer that is no text': { name: 'a', questions: [{ ...good, answerText: 2.5 }] },
  'no times wrong': { name: 'a', questions: [{ kind: 'cm-m', questionText: '   250cm', answerUnit: 'm', answerText: '  2.50' }] },
  'wrong 0 times': { name: 'a', questions: [{ ...good, wrong: 0 }] },
  'wrong -1 times': { name: 'a', questions: [{ ...good, wrong: -1 }] },
  'wrong 1.5 times': { name: 'a', questions: [{ ...good, wrong: 1.5 }] },
  'wrong 2147483648 times': { name: 'a', questions: [{ ...good, wrong: 2147483648 }] },
  'wrong "2" times': { name: 'a', questions: [{ ...good, wrong: '2' }] },
  'wrong NaN times': '{"name":"a","questions":[{"kind":"cm-m","questionText":"   250cm","answerUnit":"m","answerText":"  2.50","wrong":NaN}]}',
};
for (const [what, pupil] of Object.entries(refusedPupils)) expect(`a pupil with ${what}`, add(pupil), PageStatus.Failed);
// A name whose bytes are no UTF-8.
const broken = new TextEncoder().encode('{"name":"\u00ff","questions":[]}').map((byte) => (byte === 0xc3 ? 0xff : byte));
expect('a name that is no UTF-8', addBytes(broken), PageStatus.Failed);
expect('wrong 2147483647 times', add({ name: 'z', questions: [{ ...good, wrong: 2147483647 }] }), PageStatus.Done);

const read = (...values) => {
  const pages = core.mistakes_read(...values);
  const given = texts();
  return { pages, job: given.length === 1 ? JSON.parse(given[0]) : null, count: given.length };
};
{
  const { pages, job } = read(10, 4711, 0, 0, 0);
  expect('pages of the pupils taken', pages, 4);
  expect('the pupils taken', listed(job.sets), '0 山田 花子, 1 z');
}

// A class: a pupil with no mistakes gets no set, and the page is told so.
core.mistakes_begin();
expect('no job after mistakes_begin', core.mistakes_draw_page(0, 0.88), PageStatus.Failed);
for (const pupil of [hanako, ichiro, jiro]) expect(`pupil ${pupil.name}`, add(pupil), PageStatus.Done);
expect('no job before it is read', core.mistakes_draw_page(0, 0.88), PageStatus.Failed);
const whole = read(12, 4711, 1, 0, 1); // B5, the drill's layout, answers at the end
expect('pages of the class', whole.pages, 8);
expect('the sets', listed(whole.job.sets), '0 山田 花子, 2 鈴木 次郎');
expect('who gets none', listed(whole.job.withoutMistakes), '1 佐藤 一郎');
expect('the line for the teacher', whole.job.withoutMistakesLine, 'まちがえた問題がないので、用紙はありません：佐藤 一郎');

const draw = (index, ascent = 0.88) => {
  const status = core.mistakes_draw_page(index, ascent);
  const given = texts();
  return { status, svg: given.length === 1 ? given[0] : null, count: given.length };
};
const pagesOf = (count) => [...Array(count).keys()].map((index) => {
  const { status, svg } = draw(index);
  expect(`page ${index}`, status, PageStatus.Done);
  return svg;
});
const classPages = pagesOf(whole.pages);
// Answers at the end: each pupil's question pages (two of ten and two), then the answers.
const footers = classPages.map((svg) => (svg.match(/>((?:こたえ\u3000)?[^<>]*さんのセット\u3000シード 4711)</) || [])[1]);
expect('the footers', JSON.stringify(footers), JSON.stringify([
  '山田 花子さんのセット\u3000シード 4711', '山田 花子さんのセット\u3000シード 4711',
  '鈴木 次郎さんのセット\u3000シード 4711', '鈴木 次郎さんのセット\u3000シード 4711',
  'こたえ\u3000山田 花子さんのセット\u3000シード 4711', 'こたえ\u3000山田 花子さんのセット\u3000シード 4711',
  'こたえ\u3000鈴木 次郎さんのセット\u3000シード 4711', 'こたえ\u3000鈴木 次郎さんのセット\u3000シード 4711']));
classPages.forEach((svg, index) => {
  expect(`page ${index} is an SVG page`, svg.startsWith('<svg'), true);
  expect(`page ${index} has the pupil's name on its own`, svg.includes(`>${index % 4 < 2 ? '山田 花子' : '鈴木 次郎'}</text>`), true);
  expect(`page ${index} has no options line`, svg.includes('--count'), false);
});
// The wrong questions first: the most often wrong, then the other.
expect('her first question', /250cm\(m\) =[\s\S]*3cm\(mm\) =/.test(classPages[0]), true);
expect('its answer', classPages[4].includes('   250cm =   2.50 m'), true);

// The same seed, the same pages; one pupil alone, that pupil's pages of the class's job.
expect('the same job again', JSON.stringify(pagesOf(read(12, 4711, 1, 0, 1).pages)), JSON.stringify(classPages));
core.mistakes_begin();
add(jiro);
const alone = read(12, 4711, 1, 0, 1);
expect('his pages alone', alone.pages, 4);
const alonePages = pagesOf(alone.pages);
expect('his pages as in the class', JSON.stringify(alonePages), JSON.stringify([classPages[2], classPages[3], classPages[6], classPages[7]]));
const otherSeed = pagesOf(read(12, 4712, 1, 0, 1).pages);
expect('another seed, other questions', otherSeed[0] !== alonePages[0], true);
expect('another seed, his wrong question first still', otherSeed[0].includes('0.35(％) ='), true);

// Every value at either end of its range, then one past it.
const taken = [[1, 0, 0, 0, 0], [100, 4294967295, 4, 1, 2]];
for (const values of taken) expect(`mistakes_read(${values})`, read(...values).pages > 0, true);
const refused = [[0, 0, 0, 0, 0], [101, 0, 0, 0, 0], [1.5, 0, 0, 0, 0], [NaN, 0, 0, 0, 0], [Infinity, 0, 0, 0, 0],
  [10, -1, 0, 0, 0], [10, 4294967296, 0, 0, 0], [10, 0.5, 0, 0, 0], [10, NaN, 0, 0, 0],
  [10, 0, -1, 0, 0], [10, 0, 5, 0, 0], [10, 0, 0.5, 0, 0], [10, 0, 0, 2, 0], [10, 0, 0, -1, 0], [10, 0, 0, 0, 3], [10, 0, 0, 0, NaN]];
for (const values of refused) {
  const { pages, count } = read(...values);
  expect(`mistakes_read(${values})`, pages, -1);
  expect(`mistakes_read(${values}) texts`, count, 0);
  expect(`a page after mistakes_read(${values})`, core.mistakes_draw_page(0, 0.88), PageStatus.Failed);
}
const last = read(10, 0, 0, 0, 2); // no answers: one page
expect('pages without answers', last.pages, 1);
for (const [index, ascent] of [[-1, 0.88], [1, 0.88], [0.5, 0.88], [NaN, 0.88], [0, NaN], [0, -0.1], [0, 2.5], [0, Infinity]]) {
  const { status, count } = draw(index, ascent);
  expect(`mistakes_draw_page(${index}, ${ascent})`, status, PageStatus.Failed);
  expect(`mistakes_draw_page(${index}, ${ascent}) texts`, count, 0);
}
expect('the page in range', draw(0).status, PageStatus.Done);

if (failures.length > 0) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log(`mistake sheets: ${Object.keys(refusedPupils).length + 1} pupils and ${refused.length} readings refused, ${classPages.length} pages of a class`);
