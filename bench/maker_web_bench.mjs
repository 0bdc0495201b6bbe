// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page in Debian's Chromium:
//   node maker_web_bench.mjs SITE
// prints, as name=value:
//   maker_web_page_ms  a class set of 30 × 20 questions of every kind (120
//                      pages, seed 1) laid out, per page, median of the runs;
//   heap_kb_1          the page's memory (JS heap and the module's memory)
//                      after one set,
//   heap_kb_100_jobs   after 100 jobs of one set more, one after another,
//   heap_kb_100_sets   after a job of 100 sets,
// each after a garbage collection.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');

const [site] = process.argv.slice(2);
const runs = Number(process.env.SORATOKO_BENCH_RUNS ?? 9);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await serveSite(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
const page = await (await browser.newContext({ serviceWorkers: 'block' })).newPage();
await page.goto(`http://127.0.0.1:${server.address().port}/maker.html`);
await page.waitForFunction(() => document.body.dataset.ready === 'true');
await page.evaluate(() => { window.print = () => {}; });

// One job with these field values; its time from the click to the last page laid out.
async function make({ all = false, count = '10', sets = '1', seed = '1' }) {
  return page.evaluate(async ({ all, count, sets, seed }) => {
    const set = (id, value) => { document.getElementById(id).value = value; };
    // Every kind, or the first alone: the page reads the boxes when it makes the sheets.
    for (const box of document.querySelectorAll('[id^=KindBox]')) box.checked = all || box.id === 'KindBox0';
    set('CountBox', count);
    set('SetsBox', sets);
    set('SeedEdit', seed);
    document.body.dataset.made = '';
    const start = performance.now();
    document.getElementById('PrintButton').click();
    while (!(Number(document.body.dataset.made) > 0)) {
      if (document.body.dataset.made === 'refused') throw new Error('the page refused the options');
      await new Promise((resolve) => setTimeout(resolve, 1));
    }
    return { ms: performance.now() - start, pages: Number(document.body.dataset.made) };
  }, { all, count, sets, seed });
}

const cdp = await page.context().newCDPSession(page);
await cdp.send('Performance.enable');
async function memoryKb() {
  await cdp.send('HeapProfiler.collectGarbage');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  // The module's memory is outside the JS heap's count.
  const wasmBytes = await page.evaluate(() => document.body.dataset.moduleBytes);
  return { heap: Math.round((metric('JSHeapUsedSize') + Number(wasmBytes ?? 0)) / 1024), nodes: metric('Nodes') };
}

const perPage = [];
for (let run = 0; run < runs; ++run) {
  const { ms, pages } = await make({ all: true, count: '20', sets: '30', seed: '1' });
  perPage.push(ms / pages);
}
console.log(`maker_web_page_ms=${median(perPage).toFixed(3)}`);

await make({ sets: '1', seed: '7' });
const one = await memoryKb();
for (let job = 0; job < 100; ++job) await make({ sets: '1', seed: String(job) });
const hundredJobs = await memoryKb();
await make({ sets: '100', seed: '7' });
const hundredSets = await memoryKb();
console.log(`heap_kb_1=${one.heap} heap_kb_100_jobs=${hundredJobs.heap} heap_kb_100_sets=${hundredSets.heap} `
  + `nodes_1=${one.nodes} nodes_100_jobs=${hundredJobs.nodes} nodes_100_sets=${hundredSets.nodes}`);
await browser.close();
server.close();
