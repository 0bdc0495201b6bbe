// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's own server (./dev web and every browser test) given addresses
// that are no proper URLs, or that reach outside the site: each gets its
// answer and the server goes on; every answer carries the pages' security
// headers.
//   node site_server.mjs SITE
import { strict as assert } from 'node:assert';
import { request } from 'node:http';
import { serveSite } from '../tools/serve_site.mjs';

const [site] = process.argv.slice(2);

// The address goes out as it is written, as a client can send it.
const get = (port, path) => new Promise((resolve, reject) => {
  const asked = request({ host: '127.0.0.1', port, path, method: 'GET' }, (response) => {
    response.resume();
    response.on('end', () => resolve(response));
  });
  asked.on('error', reject);
  asked.end();
});

const server = await serveSite(site);
const { port } = server.address();
let failed = false;
try {
  const rows = [
    ['/%E0%A4%A', 400, 'a cut-short escape'],
    ['/%', 400, 'a lone percent sign'],
    ['/%C0%AF', 400, 'an escape that is no UTF-8'],
    ['/..%2F..%2Fetc%2Fpasswd', 404, 'out of the site by escaped slashes'],
    ['/../../etc/passwd', 404, 'out of the site by dots'],
    ['/index.html%00.png', 404, 'a NUL byte'],
    ['/assets', 404, 'a folder'],
    ['/no-such-file.js', 404, 'a file that is not there'],
  ];
  for (const [path, status, what] of rows) {
    const answer = await get(port, path);
    assert.equal(answer.statusCode, status, `${what} (${path})`);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff', `${what}: its headers`);
    // And the server goes on.
    assert.equal((await get(port, '/')).statusCode, 200, `the server answers after ${what}`);
  }
  const page = await get(port, '/');
  const policy = page.headers['content-security-policy'];
  assert.match(policy, /(^|; )frame-ancestors 'self'$/, 'only the site itself may frame the page');
  assert.match(policy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval';/, "the page's own policy as a header");
  assert.equal(page.headers['x-frame-options'], 'SAMEORIGIN');
  assert.equal(page.headers['referrer-policy'], 'no-referrer');
  assert.equal(page.headers['cross-origin-opener-policy'], 'same-origin');
  console.log(`${rows.length} bad addresses answered and the server went on; the pages' security headers sent`);
  console.log('PASS');
} catch (error) {
  failed = true;
  console.log(`FAIL: ${error.stack ?? error}`);
} finally {
  server.close();
}
process.exit(failed ? 1 : 0);
