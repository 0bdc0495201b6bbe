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
import { LrsPanel } from './lrs_panel';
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
  const scanner = new QrScanner({ onText: (text) => page.addCode(text) });
  scanner.element.classList.add('controls');
  page.addPart(scanner.element, 'Refusals');
  // The class's statements to a learning record store, what it took kept by
  // class and store (in memory only where the browser keeps nothing).
  const sentHere = new Map<string, Set<string>>();
  const sentKey = (address: string) => `${page.currentClass()?.id ?? 0} ${address}`;
  const lrs = new LrsPanel({
    statements: () => core.statements(),
    sentIds: async (address) => (store ? store.sentIds(page.currentClass()?.id ?? 0, address)
      : new Set(sentHere.get(sentKey(address)))),
    markSent: async (address, ids) => {
      if (store) return store.markSent(page.currentClass()?.id ?? 0, address, ids);
      const sent = sentHere.get(sentKey(address)) ?? new Set<string>();
      for (const id of ids) sent.add(id);
      sentHere.set(sentKey(address), sent);
    },
  });
  lrs.element.classList.add('controls');
  page.addPart(lrs.element, 'MistakeSheets');
  window.addEventListener('afterprint', () => { delete document.body.dataset.print; });
  await page.start();
  keepOffline();
  document.body.dataset.moduleBytes = String(core.memoryBytes());
  document.body.dataset.ready = 'true';
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
