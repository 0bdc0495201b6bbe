// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A static server for the built site, on loopback only, for trying the page
// and for the browser tests:
//   node serve_site.mjs SITE [PORT]
// It prints "serving http://127.0.0.1:PORT/" once it listens (PORT 0: any free
// port). Any static HTTPS server does the same job for a school; this one
// only knows the site's few kinds of file.
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.bmp': 'image/bmp',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
};

// What every answer carries, as a school's server should send it too: the
// page's own policy, which its <meta> element gives, can say there who may
// frame the page (only the site itself), and the other headers that keep
// the pages to themselves.
const SECURITY_HEADERS = {
  'X-Frame-Options': 'SAMEORIGIN',
  'X-Content-Type-Options': 'nosniff',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
};
const FRAMING = "frame-ancestors 'self'";

// A page's Content-Security-Policy: the one its <meta> states, with who may
// frame it; only the framing for other files.
function policyOf(file) {
  if (extname(file) !== '.html') return FRAMING;
  const stated = readFileSync(file, 'utf8').match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  return stated ? `${stated[1]}; ${FRAMING}` : FRAMING;
}

// Serves the folder `site`; resolves with the server once it listens. Each
// file carries its validators (ETag, Last-Modified), as static servers do,
// and a request that names the current ones gets 304 with no body; an
// address that is no proper URL gets 400. onRequest, when given, hears each
// request's path, status and the bytes of the body sent.
export function serveSite(site, port = 0, onRequest = undefined) {
  const root = normalize(site);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      onRequest?.(request.url, { status: 400, bytes: 0 });
      response.writeHead(400, { 'Content-Type': 'text/plain; charset=utf-8', ...SECURITY_HEADERS });
      response.end('bad request\n');
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    // Nothing outside the site's folder.
    let stat;
    if (file.startsWith(root + sep)) {
      try {
        stat = statSync(file);
      } catch {
        stat = undefined;
      }
    }
    if (!stat?.isFile()) {
      onRequest?.(path, { status: 404, bytes: 0 });
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8', ...SECURITY_HEADERS });
      response.end('not found\n');
      return;
    }
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      ETag: tag,
      'Last-Modified': stat.mtime.toUTCString(),
      'Cache-Control': 'no-cache',
      'Content-Security-Policy': policyOf(file),
      ...SECURITY_HEADERS,
    };
    if (request.headers['if-none-match'] === tag) {
      onRequest?.(path, { status: 304, bytes: 0 });
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const body = request.method === 'HEAD' ? 0 : stat.size;
    onRequest?.(path, { status: 200, bytes: body });
    response.writeHead(200, { ...headers, 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Content-Length': stat.size });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, portText = '8080'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node serve_site.mjs SITE [PORT]');
    process.exit(2);
  }
  const server = await serveSite(site, Number(portText));
  console.log(`serving http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
}
