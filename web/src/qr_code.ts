// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text as a QR code (error correction M), drawn as one SVG path, each
// module a square of whole CSS pixels, at least 6, with the quiet zone of
// four modules that readers need, so that a teacher's tablet reads it at
// arm's length.
import QRCode from 'qrcode';

const SVG = 'http://www.w3.org/2000/svg';
const QUIET_MODULES = 4;
export const SMALLEST_MODULE_PX = 6;

// name: what a screen reader calls the drawing. widest: the room it has.
export function qrCodeSvg(text: string, name: string, widest: number): SVGSVGElement {
  const { modules } = QRCode.create(text, { errorCorrectionLevel: 'M' });
  const count = modules.size;
  const side = count + 2 * QUIET_MODULES;
  const module = Math.max(SMALLEST_MODULE_PX, Math.min(10, Math.floor(widest / side)));
  let path = '';
  for (let row = 0; row < count; ++row) {
    for (let column = 0; column < count; ++column) {
      if (modules.get(row, column)) path += `M${column + QUIET_MODULES} ${row + QUIET_MODULES}h1v1h-1z`;
    }
  }
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
  svg.setAttribute('width', String(side * module));
  svg.setAttribute('height', String(side * module));
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', name);
  svg.setAttribute('shape-rendering', 'crispEdges');
  svg.dataset.modulePx = String(module);
  const background = document.createElementNS(SVG, 'rect');
  background.setAttribute('width', String(side));
  background.setAttribute('height', String(side));
  background.setAttribute('fill', '#ffffff');
  const dark = document.createElementNS(SVG, 'path');
  dark.setAttribute('d', path);
  dark.setAttribute('fill', '#000000');
  svg.append(background, dark);
  return svg;
}
