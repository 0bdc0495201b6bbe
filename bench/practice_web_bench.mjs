// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every action of the practice page (れんしゅう) in Chromium, tapped on a
// touch screen as on a tablet, and in WebKit, clicked over WebDriver: each
// timed in the page from its click event to the start of the first frame
// that shows its result, as web_actions.mjs times the drill page's. The
// answers are worked out from the question on show, off the clock.
//   node practice_web_bench.mjs SITE ROUNDS
// Prints, for each browser and action:
//   action=<browser>_<name> n=<n> p50_ms=<ms> p99_ms=<ms> max_ms=<ms> missed=<n> frames_p99=<n>
// A round: another kind, a year and a kind of it, a wrong answer typed on
// the pad with a key taken back and typed again, こたえる, どうして？ and its
// close, the right answer, こたえる, つぎへ, and furigana switched. The
// floor, in each browser after the page: a bare page's button that counts
// its taps, timed the same way (<browser>_bare_page_tap).
// WebKit needs a display (bench/run.sh runs on a virtual one).
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');
const { startWebKit } = await import('../web/tests/webkit_session.mjs');
const { answerOf, QUESTION, UNITS } = await import('../web/tests/practice_child.mjs');

const [site, roundsText = '200'] = process.argv.slice(2);
const rounds = Number(roundsText);
const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync'];
// The years and kinds whose answers the child's working knows, in turn.
const CHOICES = [[2, 'mm-cm'], [3, 'cm-m'], [2, 'dl-l'], [3, 'ml-l'], [2, 'mm-m'], [3, 'mm-cm'], [2, 'ml-dl'], [3, 'dl-l']];

// Put into the page: the driver names the action before its tap; the tap's
// click starts the clock, and each animation frame looks whether anything
// on show has changed.
const TIMING = `(() => {
  const bench = window.__bench = { times: {}, frames: {}, missed: {}, action: null, armed: false, pictures: 0 };
  const picture = document.getElementById('Picture').getContext('2d');
  const drawImage = picture.drawImage;
  picture.drawImage = function (...args) { bench.pictures += 1; return drawImage.apply(this, args); };
  const text = (id) => document.getElementById(id)?.textContent ?? '';
  const state = () => [[...document.querySelectorAll('#QuestionLine input')].map((box) => box.value + box.className).join(','),
    text('Given'), text('Verdict'), text('PracticeStatus'), text('KindList'), document.getElementById('Practice').hidden,
    document.getElementById('Kinds').hidden, document.querySelector('dialog[open]') !== null,
    document.getElementById('FuriganaToggle').getAttribute('aria-pressed'), document.querySelectorAll('ruby').length,
    bench.pictures].join('|');
  bench.expect = (action) => { bench.action = action; bench.armed = false; bench.before = state(); };
  window.addEventListener('click', (event) => {
    if (!bench.action || bench.armed) return;
    bench.armed = true;
    const at = event.timeStamp, action = bench.action, before = bench.before;
    let frames = 0;
    const look = () => {
      frames += 1;
      if (state() !== before) {
        (bench.times[action] ??= []).push(performance.now() - at);
        (bench.frames[action] ??= []).push(frames);
        bench.action = null;
      } else if (performance.now() - at > 3000) {
        bench.missed[action] = (bench.missed[action] ?? 0) + 1;
        bench.action = null;
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  }, true);
})();`;

// The pad's key of a digit or the point, as the page lays them out.
const padKey = (key) => `#Pad button:nth-child(${'789456123'.indexOf(key) + 1 || (key === '0' ? 10 : 11)})`;

// A round of the page's actions through `drive`: run(script, ...args) and tap(selector).
async function round(n, { run, tap }) {
  const settle = async () => {
    while (await run('return window.__bench.action !== null;')) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  const step = async (action, selector) => {
    await run('window.__bench.expect(arguments[0]);', action);
    await tap(selector);
    await settle();
  };
  // Each box tapped off the clock (it may be the box already chosen), then its keys.
  const typeOnPad = async (answers) => {
    for (const [box, text] of answers.entries()) {
      await tap(`#Box${box}`);
      for (const key of text) await step('pad_key', padKey(key));
    }
  };

  const [year, kind] = CHOICES[n % CHOICES.length];
  await step('other_kind', '#OtherKind');
  await step('choose_year', `#Year${year}`);
  await step('choose_kind', `#Kind-${kind}`);
  const right = answerOf(kind, await run(QUESTION));
  await typeOnPad([`${right[0]}1`, ...right.slice(1)]);
  await step('delete_key', '#DeleteKey');
  await step('pad_key', padKey(right.at(-1).at(-1)));
  await step('answer_wrong', '#AnswerKey');
  await step('why_opens', '#WhyButton');
  await step('why_closes', '#CloseWhy');
  await typeOnPad(right);
  await step('answer_right', '#AnswerKey');
  await step('next_question', '#NextButton');
  await step('furigana_switched', '#FuriganaToggle');
}

// The bare page: one button, whose click handler (put in by the driver, as
// TIMING is) writes the new count into the page at once and looks at the
// next animation frames, as TIMING does for the practice page.
const BARE_PAGE = `data:text/html;charset=utf-8,${encodeURIComponent(
  '<!doctype html><html lang="ja"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">'
  + '<title>bare</title><button id="count" type="button">0</button></html>')}`;
const BARE_TIMING = `(() => {
  const bench = window.__bench = { times: {}, frames: {}, missed: {}, waiting: false };
  const button = document.getElementById('count');
  let count = 0;
  button.addEventListener('click', (event) => {
    const at = event.timeStamp, shown = String(++count);
    button.textContent = shown;
    bench.waiting = true;
    let frames = 0;
    const look = () => {
      frames += 1;
      if (button.textContent === shown) {
        (bench.times.bare_page_tap ??= []).push(performance.now() - at);
        (bench.frames.bare_page_tap ??= []).push(frames);
        bench.waiting = false;
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  });
})();`;

async function bareRounds(count, { run, tap }) {
  for (let n = 0; n < count; ++n) {
    await tap('#count');
    while (await run('return window.__bench.waiting;')) await new Promise((resolve) => setTimeout(resolve, 2));
  }
}

function report(browserName, { times, frames, missed }) {
  const names = new Set([...Object.keys(times), ...Object.keys(missed)]);
  const quantile = (values, share) => (values.length ? values[Math.floor(share * (values.length - 1))] : 0);
  for (const name of names) {
    const sorted = [...(times[name] ?? [])].sort((a, b) => a - b);
    const at = (share) => quantile(sorted, share).toFixed(2);
    const counted = [...(frames[name] ?? [])].sort((a, b) => a - b);
    console.log(`action=${browserName}_${name} n=${sorted.length} p50_ms=${at(0.5)} p99_ms=${at(0.99)} `
      + `max_ms=${(sorted.at(-1) ?? 0).toFixed(2)} missed=${missed[name] ?? 0} frames_p99=${quantile(counted, 0.99)}`);
  }
}

const results = 'return { times: window.__bench.times, frames: window.__bench.frames, missed: window.__bench.missed };';

// The rounds on the practice page, from the last choice's kind, so that the
// first round's year is another; what they measured.
async function practiceRounds(drive, ready) {
  await ready();
  const [year, kind] = CHOICES.at(-1);
  await drive.tap(`#Year${year}`);
  await drive.tap(`#Kind-${kind}`);
  await drive.run(TIMING);
  for (let n = 0; n < rounds; ++n) await round(n, drive);
  return drive.run(results);
}

for (const [, kind] of CHOICES) if (!(kind in UNITS)) throw new Error(`no working for ${kind}`);
const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/practice.html`;
// Kept on disk, as a tablet keeps them.
const profile = mkdtempSync(join(tmpdir(), 'soratoko-bench-profile-'));
try {
  // The driver's scripts are made in the page, which the site's policy forbids.
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS,
    bypassCSP: true, hasTouch: true, isMobile: true, viewport: { width: 1080, height: 810 } });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const drive = {
      run: (script, ...args) => page.evaluate(([body, values]) => new Function('arguments', body)(values), [script, args]),
      tap: (selector) => page.tap(selector),
    };
    await page.goto(url);
    report('chromium', await practiceRounds(drive, () => page.waitForFunction(() => document.body.dataset.ready === 'true')));
    await page.goto(BARE_PAGE);
    await page.evaluate(BARE_TIMING);
    await bareRounds(2 * rounds, drive);
    report('chromium', await drive.run(results));
  } finally {
    await context.close();
  }

  const webkit = await startWebKit({ quiet: true });
  try {
    const drive = { run: webkit.run, tap: webkit.click };
    await webkit.open(url);
    report('webkit', await practiceRounds(drive, () => webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page')));
    await webkit.open(BARE_PAGE);
    await webkit.waitFor("return document.getElementById('count') !== null;", 'the bare page');
    await webkit.run(BARE_TIMING);
    await bareRounds(2 * rounds, drive);
    report('webkit', await webkit.run(results));
  } finally {
    await webkit.close();
  }
} finally {
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
