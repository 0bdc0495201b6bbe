// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium as the web tests drive it, through playwright-core: each
// case gets a fresh server of the site, and every request of its contexts
// must stay on the origin of the page or worker that made it.
import { strict as assert } from 'node:assert';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serveSite } from '../tools/serve_site.mjs';

export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
// A closed machine: no background connections, no first-run pages.
export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--no-first-run', '--disable-sync', '--disable-features=Translate,MediaRouter', '--lang=ja'];

// What the contexts of the case under way asked for: how many requests, and
// those that went to another origin than the page or worker that made them.
const seen = { requests: 0, strays: [], allowed: new Set() };

// Another origin that the pages of the case under way may reach: a server
// the case started for them, as a Learning Record Store.
export function allowOrigin(origin) {
  seen.allowed.add(origin);
}

export async function newContext(browser, options) {
  const context = await browser.newContext(options);
  context.on('request', (request) => {
    seen.requests += 1;
    // The test's own navigations go where it sends them.
    if (request.isNavigationRequest())
      return;
    const worker = request.serviceWorker();
    const asker = worker ? worker.url() : request.frame().page().url();
    const origin = new URL(request.url()).origin;
    if (origin !== new URL(asker).origin && !seen.allowed.has(origin))
      seen.strays.push(`${request.url()} (asked by ${asker})`);
  });
  return context;
}

export async function openPage(browser, url, options = {}) {
  const context = await newContext(browser, { locale: 'ja-JP', viewport: { width: 1366, height: 768 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // A Content-Security-Policy violation, a failed fetch: the console says so.
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  return { context, page, errors };
}


// Runs the named cases (all when none is named), each as
// cases[name](browser, url of the site's root, server); exits with 1 when any failed.
// A new version of the site put up in the folder a page is served from: its
// page marked data-version="new" and a worker of another cache name, which
// the open page's registration has installed (waiting) when this returns.
export async function deployNewVersion(folder, page) {
  const index = join(folder, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace('<body>', '<body data-version="new">'));
  const worker = join(folder, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/soratoko-[0-9a-f]{16}/, 'soratoko-0123456789abcdef'));
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    await new Promise((resolve) => {
      const installed = () => registration.waiting && resolve();
      registration.addEventListener('updatefound', () => registration.installing.addEventListener('statechange', installed));
      installed();
    });
  });
}

// browserArgs(name), when given, are the case's own switches of the browser
// beside CHROMIUM_ARGS (a fake camera, say); the browser is launched anew
// for a case whose switches differ from the case's before.
export async function runCases(site, cases, chosen, { browserArgs = () => [] } = {}) {
  const names = chosen.length > 0 ? chosen : Object.keys(cases);
  let browser = null;
  let launchedWith = null;
  let failed = 0;
  for (const name of names) {
    const args = [...CHROMIUM_ARGS, ...browserArgs(name)];
    if (browser === null || JSON.stringify(args) !== launchedWith) {
      if (browser !== null) await browser.close();
      // playwright mutes the browser unless told otherwise; the sounds are part of the test.
      browser = await chromium.launch({ executablePath: CHROMIUM, args, ignoreDefaultArgs: ['--mute-audio'] });
      launchedWith = JSON.stringify(args);
    }
    seen.requests = 0;
    seen.strays = [];
    seen.allowed.clear();
    const server = await serveSite(site);
    const origin = `http://127.0.0.1:${server.address().port}`;
    server.stop = () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); });
    console.log(`${name}:`);
    try {
      await cases[name](browser, `${origin}/`, server);
      assert.deepEqual(seen.strays, [], 'no request leaves the origin of the page that made it');
      console.log(`  PASS (${seen.requests} requests, all to the page's own origin)`);
    } catch (error) {
      failed += 1;
      console.log(`  FAIL: ${error.stack ?? error}`);
    } finally {
      if (server.listening) await server.stop();
    }
  }
  if (browser !== null) await browser.close();
  process.exit(failed > 0 ? 1 : 0);
}
