// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class page in Debian's Chromium: forty pupils' hand-ins of a
// school year each (20,000 answers apiece, 800,000 in all) added at once,
// against one pupil's, each into a fresh class:
//   node class_web_bench.mjs SITE
// prints, as name=value:
//   class_forty_add_ms, class_one_add_ms     from the files chosen to the table shown
//   class_forty_show_ms, class_one_show_ms   the page's own measure of showing the class
//   class_forty_kb, class_one_kb             the page's memory then (JS heap and the module's memory)
//   class_hand_in_mb                         the size of one pupil's hand-in file
// The hand-ins are the records module's statements of a year's records, as
// a pupil's records page makes them.
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');
const { quizRecords } = await import('../web/tests/records_probe.mjs');
const { loadRecordsModule } = await import('../tests/records/records_module.mjs');

const [site] = process.argv.slice(2);
const KINDS = ['mm-cm', 'cm-m', 'mm-m', 'm-km', 'g-kg', 'dl-l', 'ml-dl', 'ml-l'];
const DAY = 86400000;
const PUPILS = 40;

// A school year from April for pupil `pupil`: eight quizzes a day on 250 days.
function year(pupil) {
  const records = [];
  const start = Date.UTC(2026, 3, 6, 0, 0);
  for (let quiz = 0; quiz < 2000; ++quiz) {
    const questions = [];
    for (let number = 0; number < 10; ++number) {
      const value = (quiz * 7 + number * 13 + pupil) % 97 + 1;
      const answer = String(value * 10);
      const wrong = (quiz + number + pupil) % 5 === 0;
      questions.push({ question: `  ${value}cm`, answer, value: value * 10, unit: 'mm', typed: wrong ? [String(value * 100), answer] : [answer] });
    }
    const id = `${String(pupil).padStart(4, '0')}${String(quiz).padStart(4, '0')}-0000-4000-8000-000000000000`;
    records.push(...quizRecords({ quiz: id, kind: KINDS[(quiz + pupil) % KINDS.length],
      time: start + Math.floor(quiz / 8) * DAY + (quiz % 8) * 600000, questions }));
  }
  return records;
}

const module = loadRecordsModule(join(site, 'soratoko_records.wasm'));
const folder = mkdtempSync(join(tmpdir(), 'soratoko-class-bench-'));
const files = [];
for (let pupil = 0; pupil < PUPILS; ++pupil) {
  module.read(year(pupil));
  module.pupil(JSON.stringify({ name: `せいと${pupil + 1}`, group: `3年2組 ${pupil + 1}番`, homePage: 'http://127.0.0.1',
    device: `00000000-0000-4000-8000-${String(pupil).padStart(12, '0')}` }));
  const file = join(folder, `pupil-${pupil + 1}.json`);
  writeFileSync(file, module.text('records_statements', -Infinity, Infinity));
  files.push(file);
}
console.error(`${PUPILS} hand-ins written`);
const handInMb = (statSync(files[0]).size / 1e6).toFixed(1);

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/class.html`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
const results = [`class_hand_in_mb=${handInMb}`];
try {
  for (const [name, chosen] of [['forty', files], ['one', files.slice(0, 1)]]) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const started = await page.evaluate(() => performance.now());
    console.error(`adding ${chosen.length}`);
    await page.locator('#HandInFiles').setInputFiles(chosen);
    await page.waitForFunction((count) => document.body.dataset.pupils === String(count), chosen.length, { timeout: 600000 });
    const ended = await page.evaluate(() => performance.now());
    const show = await page.evaluate(() => performance.getEntriesByName('class: show').at(-1)?.duration ?? NaN);
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const heap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
    // The module's memory is outside the JS heap's count.
    const wasm = await page.evaluate(() => Number(document.body.dataset.moduleBytes ?? 0));
    results.push(`class_${name}_add_ms=${(ended - started).toFixed(0)}`, `class_${name}_show_ms=${show.toFixed(1)}`,
      `class_${name}_kb=${Math.round((heap + wasm) / 1024)}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(results.join(' '));
