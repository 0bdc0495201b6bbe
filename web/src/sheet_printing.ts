// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print run's sheets: SVG pages from the core in a part of the page that
// only the printer sees, one A4 page each, and the browser's print dialog,
// which also saves them as a PDF.
export class SheetPrinting {
  readonly area: HTMLElement;

  constructor() {
    this.area = document.createElement('section');
    this.area.id = 'sheets';
    this.area.setAttribute('aria-hidden', 'true');
  }

  clear(): void {
    this.area.replaceChildren();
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
