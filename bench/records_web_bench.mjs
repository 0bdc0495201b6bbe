// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's first view in Debian's Chromium and in WebKit: from
// the start of its load to the page showing every figure, with a year of
// records in the store (20,000 answers: 2,000 quizzes of ten questions, one
// in five answered wrong and then shown) against with ten answers (one quiz):
//   node records_web_bench.mjs SITE
// prints, as name=value, one run each:
//   chromium_records_year_ms, chromium_records_ten_ms, webkit_records_year_ms, webkit_records_ten_ms
// and each browser's parts of the first view with a year (the page's
// measures, "records: store" and so on), as <browser>_records_year_parts=store:580,module-read:470,….
// The QR code, below the figures, is made once it comes near the screen,
// which is after the first view.
// WebKit needs a display (bench/run.sh runs on a virtual one).
import { createRequire } from 'node:module';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');
const { startWebKit } = await import('../web/tests/webkit_session.mjs');
const { KEEP_RECORDS, quizRecords } = await import('../web/tests/records_probe.mjs');

const [site] = process.argv.slice(2);
const KINDS = ['mm-cm', 'cm-m', 'mm-m', 'm-km', 'g-kg', 'dl-l', 'ml-dl', 'ml-l'];
const DAY = 86400000;

// A school year from April: eight quizzes a day on 250 days.
function year(quizzes) {
  const records = [];
  const start = Date.UTC(2026, 3, 6, 0, 0);
  for (let quiz = 0; quiz < quizzes; ++quiz) {
    const questions = [];
    for (let number = 0; number < 10; ++number) {
      const value = (quiz * 7 + number * 13) % 97 + 1;
      const answer = String(value * 10);
      // One in five typed ten times too large, then shown.
      const wrong = (quiz + number) % 5 === 0;
      questions.push({ question: `  ${value}cm`, answer, value: value * 10, unit: 'mm', typed: [wrong ? String(value * 100) : answer],
        revealed: wrong });
    }
    const id = `${String(quiz).padStart(8, '0')}-0000-4000-8000-000000000000`;
    records.push(...quizRecords({ quiz: id, kind: KINDS[quiz % KINDS.length],
      time: start + Math.floor(quiz / 8) * DAY + (quiz % 8) * 600000, questions }));
  }
  return records;
}
const YEAR = year(2000);
const TEN = year(1);

// The page's own mark of when it showed the figures.
const READY = "return document.body.dataset.ready === 'true' ? Number(document.body.dataset.readyAt) : null;";
const PARTS = `return performance.getEntriesByType('measure').filter((m) => m.name.startsWith('records: '))
  .map((m) => m.name.slice(9).replace(/ /g, '-') + ':' + Math.round(m.duration)).join(',');`;

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/records.html`;
const results = [];

// Chromium: a fresh context for each store.
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
for (const [name, records] of [['year', YEAR], ['ten', TEN]]) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.evaluate(`(function () { ${KEEP_RECORDS} }).apply(null, [${JSON.stringify(records)}])`);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true', undefined, { timeout: 120000 });
  results.push(`chromium_records_${name}_ms=${await page.evaluate(() => document.body.dataset.readyAt)}`);
  if (name === 'year') results.push(`chromium_records_year_parts=${await page.evaluate(`(function () { ${PARTS} })()`)}`);
  await context.close();
}
await browser.close();

// WebKit: a session for each store.
for (const [name, records] of [['year', YEAR], ['ten', TEN]]) {
  let webkit;
  try {
    webkit = await startWebKit({ quiet: true });
    await webkit.open(url);
    await webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page becomes ready');
    await webkit.run(KEEP_RECORDS, records);
    await webkit.open(url);
    let shown = null;
    for (let tries = 0; shown === null && tries < 1200; ++tries) {
      shown = await webkit.run(READY);
      if (shown === null) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    if (shown !== null) results.push(`webkit_records_${name}_ms=${shown}`);
    if (shown !== null && name === 'year') results.push(`webkit_records_year_parts=${await webkit.run(PARTS)}`);
  } catch (error) {
    console.error(`WebKit: ${error.message}`);
  } finally {
    await webkit?.close();
  }
}
server.close();
console.log(results.join(' '));
