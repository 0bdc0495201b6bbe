// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class page in WebKit, the engine of iPad's Safari (Debian's
// WebKitWebDriver with the MiniBrowser, on the display in DISPLAY):
//   node webkit_class.mjs SITE
// Three pupils' hand-ins, made by the records module as their records pages
// make them, chosen in the page's file picker: the class table shows each
// pupil's kinds with the questions and first-try rates of the pupil's own
// figures.
import { strict as assert } from 'node:assert';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { loadRecordsModule } from '../../tests/records/records_module.mjs';
import { serveSite } from '../tools/serve_site.mjs';
import { quizRecords } from './records_probe.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site] = process.argv.slice(2);

// Pupil `pupil`'s quizzes: three kinds, one answer in three first wrong.
function recordsOf(pupil) {
  const records = [];
  ['cm-m', 'g-kg', 'ml-l'].forEach((kind, index) => {
    const questions = [];
    for (let number = 0; number < 4 + pupil; ++number) {
      const value = 10 + pupil * 7 + number;
      const answer = String(value * 10);
      questions.push({ question: `  ${value}cm`, answer, value: value * 10, unit: 'mm',
        typed: (number + pupil) % 3 === 0 ? [String(value * 100), answer] : [answer] });
    }
    records.push(...quizRecords({ quiz: `0000000${pupil}-000${index}-4000-8000-000000000000`, kind,
      time: Date.UTC(2026, 11, 1 + index, 0, 0) + pupil * 60000, questions }));
  });
  return records;
}

const module = loadRecordsModule(join(site, 'soratoko_records.wasm'));
const folder = mkdtempSync(join(tmpdir(), 'soratoko-webkit-class-'));
const server = await serveSite(site);
let webkit;
let failed = false;
try {
  const files = [];
  const expected = [];
  for (let pupil = 0; pupil < 3; ++pupil) {
    module.read(recordsOf(pupil));
    module.pupil(JSON.stringify({ name: `せいと${pupil + 1}`, group: `3年2組 ${pupil + 1}番`, homePage: 'http://127.0.0.1',
      device: `00000000-0000-4000-8000-00000000000${pupil}` }));
    const file = join(folder, `pupil-${pupil + 1}.json`);
    writeFileSync(file, module.text('records_statements', -Infinity, Infinity));
    files.push(file);
    for (const kind of JSON.parse(module.text('records_figures', -Infinity, Infinity)).kinds) {
      expected.push([`3年2組 ${pupil + 1}番`, kind.kind, kind.questions, kind.firstTryRate]);
    }
  }
  webkit = await startWebKit({ quiet: true });
  await webkit.open(`http://127.0.0.1:${server.address().port}/class.html`);
  await webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page becomes ready');
  await webkit.sendKeys('#HandInFiles', files.join('\n'));
  await webkit.waitFor("return document.body.dataset.pupils === '3';", 'three pupils are shown');
  const rows = await webkit.run(`return [...document.querySelectorAll('#PupilTable tbody tr')].map((row) => {
    const cells = [...row.children].map((cell) => cell.textContent);
    return [cells[0], row.dataset.kind, Number(cells[3]), Number(cells[4].match(/\\d+/)[0])];
  });`);
  const order = (a, b) => `${a[0]} ${a[1]}`.localeCompare(`${b[0]} ${b[1]}`);
  assert.deepEqual([...rows].sort(order), [...expected].sort(order), 'the class table is each pupil\'s own figures');
  assert.equal(await webkit.run("return document.querySelectorAll('#Refusals li').length;"), 0);
  console.log(`class page in WebKit: ${files.length} files chosen, ${rows.length} rows as each pupil's own figures have them`);
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close();
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
