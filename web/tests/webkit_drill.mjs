// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page in WebKit, the engine of iPad's Safari: Debian's
// WebKitWebDriver with the MiniBrowser, spoken to over W3C WebDriver, on the
// display in DISPLAY (a private virtual one in the tests):
//   node webkit_drill.mjs SITE
// It plays the keyboard quiz of keyboard_quiz.mjs.
import { strict as assert } from 'node:assert';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { serveSite } from '../tools/serve_site.mjs';
import { keyboardQuiz } from './keyboard_quiz.mjs';
import * as probe from './page_probe.mjs';

const [site] = process.argv.slice(2);
const DRIVER = '/usr/bin/WebKitWebDriver';
const BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// W3C WebDriver's codes for the keys the quiz presses.
const KEYS = { Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Space: '\uE00D', ArrowDown: '\uE015', Backspace: '\uE003' };

const freePort = () => new Promise((resolve) => {
  const probeServer = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probeServer.address();
    probeServer.close(() => resolve(port));
  });
});

async function webDriver(port) {
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  for (let tries = 0; ; ++tries) {
    try {
      await call('GET', '/status');
      break;
    } catch (error) {
      if (tries > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const { sessionId } = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation'] } } },
  });
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  return { session, close: () => call('DELETE', `/session/${sessionId}`) };
}

const port = await freePort();
const driverProcess = spawn(DRIVER, [`--port=${port}`], { stdio: ['ignore', 'inherit', 'inherit'] });
const server = await serveSite(site);
let failed = false;
let webkit;
try {
  webkit = await webDriver(port);
  const { session } = webkit;
  const run = (script, ...args) => session('POST', '/execute/sync', { script, args });
  const keys = async (...sequence) => {
    const actions = [];
    for (const key of sequence) actions.push({ type: 'keyDown', value: key });
    for (const key of [...sequence].reverse()) actions.push({ type: 'keyUp', value: key });
    await session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await session('DELETE', '/actions');
  };
  const driver = {
    value: (id) => run(probe.VALUE, id),
    focused: () => run(probe.FOCUSED),
    checked: (id) => run(probe.CHECKED, id),
    colour: (id) => run(probe.COLOUR, id),
    dialog: () => run(probe.DIALOG),
    press: (key) => keys(...key.split('+').map((part) => KEYS[part] ?? part)),
    type: async (text) => { for (const character of text) await keys(character); },
  };
  await session('POST', '/url', { url: `http://127.0.0.1:${server.address().port}/` });
  for (let tries = 0; !(await run(probe.READY)); ++tries) {
    assert.ok(tries < 200, 'the page becomes ready');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  console.log(`WebKit ${await run('return navigator.userAgent;')}`);
  await keyboardQuiz(driver, (line) => console.log(`  ${line}`));
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  await webkit?.close().catch(() => {});
  driverProcess.kill();
  server.close();
}
process.exit(failed ? 1 : 0);
