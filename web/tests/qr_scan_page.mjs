// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The test's page around the QR scanner (bundled by chromium_qr_scan.mjs):
// onText takes every summary (SRTK1) and refuses any other text, but answers
// 'again' once for each text in qrScan.againOnce; each call and each line
// of the status is written down, and the scanner stopped as soon as the
// status says qrScan.stopAt. The cameras that getUserMedia gave are kept, to
// see that they were closed.
import { QrScanner } from '../src/qr_scanner.ts';

const calls = [];
const statuses = [];
const streams = [];
const againOnce = new Set();
if (navigator.mediaDevices?.getUserMedia) {
  const open = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
  navigator.mediaDevices.getUserMedia = async (constraints) => {
    const stream = await open(constraints);
    streams.push(stream);
    return stream;
  };
}
const scanner = new QrScanner({
  onText(text) {
    const answer = !text.startsWith('SRTK1\n') ? 'refused' : againOnce.delete(text) ? 'again' : 'taken';
    calls.push([text, answer]);
    return answer;
  },
});
document.querySelector('main').append(scanner.element);
const qrScan = {
  calls, statuses, againOnce, scanner, stopAt: null, stopped: false,
  // Every track of every camera opened has ended.
  camerasClosed: () => streams.every((stream) => stream.getTracks().every((track) => track.readyState === 'ended')),
  camerasOpened: () => streams.length,
};
const status = scanner.element.querySelector('[role="status"]');
new MutationObserver((records) => {
  for (const record of records) {
    for (const node of record.addedNodes) {
      statuses.push(node.textContent);
      if (node.textContent === qrScan.stopAt && !qrScan.stopped) {
        qrScan.stopped = true;
        scanner.stop();
      }
    }
  }
}).observe(status, { childList: true });
window.qrScan = qrScan;
document.body.dataset.ready = 'true';
