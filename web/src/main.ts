// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: the records' store opened alongside the five pictures
// and sounds, the core and the window's creation, then the offline copy of
// the site.
import layout from 'generated:layout';
import texts from 'generated:texts';
import { CoreModule } from './core_module';
import { DrillPage } from './drill_page';
import { FeedbackAssets } from './feedback_assets';
import { keepOffline } from './offline_copy';
import { fitToScreen } from './page_scale';
import { RecordKeeping } from './record_keeping';
import { RecordStore } from './record_store';
import { RecordsNotice } from './records_notice';
import { SheetPrinting } from './sheet_printing';

// The rows of the kind selector, the closest of the window's targets.
function kindRowSpacing(): number {
  const items = layout.controls.find((control) => control.kind === 'QGroupBox')!.items;
  return items[1].y - items[0].y;
}

// A link in the page's corner, outside the window's controls: Tab goes
// round the window's own stops, as on the desktop.
function cornerLink(id: string, href: string, text: string): HTMLAnchorElement {
  const link = document.createElement('a');
  link.id = id;
  link.href = href;
  link.textContent = text;
  link.tabIndex = -1;
  return link;
}

async function start(): Promise<void> {
  document.title = layout.caption;
  const assets = new FeedbackAssets('assets');
  const sheets = new SheetPrinting();
  const page = new DrillPage(assets, sheets);
  const holder = document.getElementById('window')!;
  holder.appendChild(page.form);
  document.body.appendChild(sheets.area);
  // The pupil's records and the teacher's way to the worksheet maker, and
  // what the page says when the records cannot be kept.
  const corner = document.createElement('footer');
  corner.id = 'Corner';
  const notice = new RecordsNotice();
  // The store is opened at once and never waited for: the quiz goes on without it.
  const keeping = KEEP_RECORDS ? new RecordKeeping(RecordStore.open(), (trouble) => notice.show(trouble)) : undefined;
  corner.append(notice.element, cornerLink('ToThePractice', 'practice.html', texts.kToThePractice),
    cornerLink('ToTheRecords', 'records.html', texts.kToTheRecords),
    cornerLink('ToTheMaker', 'maker.html', texts.kToTheMaker));
  document.body.appendChild(corner);
  fitToScreen(page.form, layout.width, layout.height, kindRowSpacing());
  const [core] = await Promise.all([
    CoreModule.load('soratoko_core.wasm', page),
    assets.load([texts.kMascotPicture, texts.kRightPicture, texts.kWrongPicture], [texts.kRightSound, texts.kWrongSound]),
    document.fonts.load('16px SoratokoGothic'),
  ]);
  await page.open(core);
  // Recording starts before the first quiz can, so every quiz is kept
  // whole; the steps wait in memory until the store is open.
  if (keeping) {
    page.recordSink = (json) => keeping.keep(json);
    core.keepRecords(true);
  }
  keepOffline();
  document.body.dataset.ready = 'true';
  // When the page began to take input, for the benchmarks.
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
