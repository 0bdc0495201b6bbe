// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The QR scanner (web/src/qr_scanner.ts) in Debian's Chromium, whose fake
// camera plays a video of QR codes (qr_video.mjs): the summaries that the
// records module makes for three pupils and a code of another app, on the
// test's own page (qr_scan_page.mjs) under the site's security policy.
//   node chromium_qr_scan.mjs RECORDS_WASM [CASE...]
import { strict as assert } from 'node:assert';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import AxeBuilder from '@axe-core/playwright';
import { build } from 'esbuild';
import { loadRecordsModule } from '../../tests/records/records_module.mjs';
import { readTexts } from '../tools/read_texts.mjs';
import { openPage, runCases } from './chromium_session.mjs';
import { writeQrVideo } from './qr_video.mjs';
import { quizRecords } from './records_probe.mjs';

const [recordsWasm, ...chosen] = process.argv.slice(2);
if (!recordsWasm) {
  console.error('usage: node chromium_qr_scan.mjs RECORDS_WASM [CASE...]');
  process.exit(2);
}
const root = fileURLToPath(new URL('../..', import.meta.url));
const texts = readTexts(readFileSync(join(root, 'src/class_records/class_texts.h'), 'utf8'));
const END_OF_TIME = 8.64e15;

// A pupil's summary as the records page puts it in the QR code.
function summaryOf(pupil, records) {
  const module = loadRecordsModule(recordsWasm);
  module.read(records);
  assert.equal(module.pupil(JSON.stringify({ ...pupil, homePage: 'https://school.example', device: pupil.device ?? '' })), 0);
  const summary = module.text('records_summary', 0, END_OF_TIME);
  assert.ok(summary?.startsWith('SRTK1\n'), `a summary for ${JSON.stringify(pupil)}`);
  return summary;
}
const DAY = Date.UTC(2026, 11, 1, 0, 0);
const quiz = (n, kind, time, typed) => quizRecords({ quiz: `8f14e45f-ceea-4d7a-9b1e-0a1c2d3e4f5${n}`, kind, time,
  questions: typed.map((answers, index) => ({ question: `  ${index + 2}cm`, answer: `${(index + 2) * 10}`,
    value: (index + 2) * 10, unit: 'mm', typed: answers })) });
const HANAKO = summaryOf({ name: '山田 花子', group: '3年2組 15番' }, quiz(0, 'mm-cm', DAY, [['20'], ['300', '30']]));
const TARO = summaryOf({ name: '佐藤 太郎', group: '3年2組 8番' },
  [...quiz(1, 'mm-cm', DAY, [['20'], ['30']]), ...quiz(2, 'cm-m', DAY + 3600000, [['1', '20']])]);
// A name of the summary's longest, every kind played: the largest code.
const LONGEST = summaryOf({ name: 'ながいなまえのじどうさんはにじゅうもじです', group: '3年2組 31番' },
  ['mm-cm', 'cm-m', 'mm-m', 'm-km', 'g-kg'].flatMap((kind, n) => quiz(3 + n, kind, DAY + n * 3600000, [['20'], ['1', '30']])));
const OTHER_APP = 'https://example.com/menu?table=12';
const VIDEO_TEXTS = [HANAKO, TARO, OTHER_APP, LONGEST];

const work = mkdtempSync(join(tmpdir(), 'soratoko-qr-'));
// runCases ends the process.
process.on('exit', () => rmSync(work, { recursive: true, force: true }));
const video = join(work, 'codes.y4m');
writeQrVideo(video, VIDEO_TEXTS);
// The test's page, with the site's policy, as its own small site.
const site = join(work, 'site');
const policy = readFileSync(join(root, 'web/static/records.html'), 'utf8').match(/<meta http-equiv="Content-Security-Policy"[^>]*>/)[0];
await build({ bundle: true, format: 'esm', logLevel: 'warning', entryPoints: [join(root, 'web/tests/qr_scan_page.mjs')],
  outfile: join(site, 'qr_scan_page.js'), plugins: [{ name: 'generated', setup(builder) {
    builder.onResolve({ filter: /^generated:texts$/ }, () => ({ path: 'texts', namespace: 'generated' }));
    builder.onLoad({ filter: /.*/, namespace: 'generated' }, () => ({ contents: JSON.stringify(texts), loader: 'json' }));
  } }] });
copyFileSync(join(root, 'assets/icons/soratoko-32.png'), join(site, 'icon.png'));
writeFileSync(join(site, 'index.html'), `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8">${policy}<title>QR</title>
<link rel="icon" href="icon.png"><script type="module" src="qr_scan_page.js"></script></head>
<body><main><h1>QR</h1></main></body></html>
`);

const FAKE_CAMERA = ['--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${video}`];
const ALLOWED = ['--use-fake-ui-for-media-stream'];
const page = (browser, url) => openPage(browser, url, { viewport: { width: 1024, height: 768 } });
const openButton = (tab) => tab.getByRole('button', { name: texts.kQrCameraOpen, exact: true });
const status = (tab) => tab.getByRole('status').textContent();
const run = (tab, body) => tab.evaluate(body);

// Presses the button and waits until the status has said `line`.
async function scanUntil(tab, line) {
  await tab.evaluate((stopAt) => { window.qrScan.stopAt = stopAt; }, line);
  await openButton(tab).click();
  await tab.waitForFunction(() => window.qrScan.stopped, null, { timeout: 120000 });
}

// The status has said the camera is ready (and may have gone on since, as
// the video's first code is read).
const cameraReady = (tab) => tab.waitForFunction((ready) => window.qrScan.statuses.includes(ready), texts.kQrCameraReady);

const cases = {
  // Each code of the video is handed over once, in its order: the summary
  // answered 'again' at once more, the other app's code refused; the first
  // code, seen again as the video starts anew, is not handed over a second
  // time, and the scanner stops at that.
  async 'every code once'(browser, url) {
    const { page: tab, errors } = await page(browser, url);
    await tab.evaluate((text) => window.qrScan.againOnce.add(text), TARO);
    await scanUntil(tab, texts.kQrAlreadyTaken);
    assert.deepEqual(await run(tab, () => window.qrScan.calls),
      [[HANAKO, 'taken'], [TARO, 'again'], [TARO, 'taken'], [OTHER_APP, 'refused'], [LONGEST, 'taken']],
      'each text handed over once, in the order of the video');
    assert.deepEqual(await run(tab, () => window.qrScan.statuses), [texts.kQrCameraStarting, texts.kQrCameraReady,
      texts.kQrTaken, texts.kQrAgain, texts.kQrTaken, texts.kQrRefused, texts.kQrTaken, texts.kQrAlreadyTaken,
      texts.kQrCameraStopped], 'the status line says what happened');
    assert.equal(await run(tab, () => window.qrScan.camerasOpened()), 1);
    assert.ok(await run(tab, () => window.qrScan.camerasClosed()), 'the camera is closed once the scanner stops');
    assert.ok(await openButton(tab).isVisible(), 'the button opens the camera again');
    assert.deepEqual(errors, []);
  },
  // While the camera runs: the video and the button named for screen
  // readers, nothing axe-core finds; the button closes the camera.
  async 'named controls'(browser, url) {
    const { page: tab, errors } = await page(browser, url);
    await openButton(tab).click();
    await cameraReady(tab);
    const { violations } = await new AxeBuilder({ page: tab }).analyze();
    assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`), [], 'axe-core finds nothing');
    assert.equal(await tab.locator('video').getAttribute('aria-label'), texts.kQrCameraVideo);
    await tab.getByRole('button', { name: texts.kQrCameraClose, exact: true }).click();
    assert.equal(await status(tab), texts.kQrCameraStopped);
    assert.ok(await run(tab, () => window.qrScan.camerasClosed()), 'the button closes the camera');
    assert.ok(await tab.locator('video').isHidden());
    assert.deepEqual(errors, []);
  },
  // The page hidden (another app, the tablet asleep) closes the camera.
  // Headless Chromium keeps every page visible, so the page is told it
  // is hidden as the browser would tell it.
  async 'page hidden'(browser, url) {
    const { page: tab, errors } = await page(browser, url);
    await openButton(tab).click();
    await cameraReady(tab);
    await run(tab, () => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.equal(await status(tab), texts.kQrCameraStopped);
    assert.ok(await run(tab, () => window.qrScan.camerasClosed()), 'the camera is closed while the page is hidden');
    assert.ok(await openButton(tab).isVisible());
    assert.deepEqual(errors, []);
  },
};
// The camera refused, and a device without one: the status says so, the
// button is there to try again, and nothing breaks.
const failures = {
  'camera refused': texts.kQrCameraRefused,
  'no camera': texts.kQrNoCamera,
};
for (const [name, message] of Object.entries(failures)) {
  cases[name] = async (browser, url) => {
    const { page: tab, errors } = await page(browser, url);
    await openButton(tab).click();
    await tab.getByRole('status').filter({ hasText: message }).waitFor();
    assert.equal(await status(tab), message);
    assert.equal(await run(tab, () => window.qrScan.camerasOpened()), 0);
    assert.ok(await openButton(tab).isVisible(), 'the button stays, to try again');
    assert.ok(await tab.locator('video').isHidden());
    assert.deepEqual(errors, []);
  };
}
// Without the fake user interface, the context's permissions decide, and
// the tests' contexts grant none.
const BROWSER_ARGS = { 'camera refused': FAKE_CAMERA, 'no camera': ALLOWED };

await runCases(site, cases, chosen, { browserArgs: (name) => BROWSER_ARGS[name] ?? [...FAKE_CAMERA, ...ALLOWED] });
