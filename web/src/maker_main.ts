// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's start: the service worker (the maker works
// offline as the drill does), the font, the core, then the form.
import form from 'generated:maker_form';
import { MakerChoices } from './maker_choices';
import { MakerCore } from './maker_core';
import { MakerPage } from './maker_page';
import { SheetPrinting } from './sheet_printing';

async function start(): Promise<void> {
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy:', error));
  }
  document.title = form.SheetsWindow.windowTitle;
  const [core] = await Promise.all([MakerCore.load('soratoko_core.wasm'), document.fonts.load('16px SoratokoSheet')]);
  const sheets = new SheetPrinting();
  new MakerPage(core, sheets, document.getElementById('maker')!, new MakerChoices());
  document.body.append(sheets.area);
  // The first control has the focus, as in the window.
  document.getElementById('GradeBox2')?.focus();
  document.body.dataset.ready = 'true';
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
