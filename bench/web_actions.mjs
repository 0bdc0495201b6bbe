// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every action of the drill page in Chromium and in WebKit, as on the
// desktop (bench/drill_actions.c): each timed in the page from its click or
// Return event to the start of the first frame that shows its result (the
// first animation frame at which the result is in the page). The answers
// come from the page itself: the answer it reveals is read back, off the
// clock.
//   node web_actions.mjs SITE ROUNDS [SITE_WITHOUT_RECORDS]
// Prints, for each browser and action:
//   action=<browser>_<name> n=<n> p50_ms=<ms> p99_ms=<ms> max_ms=<ms> missed=<n> frames_p99=<n>
// With a build of the site whose drill page keeps no records
// (build_site.mjs --without-records), the same rounds are played there
// after the drill's, and the verdict (right and wrong answers together) of
// both is printed, with the records kept and without:
//   verdict=<browser> records_p99_ms=<ms> records_p50_ms=<ms> records_n=<n>
//     without_p99_ms=<ms> without_p50_ms=<ms> without_n=<n>
// Chromium runs on a profile on disk, so that the records are written
// there; WebKit's automation keeps them in memory.
// frames_p99 counts the animation frames from the event to the one that
// shows the result: 1 is the very next frame. A browser that draws in step
// with the display starts a frame only every 16.7 ms, so an event just after
// a frame's start waits for the next one whatever the page does.
// The floor, in each browser after the drill: a bare page whose button
// counts its clicks and whose text box counts its Returns, timed the same
// way from the click or Return to the first frame that shows the new count
// (actions <browser>_bare_page_click and <browser>_bare_page_return). The
// driver's clicks come in step with the frames, as on the drill page; its
// Returns there come after the typing before them, at any moment between
// two frames, and so do the bare page's.
// WebKit needs a display (bench/run.sh runs on a virtual one).
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serveSite } = await import('../web/tools/serve_site.mjs');
const { startWebKit } = await import('../web/tests/webkit_session.mjs');

const [site, roundsText = '500', siteWithoutRecords] = process.argv.slice(2);
const rounds = Number(roundsText);
const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync'];

// Put into the page: the driver names the action and what shows its result
// before each step; the step's click or Return starts the clock, and each
// animation frame looks whether the result is there.
const TIMING = `(() => {
  const bench = window.__bench = { times: {}, frames: {}, missed: {}, action: null, armed: false, pictures: 0 };
  const picture = document.getElementById('Image1').getContext('2d');
  const drawImage = picture.drawImage;
  picture.drawImage = function (...args) { bench.pictures += 1; return drawImage.apply(this, args); };
  const value = (id) => document.getElementById(id)?.value ?? '';
  const state = () => [value('Edit1'), value('Edit3'), value('Edit4'), value('Edit6'), value('Edit7'), value('Edit8'),
    document.getElementById('Button3').textContent, document.querySelector('dialog[open]') !== null,
    document.getElementById('CheckBox1-box').checked, document.getElementById('CheckBox2-box').checked,
    document.querySelector('input[name=kind]:checked')?.value, bench.pictures].join('|');
  const shows = {
    change: (before) => state() !== before.state,
    picture: (before) => bench.pictures !== before.pictures,
    dialog: () => document.querySelector('dialog[open]') !== null,
    noDialog: (before) => document.querySelector('dialog[open]') === null && state() !== before.state,
  };
  bench.expect = (action, result, trigger) => {
    bench.action = action; bench.result = result; bench.trigger = trigger; bench.armed = false;
    bench.before = { state: state(), pictures: bench.pictures };
  };
  const arm = (event) => {
    if (!bench.action || bench.armed) return;
    if (bench.trigger === 'Enter' ? event.type !== 'keydown' || event.key !== 'Enter' : event.type !== 'click') return;
    bench.armed = true;
    const at = event.timeStamp, action = bench.action, shown = shows[bench.result], before = bench.before;
    let frames = 0;
    const look = () => {
      frames += 1;
      if (shown(before)) {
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
  };
  window.addEventListener('keydown', arm, true);
  window.addEventListener('click', arm, true);
})();`;

// A round, as on the desktop: a quiz of three questions asked for in the
// count box, its actions, then the count option off, another kind and the
// whole-numbers option. `drive` gives run(script, ...args), click(selector),
// press(key) and type(text).
async function round(n, { run, click, press, type }) {
  const expect = (action, result, trigger = 'click') =>
    run('window.__bench.expect(arguments[0], arguments[1], arguments[2]);', action, result, trigger);
  const settle = async () => {
    while (await run('return window.__bench.action !== null;')) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  const value = (id) => run('return document.getElementById(arguments[0]).value;', id);
  const clear = async (id) => {
    const length = (await value(id)).length;
    for (let i = 0; i < length; ++i) await press('Backspace');
  };
  const step = async (action, result, act, trigger) => {
    await expect(action, result, trigger);
    await act();
    await settle();
  };

  await step('count_box_opens', 'dialog', () => click('#CheckBox1-box'));
  const boxText = await run("return document.querySelector('dialog[open] input').value;");
  for (let i = 0; i < boxText.length; ++i) await press('Backspace');
  await type('3');
  await step('count_accepted', 'noDialog', () => press('Enter'), 'Enter');
  await step('start_quiz', 'change', () => click('#Button1'));

  await step('reveal', 'change', () => click('#Button3'));
  const answer = (await value('Edit8')).replace(/[^0-9.-]/g, '');
  await click('#Edit2');
  await clear('Edit2');
  await type(`${answer}9`);
  await step('answer_wrong', 'picture', () => press('Enter'), 'Enter');
  await clear('Edit2');
  await type(answer);
  await step('answer_right', 'picture', () => press('Enter'), 'Enter');

  await step('reveal', 'change', () => click('#Button3'));
  await step('next_question', 'change', () => click('#Button3'));
  // At the last question the answer ends the quiz and shows the score.
  await step('end_of_quiz', 'change', () => click('#Button3'));

  await step('count_option_off', 'change', () => click('#CheckBox1-box'));
  await step('change_kind', 'change', () => click(`#kind-${1 + (n % 10)}`));
  await step('whole_numbers_only', 'change', () => click('#CheckBox2-box'));
}

// The bare page: one button and one text box, whose click and Return
// handlers (put in by the driver, as TIMING is) write the new count into the
// page at once and look at the next animation frames, as TIMING does for the
// drill.
const BARE_PAGE = `data:text/html;charset=utf-8,${encodeURIComponent(
  '<!doctype html><html lang="ja"><meta charset="utf-8"><title>bare</title><button id="count" type="button">0</button>'
  + '<input id="typed" value="0"></html>')}`;
const BARE_TIMING = `(() => {
  const bench = window.__bench = { times: {}, frames: {}, missed: {}, waiting: false };
  const counts = {};
  const counted = (action, element, property) => (event) => {
    const at = event.timeStamp, shown = String((counts[action] = (counts[action] ?? 0) + 1));
    element[property] = shown;
    bench.waiting = true;
    let frames = 0;
    const look = () => {
      frames += 1;
      if (element[property] === shown) {
        (bench.times[action] ??= []).push(performance.now() - at);
        (bench.frames[action] ??= []).push(frames);
        bench.waiting = false;
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  };
  const button = document.getElementById('count'), typed = document.getElementById('typed');
  button.addEventListener('click', counted('bare_page_click', button, 'textContent'));
  const onReturn = counted('bare_page_return', typed, 'value');
  typed.addEventListener('keydown', (event) => { if (event.key === 'Enter') onReturn(event); });
})();`;

async function bareRounds(count, { run, click, press, type }) {
  const settle = async () => {
    while (await run('return window.__bench.waiting;')) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  for (let n = 0; n < count; ++n) {
    await click('#count');
    await settle();
  }
  await click('#typed');
  for (let n = 0; n < count; ++n) {
    // Typed first, as an answer is; then Return at any moment between two
    // frames, as the drill's Returns come after that typing.
    await type('1');
    await new Promise((resolve) => setTimeout(resolve, Math.random() * 16.7));
    await press('Enter');
    await settle();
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

// The verdict's times, right and wrong answers together.
function verdictTimes({ times }) {
  return [...(times.answer_right ?? []), ...(times.answer_wrong ?? [])].sort((a, b) => a - b);
}

function reportVerdict(browserName, kept, without) {
  const at = (values, share) => (values.length ? values[Math.floor(share * (values.length - 1))] : 0).toFixed(2);
  console.log(`verdict=${browserName} records_p99_ms=${at(kept, 0.99)} records_p50_ms=${at(kept, 0.5)} records_n=${kept.length} `
    + `without_p99_ms=${at(without, 0.99)} without_p50_ms=${at(without, 0.5)} without_n=${without.length}`);
}

// What each page measured, asked the same way in both browsers.
const results = 'return { times: window.__bench.times, frames: window.__bench.frames, missed: window.__bench.missed };';

// The drill's rounds on the page at `address`, through `drive` and its
// open(url); what they measured.
async function drillRounds(address, drive, ready) {
  await drive.open(address);
  await ready();
  await drive.run(TIMING);
  for (let n = 0; n < rounds; ++n) await round(n, drive);
  return drive.run(results);
}

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const serverWithoutRecords = siteWithoutRecords ? await serveSite(siteWithoutRecords) : undefined;
const urlWithoutRecords = serverWithoutRecords && `http://127.0.0.1:${serverWithoutRecords.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'soratoko-bench-profile-'));
try {
  // The driver's scripts are made in the page, which the site's policy forbids.
  const context = await chromium.launchPersistentContext(profile, { executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS,
    bypassCSP: true });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    const drive = {
      open: (address) => page.goto(address),
      run: (script, ...args) => page.evaluate(([body, values]) => new Function('arguments', body)(values), [script, args]),
      click: (selector) => page.click(selector),
      press: (key) => page.keyboard.press(key),
      type: (text) => page.keyboard.type(text),
    };
    const ready = () => page.waitForFunction(() => document.body.dataset.ready === 'true');
    const measured = await drillRounds(url, drive, ready);
    report('chromium', measured);
    if (urlWithoutRecords) reportVerdict('chromium', verdictTimes(measured), verdictTimes(await drillRounds(urlWithoutRecords, drive, ready)));
    await page.goto(BARE_PAGE);
    await page.evaluate(BARE_TIMING);
    await bareRounds(rounds, drive);
    report('chromium', await drive.run(results));
  } finally {
    await context.close();
  }

  const webkit = await startWebKit({ quiet: true });
  try {
    const ready = () => webkit.waitFor("return document.body.dataset.ready === 'true';", 'the page');
    const measured = await drillRounds(url, webkit, ready);
    report('webkit', measured);
    if (urlWithoutRecords) reportVerdict('webkit', verdictTimes(measured), verdictTimes(await drillRounds(urlWithoutRecords, webkit, ready)));
    await webkit.open(BARE_PAGE);
    await webkit.waitFor("return document.getElementById('count') !== null;", 'the bare page');
    await webkit.run(BARE_TIMING);
    await bareRounds(rounds, webkit);
    report('webkit', await webkit.run(results));
  } finally {
    await webkit.close();
  }
} finally {
  server.close();
  serverWithoutRecords?.close();
  rmSync(profile, { recursive: true, force: true });
}
