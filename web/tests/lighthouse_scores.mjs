// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse (pinned, from npm) on Debian's Chromium: the drill page and the
// maker page must score 100 for accessibility with its desktop preset and
// its mobile one (a slow phone, 412x823).
//   node lighthouse_scores.mjs SITE
import { strict as assert } from 'node:assert';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serveSite } from '../tools/serve_site.mjs';
import { CHROMIUM, CHROMIUM_ARGS } from './chromium_session.mjs';

const [site] = process.argv.slice(2);

// Chromium with its DevTools port, which Lighthouse drives.
async function startChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'soratoko-lighthouse-'));
  // Chromium's sandbox cannot start as root, as the tests run in CI.
  const args = CHROMIUM_ARGS.filter((arg) => arg !== '--no-sandbox' || process.getuid?.() === 0);
  const browser = spawn(CHROMIUM, [...args, '--headless=new', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    browser.stderr.on('data', (chunk) => {
      said += chunk;
      const found = said.match(/DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
      if (found) resolve(Number(found[1]));
    });
    browser.on('exit', () => reject(new Error(`Chromium ended before it listened:\n${said}`)));
  });
  return {
    port,
    stop: async () => {
      const ended = new Promise((resolve) => browser.on('exit', resolve));
      browser.kill();
      await ended;
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

const server = await serveSite(site);
const origin = `http://127.0.0.1:${server.address().port}/`;
const chromium = await startChromium();
let failed = 0;
try {
  for (const [page, path] of [['drill page', ''], ['maker page', 'maker.html'], ['practice page', 'practice.html']]) {
    for (const [preset, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
      const { lhr } = await lighthouse(`${origin}${path}`, { port: chromium.port, onlyCategories: ['accessibility'],
        logLevel: 'error' }, config);
      const score = Math.round(lhr.categories.accessibility.score * 100);
      const faults = lhr.categories.accessibility.auditRefs.map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 && ['binary', 'numeric'].includes(audit.scoreDisplayMode))
        .map((audit) => audit.id);
      console.log(`${page}, ${preset}: accessibility ${score}${faults.length ? ` (failing: ${faults.join(', ')})` : ''}`);
      try {
        assert.equal(score, 100, `${page}, ${preset}`);
      } catch (error) {
        failed += 1;
        console.log(`  FAIL: ${error.message}`);
      }
    }
  }
} finally {
  await chromium.stop();
  server.closeAllConnections();
  server.close();
}
console.log(failed === 0 ? 'PASS' : 'FAIL');
process.exit(failed === 0 ? 0 : 1);
