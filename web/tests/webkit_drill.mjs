// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page in WebKit, the engine of iPad's Safari: Debian's
// WebKitWebDriver with the MiniBrowser, spoken to over W3C WebDriver, on the
// display in DISPLAY (a private virtual one in the tests):
//   node webkit_drill.mjs SITE
// It plays the keyboard quiz of keyboard_quiz.mjs, then zooms in as a child
// with poor sight does.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { serveSite } from '../tools/serve_site.mjs';
import { keyboardQuiz } from './keyboard_quiz.mjs';
import * as probe from './page_probe.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site] = process.argv.slice(2);
const server = await serveSite(site);
let failed = false;
let webkit;
try {
  webkit = await startWebKit();
  const { run } = webkit;
  const driver = {
    value: (id) => run(probe.VALUE, id),
    focused: () => run(probe.FOCUSED),
    checked: (id) => run(probe.CHECKED, id),
    colour: (id) => run(probe.COLOUR, id),
    label: (id) => run(probe.LABEL, id),
    announced: () => run(probe.ANNOUNCED),
    dialog: () => run(probe.DIALOG),
    press: webkit.press,
    type: webkit.type,
  };
  await webkit.open(`http://127.0.0.1:${server.address().port}/`);
  await webkit.waitFor(probe.READY, 'the page becomes ready');
  console.log(`WebKit ${await run('return navigator.userAgent;')}`);
  await keyboardQuiz(driver, (line) => console.log(`  ${line}`));
  // The browser's zoom (Ctrl and +, twice, on the browser's window): the
  // controls grow with it on the screen, and the layout is not cut off.
  // WebKit keeps the window's width in screen pixels as outerWidth, and
  // shows a CSS pixel outerWidth / innerWidth screen pixels wide.
  const onScreen = 'return document.getElementById("Edit1").getBoundingClientRect().height * outerWidth / innerWidth;';
  const before = await run(onScreen);
  // The keys go to the browser's own window, as a child's would.
  execFileSync('xdotool', ['search', '--onlyvisible', '--class', 'MiniBrowser', 'windowfocus', '--sync']);
  for (let step = 0; step < 2; ++step) {
    const width = await run('return innerWidth;');
    execFileSync('xdotool', ['key', 'ctrl+plus']);
    await webkit.waitFor(`return innerWidth < ${width};`, 'the browser zooms in');
  }
  const zoom = await run('return outerWidth / innerWidth;');
  const after = await run(onScreen);
  assert.ok(Math.abs(after / before - zoom) < 0.06, `zoomed ${zoom.toFixed(2)} times, the question box is ${before} then ${after} pixels tall`);
  assert.ok(await run("return document.getElementById('RadioGroup1').getBoundingClientRect().left >= 0;"), 'the layout starts inside the page');
  console.log(`  zoomed in ${zoom.toFixed(2)} times: the question box ${before.toFixed(0)} then ${after.toFixed(0)} screen pixels tall`);
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close();
  server.close();
}
process.exit(failed ? 1 : 0);
