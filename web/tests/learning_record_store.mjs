// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Learning Record Store of the tests: Learning Locker's statements
// service (npm xapi-statements), its statements in memory, on loopback at a
// port the system gives. It asks an endpoint of the test's own which
// credentials are good (one key and secret), and the browser reaches it
// through a proxy of the test's, which passes everything on until told to
// fail from a chosen batch of statements on: the connection cut before the
// store hears it, the store's answer lost after it took it, or the store
// failing on its own (its check of the credentials answered with an error).
import { fork } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer, request } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const SERVICE = join(dirname(createRequire(import.meta.url).resolve('xapi-statements/package.json')), 'dist/index.js');
const PRELOAD = fileURLToPath(new URL('./loopback_listen.cjs', import.meta.url));
export const XAPI_VERSION = '1.0.3';

const listening = (server) => new Promise((resolve, reject) => {
  server.once('error', reject);
  server.listen(0, '127.0.0.1', () => resolve(server.address().port));
});
const closed = (server) => new Promise((resolve) => {
  server.closeAllConnections();
  server.close(() => resolve());
});
const bodyOf = (stream) => new Promise((resolve, reject) => {
  const chunks = [];
  stream.on('data', (chunk) => chunks.push(chunk));
  stream.on('end', () => resolve(Buffer.concat(chunks)));
  stream.on('error', reject);
});

// The client the store is told of for the good credentials.
const CLIENT = {
  _id: '5f0000000000000000000001', title: 'soratoko tests', isTrusted: true, scopes: ['all'],
  lrs_id: '5f0000000000000000000002', organisation: '5f0000000000000000000003',
  authority: { objectType: 'Agent', name: 'soratoko tests', mbox: 'mailto:tests@soratoko.example.jp' },
};

export const basic = (key, secret) => `Basic ${Buffer.from(`${key}:${secret}`, 'utf8').toString('base64')}`;

export async function startStore({ key, secret }) {
  const folder = mkdtempSync(join(tmpdir(), 'soratoko-lrs-'));
  let failing = false;
  const credentials = createServer((asked, answer) => {
    if (failing) answer.writeHead(500).end();
    else if (asked.headers.authorization === basic(key, secret)) answer.writeHead(200, { 'Content-Type': 'application/json' }).end(JSON.stringify(CLIENT));
    else answer.writeHead(404).end();
  });
  const credentialsPort = await listening(credentials);

  let log = '';
  const service = fork(SERVICE, [], {
    cwd: folder,
    execArgv: ['-r', PRELOAD],
    stdio: ['ignore', 'pipe', 'pipe', 'ipc'],
    env: {
      PATH: process.env.PATH, LANG: 'en', MODELS_REPO: 'memory', STORAGE_REPO: 'local', EVENTS_REPO: 'test', AUTH_REPO: 'fetch',
      LL_CLIENT_INFO_ENDPOINT: `http://127.0.0.1:${credentialsPort}/auth`, EXPRESS_PORT: '0', SERVICE_AWAIT_UPDATES: 'true',
      FS_LOCAL_STORAGE_DIR: join(folder, 'storage'), EXPRESS_MORGAN_DIRECTORY: join(folder, 'logs'),
      WINSTON_CONSOLE_LEVEL: 'warn', NODE_NO_WARNINGS: '1',
    },
  });
  service.stdout.on('data', (data) => { log += data; });
  service.stderr.on('data', (data) => { log += data; });
  const exited = new Promise((resolve) => service.once('exit', resolve));
  let storePort;
  try {
    storePort = await new Promise((resolve, reject) => {
      let port;
      service.on('message', (message) => {
        if (message?.listening) port = message.listening;
        // The service says so once its routes are in place.
        if (message === 'ready') resolve(port);
      });
      service.once('exit', (code) => reject(new Error(`the store ended (${code}) before it listened:\n${log}`)));
    });
  } catch (error) {
    await closed(credentials);
    rmSync(folder, { recursive: true, force: true });
    throw error;
  }

  // What the store heard through the proxy: the ids of each batch of
  // statements posted, in turn.
  const heard = [];
  let posts = 0;
  let fault = null; // { from, how, on }
  const proxy = createServer(async (asked, answer) => {
    const body = await bodyOf(asked);
    const posting = asked.method === 'POST' && new URL(asked.url, 'http://x').pathname === '/xAPI/statements';
    if (posting) posts += 1;
    const first = posting && fault !== null && !fault.on && posts >= fault.from;
    if (first) fault.on = true;
    const lose = fault?.on && fault.how === 'lost';
    if (fault?.on && fault.how === 'failing') failing = true;
    if (fault?.on && (fault.how === 'cut' || (lose && !first))) {
      asked.socket.destroy();
      return;
    }
    if (posting) heard.push(JSON.parse(body.toString('utf8')).map((statement) => statement.id));
    const passed = request({ host: '127.0.0.1', port: storePort, method: asked.method, path: asked.url, headers: asked.headers },
      async (stored) => {
        const storedBody = await bodyOf(stored);
        if (lose) asked.socket.destroy();
        else answer.writeHead(stored.statusCode, stored.headers).end(storedBody);
      });
    passed.on('error', () => asked.socket.destroy());
    passed.end(body);
  });
  const proxyPort = await listening(proxy);
  const origin = `http://127.0.0.1:${proxyPort}`;

  // Straight to the store, past the proxy.
  const ask = async (method, path, body) => {
    const answer = await fetch(`http://127.0.0.1:${storePort}/xAPI/${path}`, {
      method, body: body === undefined ? undefined : JSON.stringify(body),
      headers: { Authorization: basic(key, secret), 'X-Experience-API-Version': XAPI_VERSION, 'Content-Type': 'application/json' },
    });
    return { status: answer.status, body: await answer.json().catch(() => null) };
  };

  return {
    origin,
    endpoint: `${origin}/xAPI`,
    heard,
    // From the nth batch posted through the proxy (counted from 1) on:
    // how = 'cut', 'lost' or 'failing', as above, until mended.
    failFrom(from, how) {
      fault = { from: posts + from, how, on: false };
    },
    mend() {
      fault = null;
      failing = false;
    },
    // The statement stored under the id, or null.
    async statement(id) {
      const { status, body } = await ask('GET', `statements?statementId=${encodeURIComponent(id)}`);
      if (status === 404) return null;
      if (status !== 200) throw new Error(`the store answered ${status} for ${id}: ${JSON.stringify(body)}`);
      return body;
    },
    // Every statement the store holds, page by page.
    async all() {
      const statements = [];
      // One page where the store allows it: a page's end between statements
      // stored in the same millisecond may skip one.
      let page = await ask('GET', 'statements?limit=1000');
      for (;;) {
        if (page.status !== 200) throw new Error(`the store answered ${page.status}: ${JSON.stringify(page.body)}`);
        statements.push(...page.body.statements);
        if (!page.body.more) return statements;
        page = await ask('GET', page.body.more.replace(/^\/xAPI\//, ''));
      }
    },
    post: (statements) => ask('POST', 'statements', statements),
    log: () => log,
    async stop() {
      service.kill('SIGTERM');
      await exited;
      await Promise.all([closed(proxy), closed(credentials)]);
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
