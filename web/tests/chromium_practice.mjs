// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page (れんしゅう) in Debian's Chromium, with touch:
//   node chromium_practice.mjs SITE [CASE...]
// A child of year 2 practising one kind on an iPad by taps on the page's
// pad until it is done for the day, どうして？ for each sort of mistake
// against the test's own working, the mistakes asked again the next day
// with the clock moved on, the answers on the records page, furigana over
// exactly the kanji above each year, the texts handed to the speech API,
// and on a phone upright and sideways, an iPad and a Chromebook: axe-core
// with no violation in every state and no target under 48 px or on another.
import { strict as assert } from 'node:assert';
import { openPage, runCases } from './chromium_session.mjs';
import { AUDIT_DEVICES, axeViolations } from './page_audit.mjs';
import { answerOf, checkWhy, choose, MISTAKES, practiseUntilDone, QUESTION, READINGS, STATUS, timesTen, typeOnPad, VERDICT, WHY }
  from './practice_child.mjs';

const [site, ...chosen] = process.argv.slice(2);
const DAY = 86400000;

// The clock moved on by the days in localStorage, and every utterance kept.
const INIT = `
  const shift = Number(localStorage.getItem('testDays') || 0) * ${DAY};
  const now = Date.now;
  Date.now = () => now() + shift;
  window.spoken = [];
  if (window.speechSynthesis) speechSynthesis.speak = (utterance) => window.spoken.push({ text: utterance.text, lang: utterance.lang });
`;

async function practicePage(browser, root, options = {}) {
  const opened = await openPage(browser, `${root}practice.html`, { hasTouch: true, isMobile: true, viewport: { width: 1080, height: 810 }, ...options });
  await opened.context.addInitScript(INIT);
  await opened.page.reload();
  await opened.page.waitForFunction(() => document.body.dataset.ready === 'true');
  const driver = {
    run: (body, ...args) => opened.page.evaluate(`(function () { ${body} }).apply(null, ${JSON.stringify(args)})`),
    tap: (selector) => opened.page.tap(selector),
  };
  return { ...opened, driver };
}

// Every target on show: at least 48 by 48 CSS px, on none of the others.
const TARGETS = `
  // Behind an open box nothing can be touched.
  const within = document.querySelector('dialog[open]') ?? document;
  const shown = [...within.querySelectorAll('button, a, input, [tabindex]')].filter((target) => target.getClientRects().length > 0);
  const boxes = shown.map((target) => ({ name: target.id || target.textContent, box: target.getBoundingClientRect() }));
  const faults = [];
  for (const { name, box } of boxes) if (box.width < 48 || box.height < 48) faults.push(name + ' is ' + box.width + 'x' + box.height);
  boxes.forEach((a, i) => boxes.slice(i + 1).forEach((b) => {
    if (a.box.left < b.box.right && b.box.left < a.box.right && a.box.top < b.box.bottom && b.box.top < a.box.bottom)
      faults.push(a.name + ' overlaps ' + b.name);
  }));
  if (document.documentElement.scrollWidth > innerWidth) faults.push('the page is wider than the screen');
  return faults;`;

async function judged(page, state) {
  assert.deepEqual(await axeViolations(page), [], `axe: ${state}`);
  assert.deepEqual(await page.evaluate(`(function () { ${TARGETS} })()`), [], `targets: ${state}`);
}

const cases = {
  'a child of year 2 practises cm-m on an iPad, and the mistakes come back the next day': async (browser, root) => {
    const { context, page, driver, errors } = await practicePage(browser, root);
    await judged(page, 'the years');
    await driver.tap('#Year2');
    await judged(page, 'the kinds of year 2');
    await driver.tap('#Kind-cm-m');
    await judged(page, 'a question');
    let judgedWhy = false;
    const wrong = await practiseUntilDone(driver, 'cm-m', MISTAKES, async (mistake, question, right) => {
      if (!judgedWhy) await judged(page, 'a wrong answer');
      await driver.tap('#WhyButton');
      checkWhy('cm-m', mistake, question, right, await driver.run(WHY));
      if (!judgedWhy) await judged(page, 'どうして？');
      judgedWhy = true;
      await driver.tap('#CloseWhy');
    });
    assert.equal(wrong.length, MISTAKES.length);
    await judged(page, 'done for the day');
    assert.match(await driver.run(STATUS), /まちがえた もんだい: 0/);
    console.log(`  wrong at first: ${wrong.join(', ')}; done for the day`);
    // Each came back the same day and was right at its first try: the next day it is asked again.
    await page.evaluate(() => localStorage.setItem('testDays', '1'));
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await driver.tap('#Year2');
    assert.match(await driver.run("return document.getElementById('Kind-cm-m').textContent;"), new RegExp(`まちがえた もんだい: ${wrong.length}`));
    await driver.tap('#Kind-cm-m');
    assert.match(await driver.run(STATUS), new RegExp(`まちがえた もんだい: ${wrong.length}`));
    const again = [];
    for (let asked = 0; asked < wrong.length; ++asked) {
      const question = await driver.run(QUESTION);
      assert.ok(question.again, `${question.given} is marked as asked again`);
      again.push(question.given);
      await typeOnPad(driver, answerOf('cm-m', question));
      assert.equal(await driver.run(VERDICT), 'せいかいです！！');
      await driver.tap('#NextButton');
    }
    assert.deepEqual(again.sort(), [...wrong].sort(), 'the questions got wrong are asked again the next day');
    assert.equal((await driver.run(QUESTION)).again, false, 'then fresh questions');
    // The records page shows the practice's answers.
    await page.goto(`${root}records.html`);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const kinds = await page.locator('#Figures').textContent();
    assert.ok(kinds.includes('ｃｍ←→ｍ'), 'the records page has the kind practised');
    for (const given of wrong) assert.ok(kinds.includes(given.replace(/([0-9.]+)/g, '$1')), `the records page's most missed has ${given}`);
    assert.deepEqual(errors, []);
    await context.close();
  },

  'furigana over exactly the kanji above each year': async (browser, root) => {
    // The year each kanji of the page's texts is learned in (学年別漢字配当表).
    const YEARS = { 何: 2, 年: 1, 生: 1, 一: 1, 多: 2, 少: 2, 大: 1, 平: 3, 方: 2, 立: 1, 割: 6, 合: 2, 先: 1 };
    const { context, page, driver } = await practicePage(browser, root);
    for (const year of [2, 3, 4, 5]) {
      await driver.tap(`#Year${year}`);
      const pressed = await driver.run("return document.getElementById('FuriganaToggle').getAttribute('aria-pressed');");
      assert.equal(pressed, String(year <= 3), `furigana is ${year <= 3 ? 'on' : 'off'} at first for year ${year}`);
      if (pressed !== 'true') await driver.tap('#FuriganaToggle');
      const shown = await driver.run(`
        const main = document.getElementById('Kinds');
        const bases = [...main.querySelectorAll('ruby')].map((ruby) => ruby.firstChild.textContent);
        const clone = main.cloneNode(true);
        clone.querySelectorAll('rt').forEach((rt) => rt.remove());
        return { bases, text: clone.textContent };`);
      const kanji = [...shown.text].filter((c) => /\p{Script=Han}/u.test(c));
      for (const c of kanji) assert.ok(c in YEARS, `the test's table has ${c}`);
      const expected = kanji.filter((c) => YEARS[c] > year);
      assert.deepEqual(shown.bases.join('').split(''), expected, `year ${year}: furigana over ${expected.join('') || 'nothing'}`);
      if (year === 5) await judged(page, 'furigana over year 5');
      await driver.tap('#FuriganaToggle');
      assert.equal(await driver.run("return document.querySelectorAll('#Kinds ruby').length;"), 0, 'switched off, no furigana');
    }
    await context.close();
  },

  'よみあげ hands the question and the explanation to the speech API': async (browser, root) => {
    const { context, page, driver } = await practicePage(browser, root);
    await choose(driver, 2, 'mm-m');
    assert.deepEqual(await page.evaluate(() => window.spoken), [], 'off at first');
    await driver.tap('#ReadAloudToggle');
    await judged(page, 'よみあげ on');
    for (let asked = 0; asked < 20; ++asked) {
      const question = await driver.run(QUESTION);
      const right = answerOf('mm-m', question);
      if (right.length === 1) {
        const spoken = await page.evaluate(() => window.spoken.at(-1));
        const [, number, unit] = question.given.match(/^([0-9.]+)(.*)$/);
        assert.deepEqual(spoken, { text: `${number}${READINGS[unit]}は なん${READINGS[question.units[0]]}ですか。`, lang: 'ja-JP' });
        await typeOnPad(driver, [timesTen(right[0], 1)]);
        const before = await page.evaluate(() => window.spoken.length);
        await driver.tap('#WhyButton');
        const told = (await page.evaluate(() => window.spoken)).slice(before).map((one) => one.text);
        assert.equal(told[0], '1メートルは 1000ミリメートルです。');
        assert.equal(told.at(-1), 'こたえが 10ばい 多すぎます。');
        console.log(`  ${spoken.text} / ${told.join(' / ')}`);
        await context.close();
        return;
      }
      await typeOnPad(driver, right);
      await driver.tap('#NextButton');
    }
    throw new Error('no question of one box in 20');
  },

  'every device, upright and sideways: axe and targets': async (browser, root) => {
    const devices = [...AUDIT_DEVICES, ['a 823x412 phone sideways', { viewport: { width: 823, height: 412 }, hasTouch: true, isMobile: true }],
      ['a 810x1080 iPad upright', { viewport: { width: 810, height: 1080 }, hasTouch: true, isMobile: true }]];
    for (const [device, options] of devices) {
      const { context, page, driver } = await practicePage(browser, root, options);
      await judged(page, `${device}: the years`);
      await choose(driver, 3, 'dl-l');
      const question = await driver.run(QUESTION);
      await typeOnPad(driver, answerOf('dl-l', question).map((text) => `${text}1`));
      await judged(page, `${device}: a wrong answer`);
      await driver.tap('#WhyButton');
      await judged(page, `${device}: どうして？`);
      await driver.tap('#CloseWhy');
      await typeOnPad(driver, answerOf('dl-l', question));
      await judged(page, `${device}: a right answer`);
      // The hardware keyboard works too.
      await driver.tap('#NextButton');
      const next = await driver.run(QUESTION);
      const right = answerOf('dl-l', next);
      for (const [box, text] of right.entries()) {
        await page.focus(`#Box${box}`);
        await page.keyboard.type(text);
      }
      await page.keyboard.press('Enter');
      assert.equal(await driver.run(VERDICT), 'せいかいです！！', `${device}: typed on the keyboard`);
      console.log(`  ${device}: ${question.given}, ${next.given}`);
      await context.close();
    }
  },
};

await runCases(site, cases, chosen);
