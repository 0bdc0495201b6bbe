// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's benchmarks, each a ratio against a baseline measured in the
// same run; nothing here fails.
//   node web_bench.mjs SITE [ANSWERS]
// Prints lines of "name=value" for bench/run.sh:
//   site_raw_kb, site_gzip_kb, site_brotli_kb, wasm_raw_kb, wasm_brotli_kb
//   ready_ms, bare_ready_ms            navigation to a page that takes input
//   chromium_p99_ms, chromium_median_ms, webkit_p99_ms, webkit_median_ms
//                                      Return to the frame that shows the verdict
//   chromium_handled_p99_ms, webkit_handled_p99_ms
//                                      Return to the verdict in its box
// WebKit needs a display (bench/run.sh runs on a virtual one).
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');
const { answerOf } = await import('../web/tests/keyboard_quiz.mjs');
const { startWebKit } = await import('../web/tests/webkit_session.mjs');

const [site, answersText = '1000'] = process.argv.slice(2);
const answers = Number(answersText);
const runs = Number(process.env.SORATOKO_BENCH_RUNS ?? 9);
const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.ceil(values.length * share) - 1)];
const kb = (bytes) => (bytes / 1024).toFixed(1);

// 1. What a school's server sends: every file, compressed as servers do.
let raw = 0, gzip = 0, brotli = 0;
const walk = (folder) => {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) { walk(path); continue; }
    const bytes = readFileSync(path);
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
};
walk(site);
const wasm = readFileSync(join(site, 'soratoko_core.wasm'));
console.log(`site_raw_kb=${kb(raw)} site_gzip_kb=${kb(gzip)} site_brotli_kb=${kb(brotli)}`);
console.log(`wasm_raw_kb=${kb(wasm.length)} wasm_brotli_kb=${kb(brotliCompressSync(wasm).length)}`);

// 2. Navigation to a page that takes input, first visit, against a bare page
// with one text box served the same way; alternating, fresh profile each.
const bareSite = mkdtempSync(join(tmpdir(), 'soratoko-bare-'));
writeFileSync(join(bareSite, 'index.html'), '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>bare</title>'
  + '<input type="text" aria-label="box"><script type="module" src="bare.js"></script></html>');
writeFileSync(join(bareSite, 'bare.js'), 'document.querySelector("input").focus();\n'
  + 'document.body.dataset.ready = "true"; document.body.dataset.readyAt = performance.now().toFixed(1);\n');
const server = await serveSite(site);
const bareServer = await serveSite(bareSite);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS, ignoreDefaultArgs: ['--mute-audio'] });
const readyTimes = { page: [], bare: [] };
for (let run = 0; run < runs; ++run) {
  for (const [which, port] of [['page', server.address().port], ['bare', bareServer.address().port]]) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    readyTimes[which].push(Number(await page.evaluate(() => document.body.dataset.readyAt)));
    await context.close();
  }
}
console.log(`ready_ms=${median(readyTimes.page)} bare_ready_ms=${median(readyTimes.bare)}`);
bareServer.close();
rmSync(bareSite, { recursive: true, force: true });

// 3. Return to the verdict: timed in the page from the key's event to the
// verdict in its box (the page's handler and the core's step done) and to
// the start of the next frame, which draws it.
const TIMING = `window.__answerTimes = { handled: [], drawn: [] };
const answering = (event) => event.key === 'Enter' && event.target.id === 'Edit2';
window.addEventListener('keydown', (event) => {
  if (!answering(event)) return;
  const at = event.timeStamp;
  requestAnimationFrame(() => window.__answerTimes.drawn.push(performance.now() - at));
}, true);
// The page's handler and the core's step, which runs in its microtasks, are
// done when the event comes back up to the window.
window.addEventListener('keydown', (event) => {
  if (answering(event)) window.__answerTimes.handled.push(performance.now() - event.timeStamp);
});`;

// A quiz of `answers` answers, right and wrong by turns, through press(key)
// and type(text); value(id) reads a box.
async function answerMany(value, press, type) {
  await press('Enter'); // スタート
  for (let n = 0; n < answers; ++n) {
    const right = n % 2 === 1;
    const typed = await value('Edit2');
    for (let i = 0; i < typed.length; ++i) await press('Backspace');
    await type(right ? answerOf(0, await value('Edit1'), await value('Edit5')) : '7.77');
    await press('Enter');
  }
}

const page = await (await browser.newContext()).newPage();
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForFunction(() => document.body.dataset.ready === 'true');
await page.evaluate(TIMING);
await answerMany((id) => page.evaluate((name) => document.getElementById(name).value, id),
  (key) => page.keyboard.press(key), (text) => page.keyboard.type(text));
const report = (browserName, times) => console.log(`${browserName}_p99_ms=${percentile(times.drawn, 0.99).toFixed(1)} `
  + `${browserName}_median_ms=${median(times.drawn).toFixed(1)} ${browserName}_handled_p99_ms=${percentile(times.handled, 0.99).toFixed(1)} `
  + `${browserName}_answers=${times.drawn.length}`);
report('chromium', await page.evaluate(() => window.__answerTimes));
await browser.close();

// The same in WebKit, over WebDriver.
let webkit;
try {
  webkit = await startWebKit({ quiet: true });
  const { run } = webkit;
  await webkit.open(`http://127.0.0.1:${server.address().port}/`);
  while (!(await run("return document.body.dataset.ready === 'true';"))) await new Promise((r) => setTimeout(r, 50));
  await run(TIMING);
  await answerMany((id) => run('return document.getElementById(arguments[0]).value;', id), webkit.press, webkit.type);
  report('webkit', await run('return window.__answerTimes;'));
} catch (error) {
  console.log(`webkit_error=${String(error.message ?? error).replace(/\s+/g, '_')}`);
} finally {
  await webkit?.close();
  server.close();
}
