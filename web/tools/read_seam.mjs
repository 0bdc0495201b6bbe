// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// The headers that name the codes, in the tree.
export const SEAM_HEADERS = ['src/web_core/page_seam.h', 'src/sheet_layout/maker_fields.h', 'src/sheet_layout/drill_print_run.h'];

// The seam of the tree at `root`.
export function readSeamOf(root) {
  return readSeam(...SEAM_HEADERS.map((header) => readFileSync(join(root, header), 'utf8')));
}

// The codes that cross between the core's module and the pages, as the
// pages' own: each `enum class Name { A = 0, B = 1 };` of the seam's headers,
// by its name, each of its names with its number. Every name must have a
// number of its own, so that the header alone decides it.
export function readSeam(...headers) {
  const seam = {};
  for (const header of headers) {
    const code = header.replace(/\/\/.*$/gm, '');
    for (const [, name, body] of code.matchAll(/enum class (\w+)\s*\{([^}]*)\}/g)) {
      const codes = {};
      for (const entry of body.split(',').map((e) => e.trim()).filter(Boolean)) {
        const numbered = entry.match(/^(\w+)\s*=\s*(-?\d+)$/);
        if (!numbered) throw new Error(`the seam's ${name}: "${entry}" has no number of its own`);
        codes[numbered[1]] = Number(numbered[2]);
      }
      seam[name] = codes;
    }
  }
  if (Object.keys(seam).length === 0) throw new Error('no codes found in the seam headers');
  return seam;
}
