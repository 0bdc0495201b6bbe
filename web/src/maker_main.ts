// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's start: the font, the core, the form, then the
// offline copy (the maker works offline as the drill does).
import form from 'generated:maker_form';
import { keepOffline } from './offline_copy';
import { MakerChoices } from './maker_choices';
import { MakerCore } from './maker_core';
import { MakerPage } from './maker_page';
import { SheetPrinting } from './sheet_printing';

async function start(): Promise<void> {
  document.title = form.SheetsWindow.windowTitle;
  const [core] = await Promise.all([MakerCore.load('soratoko_core.wasm'), document.fonts.load('16px SoratokoSheet')]);
  const sheets = new SheetPrinting();
  new MakerPage(core, sheets, document.getElementById('maker')!, new MakerChoices());
  document.body.append(sheets.area);
  // The first control has the focus, as in the window.
  document.getElementById('GradeBox2')?.focus();
  keepOffline();
  document.body.dataset.ready = 'true';
  document.body.dataset.readyAt = performance.now().toFixed(1);
}

void start();
