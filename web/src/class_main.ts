// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class page's start: the font, the class module and the teacher's
// store, then the offline copy (the class page works offline too; only a
// send to a learning record store needs the network).
import texts from 'generated:texts';
import { ClassCore } from './class_core';
import { ClassPage } from './class_page';
import { ClassStore } from './class_store';
import { keepOffline } from './offline_copy';
import { QrScanner } from './qr_scanner';
import { SheetPrinting } from './sheet_printing';

async function start(): Promise<void> {
  document.title = texts.kClassPageTitle;
  // Private browsing may refuse the store: the page says so and keeps nothing.
  const [core, store] = await Promise.all([
    ClassCore.load('soratoko_class.wasm'),
    ClassStore.open().catch(() => undefined),
    document.fonts.load('16px SoratokoGothic'),
    document.fonts.load('16px SoratokoSheet'),
  ]);
  const sheets = new SheetPrinting();
  const page = new ClassPage(core, store, sheets, document.getElementById('class')!);
  document.body.append(sheets.area);
  // The pupils' QR codes, read by the camera, go into the class shown.
  page.addPart(new QrScanner({ onText: (text) => page.addCode(text) }).element, 'Refusals');
  window.addEventListener('afterprint', () => { delete document.body.dataset.print; });
  await page.start();
  keepOffline();
  document.body.dataset.moduleBytes = String(core.memoryBytes());
  document.body.dataset.ready = 'true';
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
