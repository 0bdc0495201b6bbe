// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page in WebKit, the engine of iPad's Safari (Debian's
// WebKitWebDriver with the MiniBrowser, on the display in DISPLAY):
//   node webkit_records_page.mjs SITE [CASE...]
// The cases every browser runs (records_cases.mjs), by keyboard, each in a
// session of its own, so that each starts with an empty store.
import { serveSite } from '../tools/serve_site.mjs';
import * as probe from './page_probe.mjs';
import { RECORDS_CASES } from './records_cases.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site, ...chosen] = process.argv.slice(2);
const server = await serveSite(site);
const root = `http://127.0.0.1:${server.address().port}/`;
let failed = 0;
for (const name of chosen.length > 0 ? chosen : Object.keys(RECORDS_CASES)) {
  console.log(`${name}:`);
  let webkit;
  try {
    webkit = await startWebKit({ quiet: true });
    const load = async (url) => {
      await webkit.open(url);
      await webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page becomes ready');
    };
    const driver = {
      run: webkit.run,
      press: webkit.press,
      type: webkit.type,
      waitFor: webkit.waitFor,
      value: (id) => webkit.run(probe.VALUE, id),
      open: () => load(`${root}records.html`),
      openDrill: () => load(root),
    };
    await RECORDS_CASES[name](driver);
    console.log('  PASS');
  } catch (error) {
    failed += 1;
    console.log(`  FAIL: ${error.stack ?? error}`);
  } finally {
    await webkit?.close();
  }
}
server.close();
process.exit(failed > 0 ? 1 : 0);
