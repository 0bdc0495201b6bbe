// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page in WebKit, the engine of iPad's Safari: Debian's
// WebKitWebDriver with the MiniBrowser, spoken to over W3C WebDriver, on the
// display in DISPLAY (a private virtual one in the tests):
//   node webkit_drill.mjs SITE
// It plays the keyboard quiz of keyboard_quiz.mjs.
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
    dialog: () => run(probe.DIALOG),
    press: webkit.press,
    type: webkit.type,
  };
  await webkit.open(`http://127.0.0.1:${server.address().port}/`);
  await webkit.waitFor(probe.READY, 'the page becomes ready');
  console.log(`WebKit ${await run('return navigator.userAgent;')}`);
  await keyboardQuiz(driver, (line) => console.log(`  ${line}`));
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close();
  server.close();
}
process.exit(failed ? 1 : 0);
