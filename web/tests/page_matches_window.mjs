// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page against the drill window, each as it is drawn: the window
// as Qt lays it out (window_rendering), the page as the browser does, in
// Chromium and in WebKit, at a Chromebook's, an iPad's and a phone's size.
// Every control must stand at the window's place with the window's size,
// and show its text in the window's pixel size, weight and colour.
//   node page_matches_window.mjs SITE WINDOW_RENDERING
// WebKit runs on the display in DISPLAY.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { serveSite } from '../tools/serve_site.mjs';
import { CHROMIUM, CHROMIUM_ARGS } from './chromium_session.mjs';
import { READY } from './page_probe.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site, windowRendering] = process.argv.slice(2);
const windowDrawn = JSON.parse(execFileSync(windowRendering, { stdio: ['ignore', 'pipe', 'inherit'] }).toString());

// A window pixel may come out a little off after the page's scaling.
const PLACE_TOLERANCE = 0.5;

// The same controls on the page, in the window's pixels: the places through
// the form's own scale, the faces as the browser resolved them.
const PAGE_RENDERING = `
  const form = document.getElementById('Form1');
  const frame = form.getBoundingClientRect();
  const scale = frame.width / form.offsetWidth;
  return arguments[0].map((name) => {
    const element = document.getElementById(name);
    if (!element) return { name, missing: true };
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return { name, x: (box.left - frame.left) / scale, y: (box.top - frame.top) / scale, width: box.width / scale,
      height: box.height / scale, fontPixels: parseFloat(style.fontSize), bold: Number(style.fontWeight) >= 600,
      colour: style.color };
  });`;

function cssColour(hex) {
  const value = Number.parseInt(hex.slice(1), 16);
  return `rgb(${value >> 16}, ${(value >> 8) & 0xff}, ${value & 0xff})`;
}

// Every difference between the page and the window, one line each.
function differences(pageControls) {
  const found = [];
  for (const [index, drawn] of windowDrawn.controls.entries()) {
    const shown = pageControls[index];
    if (shown.missing) {
      found.push(`${drawn.name}: not on the page`);
      continue;
    }
    for (const measure of ['x', 'y', 'width', 'height']) {
      if (Math.abs(shown[measure] - drawn[measure]) > PLACE_TOLERANCE)
        found.push(`${drawn.name}: ${measure} ${shown[measure].toFixed(2)} on the page, ${drawn[measure]} in the window`);
    }
    if (drawn.fontPixels === undefined) continue;
    if (shown.fontPixels !== drawn.fontPixels)
      found.push(`${drawn.name}: text ${shown.fontPixels}px on the page, ${drawn.fontPixels}px in the window`);
    if (shown.bold !== drawn.bold)
      found.push(`${drawn.name}: text ${shown.bold ? 'bold' : 'regular'} on the page, ${drawn.bold ? 'bold' : 'regular'} in the window`);
    if (shown.colour !== cssColour(drawn.colour))
      found.push(`${drawn.name}: text ${shown.colour} on the page, ${cssColour(drawn.colour)} in the window`);
  }
  return found;
}

const names = windowDrawn.controls.map((control) => control.name);
const SIZES = [[1366, 768], [1080, 810], [390, 844]];
const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/`;
let failed = 0;
const check = (browserName, size, pageControls) => {
  const found = differences(pageControls);
  if (found.length === 0) {
    console.log(`  ${browserName} at ${size.join('x')}: all ${names.length} controls as in the window`);
    return;
  }
  failed += 1;
  console.log(`  FAIL ${browserName} at ${size.join('x')}: ${found.length} differences\n    ${found.join('\n    ')}`);
};

try {
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS });
  for (const [width, height] of SIZES) {
    const context = await browser.newContext({ locale: 'ja-JP', viewport: { width, height } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const run = (script, ...args) => page.evaluate(`(function () { ${script} }).apply(null, ${JSON.stringify(args)})`);
    check('Chromium', [width, height], await run(PAGE_RENDERING, names));
    await context.close();
  }
  await browser.close();

  const webkit = await startWebKit({ quiet: true });
  try {
    await webkit.open(url);
    await webkit.waitFor(READY, 'the page becomes ready');
    const size = await webkit.run('return [innerWidth, innerHeight];');
    check('WebKit', size, await webkit.run(PAGE_RENDERING, names));
  } finally {
    await webkit.close();
  }
} catch (error) {
  failed += 1;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  server.close();
}
assert.ok(names.length > 30, `the window's controls were read (${names.length})`);
console.log(failed === 0 ? 'PASS' : 'FAIL');
process.exit(failed === 0 ? 0 : 1);
