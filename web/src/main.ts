// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: the five pictures and sounds, the core, the window's
// creation, then the offline copy of the site.
import layout from 'generated:layout';
import texts from 'generated:texts';
import { CoreModule } from './core_module';
import { DrillPage } from './drill_page';
import { FeedbackAssets } from './feedback_assets';
import { keepOffline } from './offline_copy';
import { fitToScreen } from './page_scale';
import { SheetPrinting } from './sheet_printing';

// The rows of the kind selector, the closest of the window's targets.
function kindRowSpacing(): number {
  const items = layout.controls.find((control) => control.kind === 'QGroupBox')!.items;
  return items[1].y - items[0].y;
}

async function start(): Promise<void> {
  document.title = layout.caption;
  const assets = new FeedbackAssets('assets');
  const sheets = new SheetPrinting();
  const page = new DrillPage(assets, sheets);
  const holder = document.getElementById('window')!;
  holder.appendChild(page.form);
  document.body.appendChild(sheets.area);
  // The teacher's way to the worksheet maker, outside the window's controls.
  const corner = document.createElement('footer');
  const toMaker = document.createElement('a');
  toMaker.id = 'ToTheMaker';
  toMaker.href = 'maker.html';
  toMaker.textContent = texts.kToTheMaker;
  // Tab goes round the window's own stops, as on the desktop.
  toMaker.tabIndex = -1;
  corner.appendChild(toMaker);
  document.body.appendChild(corner);
  fitToScreen(page.form, layout.width, layout.height, kindRowSpacing());
  const [core] = await Promise.all([
    CoreModule.load('soratoko_core.wasm', page),
    assets.load([texts.kMascotPicture, texts.kRightPicture, texts.kWrongPicture], [texts.kRightSound, texts.kWrongSound]),
    document.fonts.load('16px SoratokoGothic'),
  ]);
  await page.open(core);
  keepOffline();
  document.body.dataset.ready = 'true';
  // When the page began to take input, for the benchmarks.
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
