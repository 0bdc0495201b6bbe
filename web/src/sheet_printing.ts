// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets from the core as SVG pages in a part of the page that only the
// printer sees, one paper each, and the browser's print dialog, which also
// saves them as a PDF. The drill's sheets are A4 and printable to its edges;
// the maker's stand in the printable area of the paper asked for.
import type { PaperSize } from './maker_core';

export class SheetPrinting {
  readonly area: HTMLElement;
  private pageRule: CSSRule | undefined;

  constructor() {
    this.area = document.createElement('section');
    this.area.id = 'sheets';
    this.area.setAttribute('aria-hidden', 'true');
  }

  clear(): void {
    this.area.replaceChildren();
  }

  // The paper for the pages that follow, and for the print dialog.
  usePaper(paper: PaperSize): void {
    const sheet = [...document.styleSheets].find((s) => s.href?.endsWith('/shared.css'));
    if (!sheet) return;
    if (this.pageRule) {
      const at = [...sheet.cssRules].indexOf(this.pageRule);
      if (at >= 0) sheet.deleteRule(at);
    }
    const at = sheet.insertRule(`@page { size: ${paper.widthMm}mm ${paper.heightMm}mm; margin: 0; }`, sheet.cssRules.length);
    this.pageRule = sheet.cssRules[at];
  }

  add(svg: string): void {
    const page = document.createElement('div');
    page.className = 'sheet';
    // The core's own markup: its texts are escaped there.
    page.innerHTML = svg;
    this.area.appendChild(page);
  }

  print(): void {
    window.print();
  }
}
