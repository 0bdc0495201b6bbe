// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site kept for offline use by its service worker, registered once the
// page has loaded what it needs: the worker then finds those files in the
// browser's cache, and they are not downloaded a second time. A new version
// waits for the next visit: never in the middle of a quiz.
export function keepOffline(): void {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy:', error));
}
