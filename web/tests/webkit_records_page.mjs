// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page in WebKit, the engine of iPad's Safari (Debian's
// WebKitWebDriver with the MiniBrowser, on the display in DISPLAY):
//   node webkit_records_page.mjs SITE [CASE...]
// The cases every browser runs (records_cases.mjs), by keyboard, each in a
// session of its own, so that each starts with an empty store. The
// MiniBrowser saves a download into the user's folder for downloads, under
// its own name, writing it as it comes: here a folder of the case's own,
// named in the XDG user directories of a configuration folder of its own.
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../tools/serve_site.mjs';
import * as probe from './page_probe.mjs';
import { RECORDS_CASES } from './records_cases.mjs';
import { startWebKit } from './webkit_session.mjs';

const [site, ...chosen] = process.argv.slice(2);

// Whether a file being written is whole: a download of the hand-in's size
// comes in one write, but a test never takes a file by the time it took.
function complete(name, bytes) {
  if (name.endsWith('.png')) return bytes.length > 12 && bytes.subarray(-8, -4).toString('latin1') === 'IEND';
  if (name.endsWith('.csv')) return bytes.length > 3 && bytes.subarray(-2).toString('latin1') === '\r\n';
  if (name.endsWith('.json')) {
    try {
      JSON.parse(bytes);
      return true;
    } catch {
      return false;
    }
  }
  return false;
}
const server = await serveSite(site);
const root = `http://127.0.0.1:${server.address().port}/`;
let failed = 0;
for (const name of chosen.length > 0 ? chosen : Object.keys(RECORDS_CASES)) {
  console.log(`${name}:`);
  let webkit;
  let cleanUp;
  try {
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-webkit-'));
    cleanUp = () => rmSync(folder, { recursive: true, force: true });
    const downloads = join(folder, 'downloads');
    mkdirSync(downloads);
    mkdirSync(join(folder, 'config'));
    writeFileSync(join(folder, 'config', 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
    webkit = await startWebKit({ quiet: true, env: { XDG_CONFIG_HOME: join(folder, 'config') } });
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
      screenshot: webkit.screenshot,
      site,
      saveFrom: async (key) => {
        await webkit.press(key);
        for (let tries = 0; tries < 200; ++tries) {
          const name = readdirSync(downloads)[0];
          const bytes = name && readFileSync(join(downloads, name));
          if (bytes && complete(name, bytes)) {
            rmSync(join(downloads, name));
            return { name, bytes };
          }
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        throw new Error(`no file saved within ten seconds: ${readdirSync(downloads).join(', ') || 'none'}`);
      },
    };
    await RECORDS_CASES[name](driver);
    console.log('  PASS');
  } catch (error) {
    failed += 1;
    console.log(`  FAIL: ${error.stack ?? error}`);
  } finally {
    await webkit?.close();
    cleanUp?.();
  }
}
server.close();
process.exit(failed > 0 ? 1 : 0);
