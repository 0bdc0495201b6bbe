// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class page's sending to a Learning Record Store, in Debian's Chromium
// against Learning Locker's statements service (learning_record_store.mjs):
//   node chromium_lrs.mjs soratoko_records.wasm WORK [CASE...]
// The panel stands alone on a page of the tests (lrs_page/), built here into
// WORK, its class the statements that the records module makes of a
// pupil's quizzes, driven by keyboard; every statement is read back from
// the store by its id.
import { strict as assert } from 'node:assert';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { loadRecordsModule } from '../../tests/records/records_module.mjs';
import { readTexts } from '../tools/read_texts.mjs';
import { allowOrigin, openPage, runCases } from './chromium_session.mjs';
import { startStore } from './learning_record_store.mjs';
import { quizRecords } from './records_probe.mjs';

const [recordsWasm, work, ...chosen] = process.argv.slice(2);
const root = fileURLToPath(new URL('../../', import.meta.url));
const texts = readTexts(readFileSync(join(root, 'src/class_records/class_texts.h'), 'utf8'));
const KEY = 'soratoko-key';
const SECRET = 'ソラトコ-secret';
const BATCH = 100;

// The page, its texts as the site's build reads them.
const site = join(work, 'lrs_page');
mkdirSync(site, { recursive: true });
writeFileSync(join(work, 'texts.json'), JSON.stringify(texts));
await build({ bundle: true, format: 'esm', target: ['chrome100'], logLevel: 'warning', outfile: join(site, 'lrs_panel_page.js'),
  entryPoints: [fileURLToPath(new URL('./lrs_page/lrs_panel_page.ts', import.meta.url))],
  plugins: [{ name: 'generated', setup(builder) {
    builder.onResolve({ filter: /^generated:texts$/ }, () => ({ path: join(work, 'texts.json') }));
  } }] });
copyFileSync(fileURLToPath(new URL('./lrs_page/lrs_panel.html', import.meta.url)), join(site, 'lrs_panel.html'));
// What Chromium asks for of every page, lest its 404 be a console error.
writeFileSync(join(site, 'favicon.ico'), '');

// A pupil's 25 quizzes of ten questions, some answered wrong at first: the
// statements of every answer and every end, more than two batches' worth.
const uuid = (n) => `0b7c4e2a-5d1f-4a3b-8c9d-${String(n).padStart(12, '0')}`;
const records = Array.from({ length: 25 }, (_, quiz) => quizRecords({
  quiz: uuid(quiz), kind: 'mm-cm', time: Date.UTC(2026, 10, 2, 0, 0) + quiz * 3600000,
  questions: Array.from({ length: 10 }, (__, n) => {
    const answer = String((n + 1) * 10);
    return { question: `  ${n + 1}cm`, answer, value: (n + 1) * 10, unit: 'mm', typed: (quiz + n) % 4 === 0 ? ['1', answer] : [answer] };
  }),
})).flat();
const core = loadRecordsModule(recordsWasm);
core.read(records);
assert.equal(core.pupil(JSON.stringify({ name: '山田 花子', group: '3年2組 15番', homePage: 'https://soratoko.example.jp/',
  device: 'c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4' })), 0);
const STATEMENTS = JSON.parse(core.text('records_statements', -Infinity, Infinity)).map((statement) => JSON.stringify(statement));
const IDS = STATEMENTS.map((text) => JSON.parse(text).id);
assert.ok(STATEMENTS.length > 2 * BATCH && STATEMENTS.length % BATCH !== 0, `${STATEMENTS.length} statements`);
const batchesOf = (ids) => Array.from({ length: Math.ceil(ids.length / BATCH) }, (_, n) => ids.slice(n * BATCH, (n + 1) * BATCH));
const sorted = (ids) => [...ids].sort();

// The panel's page with its class, and a store of its own for the case.
async function openPanel(browser, url, statements = STATEMENTS) {
  const store = await startStore({ key: KEY, secret: SECRET });
  allowOrigin(store.origin);
  const opened = await openPage(browser, `${url}lrs_panel.html`);
  await opened.page.evaluate((given) => {
    window.lrsTest.statements = given;
    // Every text the progress line shows, in turn.
    window.lrsTest.said = [];
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) window.lrsTest.said.push(node.textContent);
    }).observe(document.getElementById('LrsStatus'), { childList: true });
  }, statements);
  return { ...opened, store };
}

// Types the store's address, key and secret, each field reached by Tab,
// and presses the send button, reached by Tab, with Enter; resolves once
// the send has ended.
async function sendByKeyboard(page, { endpoint, key = KEY, secret = SECRET }) {
  const endpointField = page.getByRole('textbox', { name: texts.kLrsEndpoint, exact: true });
  await endpointField.focus();
  await page.keyboard.type(endpoint);
  await page.keyboard.press('Tab');
  assert.ok(await page.getByRole('textbox', { name: texts.kLrsKey, exact: true }).evaluate((e) => e === document.activeElement));
  await page.keyboard.type(key);
  await page.keyboard.press('Tab');
  assert.ok(await page.getByLabel(texts.kLrsSecret, { exact: true }).evaluate((e) => e === document.activeElement));
  await page.keyboard.type(secret);
  await page.keyboard.press('Tab');
  await pressSend(page);
}

async function pressSend(page) {
  const ended = Number(await page.evaluate(() => document.getElementById('Lrs').dataset.sends ?? '0')) + 1;
  const button = page.getByRole('button', { name: texts.kLrsSend, exact: true });
  if (!(await button.evaluate((e) => e === document.activeElement))) await button.focus();
  await page.keyboard.press('Enter');
  await page.waitForFunction((n) => document.getElementById('Lrs').dataset.sends === String(n), ended, { timeout: 120000 });
}

// What the panel shows: its status line, its summary lines by id, the
// refused statements, where it stopped, and what it marked as sent.
const shown = (page) => page.evaluate(() => ({
  status: document.getElementById('LrsStatus').textContent,
  lines: Object.fromEntries([...document.querySelectorAll('#LrsSummary li')].map((li) => [li.id, li.textContent])),
  refused: [...document.querySelectorAll('#LrsRefused li')].map((li) => ({ id: li.dataset.id, text: li.textContent })),
  stopped: document.getElementById('LrsStopped')?.textContent ?? null,
  storeSays: document.getElementById('LrsStoreMessage')?.textContent ?? null,
  marked: window.lrsTest.marked.flat(),
  said: window.lrsTest.said,
}));

const count = (n) => `${n}${texts.kLrsCount}`;

// The store holds each of these statements once, as sent, and nothing else.
async function assertHeldOnce(store, ids, what) {
  const held = (await store.all()).map((statement) => statement.id);
  assert.deepEqual(sorted(held), sorted(ids), `${what}: the store holds each statement once`);
}

async function assertStoredAsSent(store, statements) {
  for (const text of statements) {
    const sent = JSON.parse(text);
    const stored = await store.statement(sent.id);
    assert.ok(stored, `statement ${sent.id} read back`);
    for (const part of ['actor', 'verb', 'object', 'result', 'context'])
      assert.deepEqual(stored[part], sent[part], `statement ${sent.id}: its ${part}`);
  }
}

const cases = {
  // Every statement arrives once, in batches of a hundred, and reads back
  // as sent; the progress line counts them; sending again sends nothing and
  // says so, and even with nothing marked the store takes them again and
  // holds each once. The key and secret stay in their fields.
  async everyStatementOnce(browser, url) {
    const { context, page, errors, store } = await openPanel(browser, url);
    try {
      assert.equal(await page.getByLabel(texts.kLrsSecret, { exact: true }).getAttribute('type'), 'password');
      for (const name of [texts.kLrsEndpoint, texts.kLrsKey, texts.kLrsSecret])
        assert.equal(await page.getByLabel(name, { exact: true }).getAttribute('autocomplete'), 'off', `${name}: autocomplete`);
      await sendByKeyboard(page, { endpoint: store.endpoint });
      let panel = await shown(page);
      assert.equal(panel.status, texts.kLrsDone);
      assert.deepEqual(panel.lines, { LrsTaken: `${texts.kLrsTaken}${count(IDS.length)}` });
      assert.deepEqual(panel.marked, IDS, 'every statement marked as sent');
      assert.deepEqual(store.heard, batchesOf(IDS), 'sent in batches of a hundred, in turn');
      const progress = (done) => `${texts.kLrsProgressHead}${IDS.length}${texts.kLrsProgressOf}${done}${texts.kLrsProgressTail}`;
      const answered = batchesOf(IDS).map((_, n) => Math.min((n + 1) * BATCH, IDS.length));
      assert.deepEqual(panel.said, [...[0, ...answered].map(progress), texts.kLrsDone], 'the progress line');
      await assertHeldOnce(store, IDS, 'the first send');
      await assertStoredAsSent(store, STATEMENTS);

      await pressSend(page);
      panel = await shown(page);
      assert.equal(panel.status, texts.kLrsAllSentBefore);
      assert.deepEqual(panel.lines, { LrsSkipped: `${texts.kLrsSkipped}${count(IDS.length)}` });
      assert.equal(store.heard.length, batchesOf(IDS).length, 'a second send posts nothing');
      assert.deepEqual(panel.marked, IDS, 'nothing marked twice');

      // As if the marks had been lost: the store answers as for new ones.
      const errorsBefore = errors.length;
      const again = await page.evaluate(({ endpoint, key, secret }) => window.lrsTest.send({ endpoint: `${endpoint}/`, key, secret },
        window.lrsTest.statements, new Set()), { endpoint: store.endpoint, key: KEY, secret: SECRET });
      assert.deepEqual(again, { taken: IDS, held: [], refused: [], skipped: 0, stopped: null }, 'sent again in full');
      // The store now and then answers a whole batch of statements it holds
      // with 409 and then takes its halves, which the sender sends on their
      // own; Chromium logs that answer as a console error, no fault of the
      // page, whose outcome is checked just above.
      const conflict = 'Failed to load resource: the server responded with a status of 409 (Conflict)';
      errors.splice(errorsBefore, Infinity, ...errors.slice(errorsBefore).filter((error) => error !== conflict));
      await assertHeldOnce(store, IDS, 'sent again in full');

      assert.deepEqual(await page.evaluate(async () => ({ local: localStorage.length, session: sessionStorage.length,
        databases: (await indexedDB.databases()).length, address: location.href })),
      { local: 0, session: 0, databases: 0, address: `${url}lrs_panel.html` }, 'the key and secret kept nowhere');
      assert.deepEqual(errors, [], 'no console error');
    } finally {
      await context.close();
      await store.stop();
    }
  },

  // A wrong secret: the store's refusal said with its message, nothing
  // marked and nothing stored.
  async wrongKey(browser, url) {
    const { context, page, errors, store } = await openPanel(browser, url);
    try {
      await sendByKeyboard(page, { endpoint: store.endpoint, secret: 'not the secret' });
      const panel = await shown(page);
      assert.equal(panel.status, texts.kLrsStoppedKey);
      assert.equal(panel.storeSays, `${texts.kLrsStoreSays}Unauthorised`);
      assert.ok(panel.stopped.includes(texts.kLrsRestLater), panel.stopped);
      assert.deepEqual(panel.lines, { LrsTaken: `${texts.kLrsTaken}${count(0)}` });
      assert.deepEqual(panel.marked, [], 'nothing marked as sent');
      await assertHeldOnce(store, [], 'a wrong key');
      // The browser's own line for the store's 401, and no other.
      assert.deepEqual(errors, ['Failed to load resource: the server responded with a status of 401 (Unauthorized)']);
    } finally {
      await context.close();
      await store.stop();
    }
  },

  // One statement the store refuses among the others: shown alone with the
  // store's message, every other taken, marked and stored, that one neither.
  async refusedAlone(browser, url) {
    const broken = 150;
    const statements = STATEMENTS.map((text, n) => (n === broken ? JSON.stringify({ ...JSON.parse(text), verb: { id: 'answered' } }) : text));
    const { context, page, store } = await openPanel(browser, url, statements);
    try {
      await sendByKeyboard(page, { endpoint: store.endpoint });
      const panel = await shown(page);
      const others = IDS.filter((_, n) => n !== broken);
      assert.equal(panel.status, texts.kLrsDone);
      assert.deepEqual(panel.lines, { LrsTaken: `${texts.kLrsTaken}${count(others.length)}`, LrsRefusedCount: `${texts.kLrsRefused}${count(1)}` });
      assert.deepEqual(panel.refused.map((r) => r.id), [IDS[broken]], 'the refused statement alone');
      assert.match(panel.refused[0].text, new RegExp(`${texts.kLrsStoreSays}.*verb\\.id`), 'with the store\'s message');
      assert.deepEqual(panel.marked, others, 'every other marked');
      await assertHeldOnce(store, others, 'one refused');
      assert.equal(await store.statement(IDS[broken]), null);
    } finally {
      await context.close();
      await store.stop();
    }
  },

  // The store already holds another statement under one of the ids (sent
  // before the pupil's name was put right, say): a conflict, taken as held,
  // the store keeping its own; the rest taken.
  async conflictHeld(browser, url) {
    const { context, page, store } = await openPanel(browser, url);
    try {
      const held = 42;
      const before = { ...JSON.parse(STATEMENTS[held]), actor: { objectType: 'Agent', name: 'はなこ', account: {
        homePage: 'https://soratoko.example.jp', name: 'はなこ' } } };
      assert.equal((await store.post([before])).status, 200);
      await sendByKeyboard(page, { endpoint: store.endpoint });
      const panel = await shown(page);
      assert.equal(panel.status, texts.kLrsDone);
      assert.deepEqual(panel.lines, { LrsTaken: `${texts.kLrsTaken}${count(IDS.length)}`, LrsHeld: `${texts.kLrsHeld}${count(1)}` });
      assert.deepEqual(sorted(panel.marked), sorted(IDS));
      await assertHeldOnce(store, IDS, 'one held before');
      assert.deepEqual((await store.statement(IDS[held])).actor, before.actor, 'the store keeps its own');
    } finally {
      await context.close();
      await store.stop();
    }
  },

  // The store gone or failing at the second batch: the first batch marked
  // and no more; the next send sends only the rest, and the store ends with
  // every statement once.
  async stoppedMidSend(browser, url) {
    const rows = [
      ['cut', 'the connection cut before the store hears the second batch', texts.kLrsStoppedNetwork, BATCH],
      ['lost', 'the store\'s answer to the second batch lost', texts.kLrsStoppedNetwork, 2 * BATCH],
      ['failing', 'the store failing at the second batch', texts.kLrsStoppedStore, BATCH],
    ];
    for (const [how, what, said, stored] of rows) {
      const { context, page, store } = await openPanel(browser, url);
      try {
        store.failFrom(2, how);
        await sendByKeyboard(page, { endpoint: store.endpoint });
        let panel = await shown(page);
        assert.equal(panel.status, said, what);
        // The store's message where it answered, none where nothing came.
        assert.equal(panel.storeSays !== null, how === 'failing', `${what}: ${panel.storeSays}`);
        assert.deepEqual(panel.lines, { LrsTaken: `${texts.kLrsTaken}${count(BATCH)}` }, what);
        assert.deepEqual(panel.marked, IDS.slice(0, BATCH), `${what}: the first batch marked, no more`);
        store.mend();
        await assertHeldOnce(store, IDS.slice(0, stored), what);

        const heard = store.heard.length;
        await pressSend(page);
        panel = await shown(page);
        assert.equal(panel.status, texts.kLrsDone, `${what}, sent again`);
        // Only the rest is sent again. A browser may post a request anew
        // whose connection broke (as the lost answer's did), so the batches
        // heard are held to the ids they carry rather than to their number.
        const resent = store.heard.slice(heard).flat();
        assert.deepEqual(sorted(new Set(resent)), sorted(IDS.slice(BATCH)), `${what}: only the rest sent again`);
        // The batch whose answer was lost is in the store already: the store
        // may answer a statement of it sent again as taken or as held (a
        // conflict with its own copy); either way it is taken once.
        const { LrsHeld: heldLine, ...lines } = panel.lines;
        if (how === 'lost' && heldLine !== undefined) {
          const heldCount = Number(heldLine.match(/(\d+)/)[1]);
          assert.ok(heldCount >= 1 && heldCount <= BATCH, `${what}: ${heldLine}`);
        } else {
          assert.equal(heldLine, undefined, `${what}: nothing held`);
        }
        assert.deepEqual(lines, { LrsTaken: `${texts.kLrsTaken}${count(IDS.length - BATCH)}`,
          LrsSkipped: `${texts.kLrsSkipped}${count(BATCH)}` }, `${what}, sent again`);
        assert.deepEqual(panel.marked, IDS, `${what}: every statement marked once`);
        await assertHeldOnce(store, IDS, `${what}, sent again`);
      } finally {
        await context.close();
        await store.stop();
      }
    }
  },
};

await runCases(site, cases, chosen);
