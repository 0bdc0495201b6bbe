// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps every file of the site, so the drill works with no network after the
// first visit. Each version of the site has a cache of its own; a new
// version is fetched in the background and takes over only when no page of
// the old one is open, at the next visit, so never in the middle of a quiz.
//
// The files are asked for again only to be checked: what the page has just
// loaded is taken from the browser's own cache once the server confirms it
// unchanged (a 304 with no body), so a first visit downloads the site once,
// and a new version's files are never mixed with stale ones.
/// <reference lib="webworker" />
export {};
declare const self: ServiceWorkerGlobalScope;

const CACHE = `soratoko-${SITE_VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) => Promise.all(names.filter((name) => name.startsWith('soratoko-') && name !== CACHE).map((name) => caches.delete(name)))),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => (await cache.match(request, { ignoreSearch: true })) ?? fetch(request)),
  );
});
