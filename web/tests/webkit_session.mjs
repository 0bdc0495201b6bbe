// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKit, the engine of iPad's Safari, as the tests and the benchmarks drive
// it: Debian's WebKitWebDriver with the MiniBrowser, on the display in
// DISPLAY, spoken to over W3C WebDriver.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const DRIVER = '/usr/bin/WebKitWebDriver';
const BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// W3C WebDriver's codes for the keys the pages are driven with.
const KEYS = { Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Space: '\uE00D', ArrowDown: '\uE015', Backspace: '\uE003',
  Escape: '\uE00C' };

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// Starts the driver and a browser session. The session gives run(script,
// ...args) (Execute Script, the script's `arguments` being args),
// waitFor(script, what), open(url),
// press(key) with key names as "Shift+Tab", type(text), click(selector),
// which clicks the first element the CSS selector finds, sendKeys(selector,
// text) (a file input takes paths, one to a line), screenshot(selector),
// a PNG of it, closeTab(), which closes the tab in use and goes on in a new
// one, and close(), which ends the session and the driver. `quiet` keeps the
// driver's output away; `args` go to the browser as well, and `env` to the
// driver and the browser.
export async function startWebKit({ quiet = false, args = [], env = {} } = {}) {
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], { stdio: ['ignore', quiet ? 'ignore' : 'inherit', quiet ? 'ignore' : 'inherit'],
    env: { ...process.env, ...env } });
  const call = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  let sessionId;
  try {
    for (let tries = 0; ; ++tries) {
      try {
        await call('GET', '/status');
        break;
      } catch (error) {
        if (tries > 100) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    ({ sessionId } = await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation', ...args] } } },
    }));
  } catch (error) {
    driver.kill();
    throw error;
  }
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  // The keys of a chord go down in turn and come up the other way round.
  const chord = async (sequence) => {
    const actions = [];
    for (const key of sequence) actions.push({ type: 'keyDown', value: key });
    for (const key of [...sequence].reverse()) actions.push({ type: 'keyUp', value: key });
    await session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await session('DELETE', '/actions');
  };
  const run = (script, ...args) => session('POST', '/execute/sync', { script, args });
  return {
    run,
    // Until the script returns true, for at most ten seconds.
    waitFor: async (script, what) => {
      for (let tries = 0; !(await run(script)); ++tries) {
        if (tries >= 200) throw new Error(`${what}: not within ten seconds`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    open: (url) => session('POST', '/url', { url }),
    press: (key) => chord(key.split('+').map((part) => KEYS[part] ?? part)),
    type: async (text) => {
      for (const character of text) await chord([character]);
    },
    click: async (selector) => {
      const element = await session('POST', '/element', { using: 'css selector', value: selector });
      await session('POST', `/element/${Object.values(element)[0]}/click`, {});
    },
    // Keys sent to the first element the CSS selector finds; for a file
    // input, the files' paths, one to a line.
    sendKeys: async (selector, text) => {
      const element = await session('POST', '/element', { using: 'css selector', value: selector });
      await session('POST', `/element/${Object.values(element)[0]}/value`, { text });
    },
    // A PNG of the first element the CSS selector finds.
    screenshot: async (selector) => {
      const element = await session('POST', '/element', { using: 'css selector', value: selector });
      return Buffer.from(await session('GET', `/element/${Object.values(element)[0]}/screenshot`), 'base64');
    },
    closeTab: async () => {
      const { handle } = await session('POST', '/window/new', { type: 'tab' });
      await session('DELETE', '/window');
      await session('POST', '/window', { handle });
    },
    close: async () => {
      await call('DELETE', `/session/${sessionId}`).catch(() => {});
      driver.kill();
    },
  };
}
