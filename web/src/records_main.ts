// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's start: the font, the records module and the store,
// then the offline copy (the records page works offline as the drill does).
import texts from 'generated:texts';
import { keepOffline } from './offline_copy';
import { RecordStore } from './record_store';
import { RecordsCore } from './records_core';
import { readKept, RecordsPage } from './records_page';

async function start(): Promise<void> {
  document.title = texts.kRecordsPageTitle;
  // Private browsing may refuse the store: the page says so and shows nothing kept.
  const opening = RecordStore.open().catch(() => undefined);
  // A year of records takes a while to read: it is read while the module loads.
  const reading = opening.then((store) => (store ? readKept(store) : undefined));
  const [core, store] = await Promise.all([
    RecordsCore.load('soratoko_records.wasm'),
    opening,
    document.fonts.load('16px SoratokoGothic'),
  ]);
  const page = new RecordsPage(core, store, document.getElementById('records')!);
  await page.open(reading);
  keepOffline();
  document.body.dataset.moduleBytes = String(core.memoryBytes());
  document.body.dataset.ready = 'true';
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
