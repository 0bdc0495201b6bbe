// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page in Debian's Chromium, driven by playwright-core:
//   node chromium_drill.mjs SITE [CASE...]
// Cases: keyboard, input-method, touch, double-taps, zoom, accessibility, install, first-visit, new-version, framing, offline, sound, print, missing-asset;
// all when none is named. Every request of every case must stay on the
// page's own origin. Sound needs PULSE_SERVER set to a private sound server
// (the case is skipped without one); print needs pdftotext.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { cpSync, createReadStream, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../tools/serve_site.mjs';
import { chromium } from 'playwright-core';
import { CHROMIUM, CHROMIUM_ARGS, deployNewVersion, newContext, openPage, runCases } from './chromium_session.mjs';
import { answerOf, keyboardQuiz, KINDS } from './keyboard_quiz.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import * as probe from './page_probe.mjs';

const [site, ...chosen] = process.argv.slice(2);
function driverOf(page) {
  const run = (script, ...args) => page.evaluate(`(function () { ${script} }).apply(null, ${JSON.stringify(args)})`);
  return {
    value: (id) => run(probe.VALUE, id),
    focused: () => run(probe.FOCUSED),
    checked: (id) => run(probe.CHECKED, id),
    colour: (id) => run(probe.COLOUR, id),
    label: (id) => run(probe.LABEL, id),
    announced: () => run(probe.ANNOUNCED),
    dialog: () => run(probe.DIALOG),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    run,
  };
}

const cases = {
  // The whole keyboard quiz of keyboard_quiz.mjs, and the key-release gate:
  // Return held down answers once.
  async keyboard(browser, url) {
    const { context, page, errors } = await openPage(browser, url);
    await keyboardQuiz(driverOf(page), (line) => console.log(`  ${line}`));
    // From the answer box back to スタート: おしまい, the show-answer button, the kinds.
    for (let i = 0; i < 4; ++i) await page.keyboard.press('Shift+Tab');
    assert.equal(await driverOf(page).focused(), 'Button1');
    await page.keyboard.press('Enter');
    const driver = driverOf(page);
    await page.keyboard.type(answerOf(1, await driver.value('Edit1'), await driver.value('Edit5')));
    await page.keyboard.down('Enter');
    assert.equal(await driver.value('Edit3'), '2');
    // The key repeats: no key has gone up since, so the empty box of the
    // next question is not taken as a wrong answer.
    await page.keyboard.down('Enter');
    assert.equal(await driver.value('Edit6'), '答えを入れてリターン');
    assert.equal(await driver.value('Edit4'), '100');
    await page.keyboard.up('Enter');
    await page.keyboard.press('Enter');
    assert.equal(await driver.value('Edit6'), 'ちがうよ！', 'after the key went up, Return answers again');
    console.log('  Return held down: answered once');
    assert.deepEqual(errors, []);
    await context.close();
  },

  // With the input method on, which the page cannot switch off as the
  // window does: what it commits in full-width digits is the same answer,
  // and the same count.
  async 'input-method'(browser, url) {
    const { context, page, errors } = await openPage(browser, url);
    const driver = driverOf(page);
    const fullWidth = (text) => text.replace(/[0-9.+-]/g, (c) => String.fromCodePoint(c.codePointAt(0) + 0xfee0));
    await page.getByRole('radio', { name: '立方ｃｍ←→リットル' }).click();
    const right = answerOf(9, await driver.value('Edit1'), await driver.value('Edit5'));
    // An input method commits its text as a whole; the keys typed into it
    // went down and up meanwhile.
    await page.getByRole('textbox', { name: '↓答をいれてね！', exact: true }).focus();
    await page.keyboard.press('Shift');
    await page.keyboard.insertText(fullWidth(right));
    await page.keyboard.press('Enter');
    assert.equal(await driver.value('Edit6'), 'せいかいです！！', `"${fullWidth(right)}" for ${right}`);
    await page.getByRole('checkbox', { name: '何問やるかを決める' }).click();
    await page.locator('dialog[open] input').fill('');
    await page.keyboard.insertText('\u3000５');
    await page.keyboard.press('Enter');
    assert.equal(await driver.dialog(), null, 'the count is taken');
    assert.equal(await driver.value('Edit7'), '5');
    console.log(`  "${fullWidth(right)}" is right for ${right}; "\u3000５" questions are 5`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // A tablet: taps, the decimal keyboard, its return key.
  async touch(browser, url) {
    const { context, page, errors } = await openPage(browser, url, { hasTouch: true, isMobile: true, viewport: { width: 1080, height: 810 } });
    const driver = driverOf(page);
    const answer = page.getByRole('textbox', { name: '↓答をいれてね！', exact: true });
    assert.equal(await answer.getAttribute('inputmode'), 'decimal');
    await page.getByRole('radio', { name: '平方ｍ←→ha' }).tap();
    assert.equal(await driver.focused(), 'Edit2');
    const kind = 7;
    // Wrong, then right, with the touch keyboard's keys.
    await answer.tap();
    await page.keyboard.type('1.5');
    await page.keyboard.press('Enter');
    assert.equal(await driver.value('Edit6'), 'ちがうよ！');
    await answer.fill('');
    await page.keyboard.type(answerOf(kind, await driver.value('Edit1'), await driver.value('Edit5')));
    await page.keyboard.press('Enter');
    assert.equal(await driver.value('Edit6'), 'せいかいです！！');
    assert.equal(await driver.value('Edit3'), '2');
    // Reveal and next by taps.
    const question = await driver.value('Edit1');
    await page.getByRole('button', { name: 'せいかいを見る' }).tap();
    assert.equal(Number(await driver.value('Edit8')), Number(answerOf(kind, question, await driver.value('Edit5'))));
    // The child reads the answer before the next tap: a tap at once would be
    // the second of a double tap, which does not go on.
    await page.waitForTimeout(400);
    await page.getByRole('button', { name: '次をやる' }).tap();
    assert.equal(await driver.value('Edit3'), '3');
    // The count box by taps: "abc", then 2.
    await page.getByRole('checkbox', { name: '何問やるかを決める' }).tap();
    const field = page.locator('dialog[open] input');
    assert.equal(await field.getAttribute('inputmode'), 'numeric');
    await field.fill('abc');
    await page.locator('dialog[open] button', { hasText: 'OK' }).tap();
    assert.equal((await driver.dialog())?.text, "'abc' is not a valid integer value.");
    await page.locator('dialog[open] button', { hasText: 'OK' }).tap();
    await page.getByRole('checkbox', { name: '何問やるかを決める' }).tap();
    await page.locator('dialog[open] input').fill('2');
    await page.locator('dialog[open] button', { hasText: 'OK' }).tap();
    assert.equal(await driver.value('Edit7'), '2');
    // A tap in the row below the caption, not on it, ticks the box.
    const whole = await page.locator('#CheckBox2').boundingBox();
    await page.touchscreen.tap(whole.x + whole.width / 2, whole.y + whole.height * 2);
    assert.equal(await driver.checked('CheckBox2-box'), true, 'a tap below its caption ticks せいすうだけのもんだいにする');
    await page.getByRole('button', { name: 'スタート' }).tap();
    for (let n = 1; n <= 2; ++n) {
      await answer.tap();
      const right = answerOf(kind, await driver.value('Edit1'), await driver.value('Edit5'));
      assert.match(right, /^\d+$/);
      await page.keyboard.type(right);
      await page.keyboard.press('Enter');
    }
    assert.equal(await driver.value('Edit6'), 'おしまいです。100点です。');
    // The layout fills the screen.
    const box = await page.locator('#Form1').boundingBox();
    assert.ok(Math.abs(box.height - 810) < 2 || Math.abs(box.width - 1080) < 2, `fills 1080x810: ${JSON.stringify(box)}`);
    console.log(`  ${KINDS[kind][0]} and ${KINDS[kind][1]} by taps; the layout at ${Math.round(box.width)}x${Math.round(box.height)}`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // Quick second taps, as children make them: a double tap on a kind starts
  // its quiz with the focus in the answer box, one on a check box's caption
  // leaves the box focused, one on せいかいを見る shows the answer and stays
  // there; no caption's text is selected. A mouse's double click on the
  // button is two clicks, as in the window.
  async 'double-taps'(browser, url) {
    const { context, page, errors } = await openPage(browser, url, { hasTouch: true, isMobile: true, viewport: { width: 1080, height: 810 } });
    const driver = driverOf(page);
    const touch = await context.newCDPSession(page);
    const tap = async (x, y) => {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const doubleTap = async (selector) => {
      const box = await page.locator(selector).boundingBox();
      await tap(box.x + box.width / 2, box.y + box.height / 2);
      await tap(box.x + box.width / 2, box.y + box.height / 2);
      // Whatever the taps set going has been done.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    };
    const noSelection = async (what) => assert.equal(await page.evaluate(() => getSelection().toString()), '', `${what}: nothing selected`);

    await doubleTap('#KindItem3');
    assert.equal(await driver.focused(), 'Edit2', 'a double tap on a kind leaves the focus in the answer box');
    assert.equal(await driver.value('Edit3'), '1');
    assert.equal(await driver.checked('kind-3'), true);
    await noSelection('a kind');
    await doubleTap('#CheckBox2');
    assert.equal(await driver.focused(), 'CheckBox2-box', 'a double tap on a check box leaves it focused');
    await noSelection('a check box');
    const question = await driver.value('Edit1');
    await doubleTap('#Button3');
    assert.equal(await driver.value('Button3'), '次をやる', 'the answer stays on show');
    assert.equal(await driver.value('Edit3'), '1', 'still the same question');
    assert.equal(Number(await driver.value('Edit8')), Number(answerOf(3, question, await driver.value('Edit5'))));
    await noSelection('せいかいを見る');
    for (const id of ['KindItem0', 'CheckBox1', 'Button1', 'Label9', 'RadioGroup1']) {
      assert.equal(await page.evaluate((e) => getComputedStyle(document.getElementById(e)).userSelect, id), 'none', `${id} selects no text`);
    }
    // The next question, then a mouse's double click: reveal, then next.
    await page.getByRole('button', { name: '次をやる' }).click();
    assert.equal(await driver.value('Edit3'), '2');
    await page.getByRole('button', { name: 'せいかいを見る' }).dblclick();
    assert.equal(await driver.value('Edit3'), '3', 'a double click reveals and goes on, as in the window');
    console.log('  double taps: a kind, a check box and せいかいを見る each do what one tap does');
    assert.deepEqual(errors, []);
    await context.close();
  },

  // The browser's zoom, as a child with poor sight sets it (Chromium keeps
  // it per profile, as Ctrl and + does): the controls grow with it in device
  // pixels, and the page scrolls to every one of them. A pinch on a tablet
  // magnifies the page without changing the layout.
  async zoom(_browser, url) {
    const heights = new Map();
    for (const zoom of [1, 1.5, 2, 3]) {
      const profile = mkdtempSync(join(tmpdir(), 'soratoko-zoom-'));
      mkdirSync(join(profile, 'Default'));
      writeFileSync(join(profile, 'Default', 'Preferences'),
        JSON.stringify({ partition: { default_zoom_level: { x: Math.log(zoom) / Math.log(1.2) } } }));
      const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM, args: [...CHROMIUM_ARGS, '--window-size=1366,768'], viewport: null, locale: 'ja-JP' });
      try {
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => document.body.dataset.ready === 'true');
        const seen = await page.evaluate(() => ({ zoom: devicePixelRatio, height: document.getElementById('Edit1').getBoundingClientRect().height * devicePixelRatio }));
        assert.ok(Math.abs(seen.zoom - zoom) < 0.01, `the browser is zoomed to ${zoom}: ${JSON.stringify(seen)}`);
        heights.set(zoom, seen.height);
        // The last control can be scrolled to and tapped; the first is not cut off.
        const wholeBox = page.getByRole('checkbox', { name: 'せいすうだけのもんだいにする' });
        await wholeBox.scrollIntoViewIfNeeded();
        await wholeBox.click();
        assert.equal(await wholeBox.isChecked(), true, `at ${zoom * 100}% the last control is reached`);
        await page.evaluate(() => window.scrollTo(0, 0));
        const left = await page.evaluate(() => document.getElementById('RadioGroup1').getBoundingClientRect().left);
        assert.ok(left >= 0, `at ${zoom * 100}% the layout starts inside the page (${left})`);
      } finally {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
      }
    }
    for (const zoom of [1.5, 2, 3]) {
      const grown = heights.get(zoom) / heights.get(1);
      assert.ok(Math.abs(grown - zoom) < 0.05, `at ${zoom * 100}% the question box is ${grown.toFixed(2)} times as tall in device pixels`);
    }
    console.log(`  the question box in device pixels at 100/150/200/300%: ${[...heights.values()].map((h) => h.toFixed(0)).join(', ')}`);

    const { context, page } = await openPage(_browser, url, { hasTouch: true, isMobile: true, viewport: { width: 1080, height: 810 } });
    const before = await page.evaluate(() => document.getElementById('Form1').style.transform);
    // Nothing forbids a pinch: neither the viewport nor the page's touch rules.
    const rules = await page.evaluate(() => ({ viewport: document.querySelector('meta[name=viewport]').content,
      touch: getComputedStyle(document.getElementById('Form1')).touchAction }));
    assert.doesNotMatch(rules.viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, 'the viewport may be scaled');
    assert.ok(['auto', 'manipulation'].includes(rules.touch), `two fingers may zoom: touch-action ${rules.touch}`);
    // Headless Chromium synthesizes a trackpad's pinch; its touch pinch needs a touch screen.
    const gestures = await context.newCDPSession(page);
    await gestures.send('Input.synthesizePinchGesture', { x: 540, y: 405, scaleFactor: 2, gestureSourceType: 'mouse' });
    const after = await page.evaluate(() => ({ pinch: visualViewport.scale, transform: document.getElementById('Form1').style.transform }));
    assert.ok(after.pinch > 1.5, `a pinch magnifies the page: ${JSON.stringify(after)}`);
    assert.equal(after.transform, before, 'and leaves the layout as it was');
    console.log(`  a pinch on a 1080x810 tablet magnifies by ${after.pinch.toFixed(2)}`);
    await context.close();
  },

  // The controls' accessible names, as a screen reader finds them, and
  // axe-core's rules of WCAG 2.2 AA in every state of a quiz and with each
  // box open, on a Chromebook and an iPad; on a phone, what axe says.
  async accessibility(browser, url) {
    const { context, page, errors } = await openPage(browser, url);
    for (const name of ['問題', '↓答をいれてね！', '答の単位', 'コンピュータからのメッセージ', '問中', '問目', '正解率', '正解は→']) {
      assert.equal(await page.getByRole('textbox', { name, exact: true }).count(), 1, `textbox ${name}`);
    }
    for (const name of ['スタート', 'せいかいを見る', 'おしまい', '印刷']) {
      assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, `button ${name}`);
    }
    for (const name of ['何問やるかを決める', 'せいすうだけのもんだいにする']) {
      assert.equal(await page.getByRole('checkbox', { name, exact: true }).count(), 1, `checkbox ${name}`);
    }
    assert.equal(await page.getByRole('radiogroup', { name: '問題の種類' }).getByRole('radio').count(), 11);
    assert.equal(await page.getByRole('button', { name: '印刷' }).getAttribute('title'), '問題を印刷');
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'ソラトコ');
    assert.equal(await page.getByRole('img', { name: 'くものマスコット' }).count(), 1);
    // The same verdict twice in a row is news twice: what the region holds changes.
    const driver = driverOf(page);
    await page.keyboard.press('Enter');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    const first = await page.getByRole('status').textContent();
    await page.keyboard.press('Enter');
    const second = await page.getByRole('status').textContent();
    assert.equal(await driver.announced(), 'ちがうよ！');
    assert.notEqual(second, first, 'a second ちがうよ！ is told again');
    console.log('  every control by its accessible name; the heading, the picture and the news region');
    assert.deepEqual(errors, [], 'nothing went wrong on the way, the policy of the page included');
    await context.close();

    // Each state, with the boxes the quiz and the print button open.
    // The controls are pressed from the page's script: at a phone's size the
    // layout is wider than the screen, where playwright's clicks miss.
    const states = async (page, check) => {
      const driver = driverOf(page);
      const press = (locator) => locator.evaluate((element) => element.click());
      await check('start');
      await press(page.getByRole('button', { name: 'スタート' }));
      await check('quiz');
      await page.keyboard.type('1');
      await page.keyboard.press('Enter');
      await check('wrong answer');
      await press(page.getByRole('button', { name: 'せいかいを見る' }));
      await check('revealed');
      await press(page.getByRole('checkbox', { name: '何問やるかを決める' }));
      await check('count box');
      await page.locator('dialog[open] input').fill('x');
      await page.keyboard.press('Enter');
      await check('error box');
      await page.keyboard.press('Enter');
      await press(page.getByRole('checkbox', { name: '何問やるかを決める' }));
      await page.locator('dialog[open] input').fill('1');
      await page.keyboard.press('Enter');
      await press(page.getByRole('button', { name: 'スタート' }));
      await page.keyboard.type(answerOf(0, await driver.value('Edit1'), await driver.value('Edit5')));
      await page.keyboard.press('Enter');
      assert.equal(await driver.value('Edit6'), 'おしまいです。100点です。');
      await check('ended');
      await press(page.getByRole('checkbox', { name: '何問やるかを決める' }));
      await press(page.getByRole('button', { name: '印刷' }));
      await check('print information box');
      await page.keyboard.press('Enter');
      await press(page.getByRole('checkbox', { name: '何問やるかを決める' }));
      await page.locator('dialog[open] input').fill('10');
      await page.keyboard.press('Enter');
      await press(page.getByRole('button', { name: '印刷' }));
      await check('print confirmation box');
      await page.keyboard.press('n');
    };
    for (const [device, options] of AUDIT_DEVICES) {
      const opened = await openPage(browser, url, options);
      const broken = [];
      await states(opened.page, async (state) => {
        for (const violation of await axeViolations(opened.page)) broken.push(`${state}: ${violation}`);
      });
      assert.deepEqual(broken, [], `axe on ${device}`);
      console.log(`  axe on ${device}: no violation in any state or box`);
      await opened.context.close();
    }
  },

  // As a board installs it on managed devices: Chromium reads the manifest
  // without a fault and finds the site installable; its id, language,
  // description and category are there; each icon has the size it claims,
  // drawn for that size rather than scaled up from 32 pixels, and the
  // maskable ones and iOS's touch icon are opaque to their corners.
  async install(browser, url) {
    const { context, page, errors } = await openPage(browser, url);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    const cdp = await context.newCDPSession(page);
    const { errors: manifestErrors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifestErrors, [], 'the manifest reads without a fault');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    // The test's own browser context is a private one, where nothing installs.
    const faults = installabilityErrors.map((fault) => fault.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(faults, [], 'the site can be installed');
    const manifest = JSON.parse(data);
    assert.equal(manifest.id, './');
    assert.equal(manifest.lang, 'ja');
    assert.ok(manifest.description.length > 0, 'a description');
    assert.deepEqual(manifest.categories, ['education']);
    const icons = [...manifest.icons.map((icon) => ({ ...icon, opaque: icon.purpose === 'maskable' })),
      { src: await page.locator('link[rel=apple-touch-icon]').getAttribute('href'), sizes: '180x180', opaque: true }];
    assert.deepEqual(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort(),
      ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
    for (const icon of icons) {
      const seen = await page.evaluate(async (src) => {
        const picture = await createImageBitmap(await (await fetch(src)).blob());
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const drawing = canvas.getContext('2d');
        drawing.drawImage(picture, 0, 0);
        const pixels = drawing.getImageData(0, 0, picture.width, picture.height).data;
        const colours = new Set();
        let seeThrough = 0;
        for (let at = 0; at < pixels.length; at += 4) {
          colours.add((pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2]);
          if (pixels[at + 3] < 255) seeThrough += 1;
        }
        return { size: `${picture.width}x${picture.height}`, colours: colours.size, seeThrough };
      }, icon.src);
      assert.equal(seen.size, icon.sizes, `${icon.src} is as large as it says`);
      // A 32-pixel drawing scaled up keeps its 16 colours; one drawn at the
      // size has the shades of its smooth edges.
      assert.ok(seen.colours > 64, `${icon.src} is drawn at its size (${seen.colours} colours)`);
      if (icon.opaque) assert.equal(seen.seeThrough, 0, `${icon.src} is opaque to its corners`);
    }
    const meta = await page.evaluate(() => [...document.querySelectorAll('meta[name$=web-app-capable]')].map((m) => m.name));
    assert.deepEqual(meta, ['mobile-web-app-capable'], 'the standard name, not the deprecated Apple one');
    console.log(`  installable, ${manifest.icons.length} icons and iOS's touch icon, each drawn at its size`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  // A first visit downloads each file of the site once: the offline copy
  // takes what the page has loaded from the browser's cache, once the
  // server confirms it unchanged.
  async 'first-visit'(browser) {
    const sent = new Map();
    const server = await serveSite(site, 0, (path, { status, bytes }) => {
      const seen = sent.get(path) ?? { bodies: 0, bytes: 0, checks: 0 };
      if (status === 200) seen.bodies += 1;
      if (status === 304) seen.checks += 1;
      seen.bytes += bytes;
      sent.set(path, seen);
    });
    try {
      const { context, page, errors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      const kept = await page.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys()).length);
      const twice = [...sent].filter(([, seen]) => seen.bodies > 1).map(([path]) => path);
      assert.deepEqual(twice, [], 'no file is downloaded twice');
      const bytes = [...sent.values()].reduce((sum, seen) => sum + seen.bytes, 0);
      const checks = [...sent.values()].reduce((sum, seen) => sum + seen.checks, 0);
      const files = execFileSync('find', [site, '-type', 'f']).toString().trim().split('\n');
      // Every file but the worker itself, and the site's address.
      assert.equal(kept, files.length, 'the whole site is kept offline');
      console.log(`  ${kept} files kept offline; ${(bytes / 1000).toFixed(0)} kB downloaded, each file once; ${checks} only checked`);
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      server.closeAllConnections();
      server.close();
    }
  },

  // A new version put on the server in the middle of a quiz: the quiz goes
  // on with the version it began with, and the next visit has the new one.
  async 'new-version'(browser) {
    const copy = mkdtempSync(join(tmpdir(), 'soratoko-site-'));
    cpSync(site, copy, { recursive: true });
    const server = await serveSite(copy);
    const url = `http://127.0.0.1:${server.address().port}/`;
    try {
      const { context, page, errors } = await openPage(browser, url);
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      // From now on the offline copy serves the page.
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.ready === 'true' && navigator.serviceWorker.controller !== null);
      const driver = driverOf(page);
      await page.keyboard.press('Enter');
      await page.keyboard.type(answerOf(0, await driver.value('Edit1'), await driver.value('Edit5')));
      await page.keyboard.press('Enter');
      assert.equal(await driver.value('Edit3'), '2');

      // The new version: another page and another worker.
      await deployNewVersion(copy, page);
      await page.keyboard.type(answerOf(0, await driver.value('Edit1'), await driver.value('Edit5')));
      await page.keyboard.press('Enter');
      assert.equal(await driver.value('Edit6'), 'せいかいです！！', 'the quiz goes on');
      assert.equal(await driver.value('Edit3'), '3');
      assert.equal(await page.evaluate(() => document.body.dataset.version), undefined, 'with the version it began with');
      await page.close();

      const next = await context.newPage();
      await next.goto(url);
      await next.waitForFunction(() => document.body.dataset.ready === 'true');
      assert.equal(await next.evaluate(() => document.body.dataset.version), 'new', 'the next visit has the new version');
      console.log('  a new version mid-quiz: the quiz goes on, and the next visit has it');
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      server.closeAllConnections();
      server.close();
      rmSync(copy, { recursive: true, force: true });
    }
  },

  // Another site cannot frame the pages: the site's server says so in the
  // pages' policy, which a <meta> element alone cannot.
  async framing(browser, url) {
    const elsewhere = createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(`<!DOCTYPE html><title>elsewhere</title><iframe src="${url}"></iframe><iframe src="${url}maker.html"></iframe>`);
    });
    await new Promise((resolve) => elsewhere.listen(0, '127.0.0.1', resolve));
    try {
      const context = await newContext(browser);
      const page = await context.newPage();
      // Loaded: both frames have had their answer.
      await page.goto(`http://127.0.0.1:${elsewhere.address().port}/`, { waitUntil: 'load' });
      const framed = page.frames().filter((frame) => frame !== page.mainFrame()).map((frame) => frame.url());
      assert.deepEqual(framed, ['chrome-error://chromewebdata/', 'chrome-error://chromewebdata/'],
        'the browser refuses both pages in another site\'s frames');
      // The site frames itself as it likes.
      const own = await context.newPage();
      await own.goto(url);
      await own.evaluate((src) => new Promise((resolve) => {
        const frame = document.createElement('iframe');
        frame.src = src;
        frame.onload = resolve;
        document.body.append(frame);
      }), `${url}maker.html`);
      const inner = own.frames().find((frame) => frame.url().endsWith('maker.html'));
      await inner.waitForFunction(() => document.body.dataset.ready === 'true');
      console.log("  another site's frames are refused; the site's own frame shows the maker page");
      await context.close();
    } finally {
      elsewhere.close();
    }
  },

  // Loaded once, then with the server gone: the quiz still plays.
  async offline(browser, url, server) {
    const { context, page } = await openPage(browser, url);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await server.stop();
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const driver = driverOf(page);
    await page.keyboard.press('Enter');
    await page.keyboard.type(answerOf(0, await driver.value('Edit1'), await driver.value('Edit5')));
    await page.keyboard.press('Enter');
    assert.equal(await driver.value('Edit6'), 'せいかいです！！');
    assert.equal(await driver.value('Edit3'), '2');
    console.log('  with the server stopped, the page reloads and a question is answered');
    await context.close();
  },

  // A right answer's sound, heard on the private sound server: a pipe is
  // made its default output, as the desktop program's sound tests do, and
  // what arrives there is read as it plays.
  async sound(browser, url) {
    if (!process.env.PULSE_SERVER) {
      console.log('  SKIPPED: no private sound server (PULSE_SERVER)');
      return;
    }
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-sound-'));
    const pipe = join(folder, 'heard');
    execFileSync('mkfifo', [pipe]);
    const previous = execFileSync('pactl', ['get-default-sink']).toString().trim();
    const module = execFileSync('pactl', ['load-module', 'module-pipe-sink', `file=${pipe}`, 'sink_name=webcapture',
      'format=s16le', 'rate=8000', 'channels=1', 'use_system_clock_for_timing=yes']).toString().trim();
    const heard = [];
    const reader = createReadStream(pipe);
    reader.on('data', (chunk) => heard.push(chunk));
    try {
      execFileSync('pactl', ['set-default-sink', 'webcapture']);
      const { context, page } = await openPage(browser, url);
      const driver = driverOf(page);
      await page.keyboard.press('Enter');
      await page.keyboard.type(answerOf(0, await driver.value('Edit1'), await driver.value('Edit5')));
      await page.keyboard.press('Enter');
      let loudest = 0;
      for (let waited = 0; waited < 5000 && loudest < 1000; waited += 100) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        const bytes = Buffer.concat(heard);
        const samples = new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length >> 1);
        loudest = samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
      }
      assert.ok(loudest >= 1000, `the right answer's sound is heard (loudest sample ${loudest})`);
      console.log(`  the right answer's sound heard on the sound server, loudest sample ${loudest}`);
      await context.close();
    } finally {
      execFileSync('pactl', ['set-default-sink', previous]);
      execFileSync('pactl', ['unload-module', module]);
      reader.destroy();
      rmSync(folder, { recursive: true, force: true });
    }
  },

  // The print run: the count chosen, the print button, はい; the PDF of the
  // print media holds a question and an answer sheet with the same
  // questions, and the answers are right.
  async print(browser, url) {
    const { context, page } = await openPage(browser, url);
    const driver = driverOf(page);
    await page.evaluate(() => { window.print = () => { document.body.dataset.printed = 'true'; }; });
    await page.getByRole('radio', { name: 'ｍ←→ｋｍ' }).click();
    await page.getByRole('checkbox', { name: '何問やるかを決める' }).click();
    await page.locator('dialog[open] input').fill('10');
    await page.keyboard.press('Enter');
    await page.getByRole('button', { name: '印刷' }).click();
    const box = await driver.dialog();
    assert.equal(box?.title, '警告');
    assert.equal(box?.text, 'このボタンは\u3000問題を印刷するボタンです。\n\n印刷を開始しますか？');
    await page.keyboard.press('y');
    assert.equal(await page.evaluate(() => document.body.dataset.printed), 'true', 'the print dialog was opened');
    assert.equal(await driver.value('Edit6'), '答えを入れてリターン', 'a new quiz after the run');
    const pdf = await page.pdf({ preferCSSPageSize: true });
    const folder = mkdtempSync(join(tmpdir(), 'soratoko-print-'));
    writeFileSync(join(folder, 'sheets.pdf'), pdf);
    const pages = execFileSync('pdftotext', ['-layout', join(folder, 'sheets.pdf'), '-']).toString().split('\f').filter((p) => p.trim());
    assert.equal(pages.length, 2, 'one question sheet and one answer sheet');
    const info = execFileSync('pdfinfo', [join(folder, 'sheets.pdf')]).toString();
    assert.match(info, /Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
    // Rows read "16172m(km) =" on the question sheet and "16172m = 16.172 km"
    // on the answer sheet.
    const questionRows = [...pages[0].matchAll(/^\s*(-?[\d.]+)(\S+?)\((\S+)\)\s*=\s*$/gm)];
    const answerRows = [...pages[1].matchAll(/^\s*(-?[\d.]+)(\S+?)\s*=\s*(-?[\d.]+)\s*(\S+)\s*$/gm)];
    assert.ok(pages[0].includes('なまえ') && pages[1].includes('なまえ'), 'both sheets have the name box');
    assert.equal(questionRows.length, 10, 'ten questions');
    assert.equal(answerRows.length, 10, 'ten answers');
    for (const [n, [line, value, unit, answer, answerUnit]] of answerRows.entries()) {
      assert.equal(answer, answerOf(3, `${value}${unit}`, answerUnit), `row ${n + 1}: "${line}"`);
      const [, askedValue, askedUnit, askedIn] = questionRows[n];
      assert.deepEqual([askedValue, askedUnit, askedIn], [value, unit, answerUnit], `the question sheet's row ${n + 1}`);
    }
    // Places, as the sheet layout gives them for A4 at 600 pixels an inch
    // (the worksheet maker's page): the name label at the middle of the
    // page, one row below the top, and row n at n + 1 rows, from the margin.
    const points = 72 / 600;
    const rowHeight = Math.floor((Math.round(297 / 25.4 * 600) - 200) / 12);
    const words = [...execFileSync('pdftotext', ['-bbox', '-f', '1', '-l', '1', join(folder, 'sheets.pdf'), '-']).toString()
      .matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)<\/word>/g)]
      .map(([, x, y, text]) => ({ x: Number(x), y: Number(y), text }));
    const near = (a, b) => Math.abs(a - b) < 1.5;
    const label = words.find((word) => word.text === 'なまえ');
    const pageWidth = Math.round(210 / 25.4 * 600);
    assert.ok(label && near(label.x, Math.floor(pageWidth / 2) * points), `the name label at the middle: ${JSON.stringify(label)}`);
    assert.ok(near(label.y, (rowHeight + 20) * points), `the name label one row down: ${JSON.stringify(label)}`);
    for (let row = 0; row < 10; ++row) {
      const top = (row + 2) * rowHeight * points;
      const first = words.filter((word) => near(word.y, top)).sort((a, b) => a.x - b.x)[0];
      assert.ok(first, `row ${row + 1} at ${top.toFixed(1)} pt`);
      // The question's leading blanks, up to eight half-width ones, stand before it.
      assert.ok(first.x >= 200 * points - 1.5 && first.x < 200 * points + 8 * 8 + 1.5, `row ${row + 1} from the margin: ${JSON.stringify(first)}`);
    }
    rmSync(folder, { recursive: true, force: true });
    console.log(`  A4 PDF: 10 questions and their 10 right answers, e.g. "${answerRows[0][0].trim()}"`);
    await context.close();
  },

  // Sites without the mascot, and with a sound the browser cannot decode:
  // the program's error boxes, after which the page goes on.
  async 'missing-asset'(browser) {
    const withSite = async (change, use) => {
      const copy = mkdtempSync(join(tmpdir(), 'soratoko-site-'));
      cpSync(site, copy, { recursive: true });
      change(copy);
      const server = await serveSite(copy);
      const context = await newContext(browser, { locale: 'ja-JP', serviceWorkers: 'block' });
      const page = await context.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/`);
      try {
        await use(page, driverOf(page));
      } finally {
        await context.close();
        server.close();
        rmSync(copy, { recursive: true, force: true });
      }
    };
    const error = (text) => ({ title: 'ソラトコ', text, field: null });
    await withSite((copy) => rmSync(join(copy, 'assets/mascot.bmp')), async (page, driver) => {
      await page.waitForFunction(() => document.querySelector('dialog[open]') !== null);
      assert.deepEqual(await driver.dialog(), error('ファイル mascot.bmp は開けません.'));
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      assert.equal(await driver.value('Edit6'), 'Edit6', 'the rest of the creation is skipped');
      await page.keyboard.press('Enter');
      assert.deepEqual(await driver.dialog(), error('ファイル mascot.bmp は開けません.'), 'and so is every start');
      await page.keyboard.press('Enter');
    });
    await withSite((copy) => writeFileSync(join(copy, 'assets/batu1.wav'), 'RIFF\x04\x00\x00\x00WAVE'), async (page, driver) => {
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      await page.keyboard.press('Enter');
      await page.keyboard.type('abc');
      await page.keyboard.press('Enter');
      assert.deepEqual(await driver.dialog(), error('batu1.wav は壊れています.'));
      await page.keyboard.press('Enter');
      assert.equal(await driver.value('Edit6'), 'ちがうよ！');
      assert.equal(await driver.focused(), 'Edit2', 'the focus is back in the answer box');
    });
    console.log('  no mascot.bmp: "ファイル mascot.bmp は開けません."; a broken batu1.wav: "batu1.wav は壊れています."');
  },
};

await runCases(site, cases, chosen);
