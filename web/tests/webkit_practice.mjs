// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page (れんしゅう) in WebKit, the engine of iPad's Safari, over
// WebDriver on the display in DISPLAY:
//   node webkit_practice.mjs SITE
// A child of year 2 practises mm-cm by the page's pad until it is done for
// the day, with どうして？ after a wrong answer of each sort, against the
// test's own working (practice_child.mjs).
import { strict as assert } from 'node:assert';
import { serveSite } from '../tools/serve_site.mjs';
import { checkWhy, MISTAKES, practiseUntilDone, STATUS, WHY } from './practice_child.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site] = process.argv.slice(2);
const server = await serveSite(site);
let failed = false;
let webkit;
try {
  webkit = await startWebKit();
  const driver = { run: webkit.run, tap: webkit.click };
  await webkit.open(`http://127.0.0.1:${server.address().port}/practice.html`);
  await webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page becomes ready');
  await driver.tap('#Year2');
  await driver.tap('#Kind-mm-cm');
  const wrong = await practiseUntilDone(driver, 'mm-cm', MISTAKES, async (mistake, question, right) => {
    await driver.tap('#WhyButton');
    checkWhy('mm-cm', mistake, question, right, await driver.run(WHY));
    await driver.tap('#CloseWhy');
  });
  assert.equal(wrong.length, MISTAKES.length);
  assert.match(await driver.run(STATUS), /おしまい/);
  console.log(`  wrong at first: ${wrong.join(', ')}; done for the day`);
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close();
  server.close();
}
process.exit(failed ? 1 : 0);
