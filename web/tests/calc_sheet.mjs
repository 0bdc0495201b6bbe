// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A CSV file as a teacher's spreadsheet opens it: LibreOffice Calc headless
// (Debian's libreoffice-calc-nogui), with a profile of its own and the one
// import option the core's own test gives it (tests/test_records_csv.cpp),
// converts it to a flat OpenDocument spreadsheet, whose first sheet is read
// back as each cell's text and value type; and the cells of a CSV text as
// RFC 4180 reads them, to hold the sheet against.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export function csvCells(text) {
  const rows = [[]];
  let cell = '';
  let quoted = false;
  for (let at = 0; at < text.length; ++at) {
    const c = text[at];
    if (quoted) {
      if (c === '"' && text[at + 1] === '"') {
        cell += '"';
        ++at;
      } else if (c === '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c === '"') {
      quoted = true;
    } else if (c === ',') {
      rows.at(-1).push(cell);
      cell = '';
    } else if (c === '\r' && text[at + 1] === '\n') {
      rows.at(-1).push(cell);
      cell = '';
      rows.push([]);
      ++at;
    } else {
      cell += c;
    }
  }
  if (rows.at(-1).length === 0 && cell === '') rows.pop();
  return rows;
}

const ENTITIES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescaped = (text) => text.replace(/&(#x?[0-9a-fA-F]+|\w+);/g, (whole, name) => {
  if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
  if (name.startsWith('#')) return String.fromCodePoint(Number(name.slice(1)));
  return ENTITIES[name] ?? whole;
});
const attribute = (attributes, name) => unescaped(attributes.match(new RegExp(`\\s${name}="([^"]*)"`))?.[1] ?? '');

// The first sheet of a flat OpenDocument spreadsheet: { texts, types }, a
// row of cells each, a cell's paragraphs joined by line ends.
function sheetOf(fods) {
  const texts = [];
  const types = [];
  let cell = '';
  let type = '';
  let repeated = 1;
  let paragraphs = 0;
  let inParagraph = false;
  for (const [, closing, name, attributes, selfClosing, characters] of
    fods.matchAll(/<(\/?)([\w:.-]+)((?:\s[^>]*?)?)(\/?)>|([^<]+)/g)) {
    if (characters !== undefined) {
      if (inParagraph) cell += unescaped(characters);
    } else if (!closing) {
      if (name === 'table:table-row') {
        texts.push([]);
        types.push([]);
      } else if (name === 'table:table-cell' || name === 'table:covered-table-cell') {
        cell = '';
        paragraphs = 0;
        type = attribute(attributes, 'office:value-type');
        repeated = Number(attribute(attributes, 'table:number-columns-repeated') || 1);
      } else if (name === 'text:p') {
        inParagraph = !selfClosing;
        if (paragraphs++ > 0) cell += '\n';
      } else if (name === 'text:s') {
        cell += ' '.repeat(Number(attribute(attributes, 'text:c') || 1));
      } else if (name === 'text:tab') {
        cell += '\t';
      } else if (name === 'text:line-break') {
        cell += '\n';
      }
      if (selfClosing && (name === 'table:table-cell' || name === 'table:covered-table-cell')) {
        // A run of empty cells to the row's end is no part of the table.
        for (let i = 0; i < Math.min(repeated, 64); ++i) {
          texts.at(-1).push('');
          types.at(-1).push('');
        }
      }
    } else if (name === 'text:p') {
      inParagraph = false;
    } else if (name === 'table:table-cell' || name === 'table:covered-table-cell') {
      for (let i = 0; i < Math.min(repeated, 64); ++i) {
        texts.at(-1).push(cell);
        types.at(-1).push(type);
      }
    } else if (name === 'table:table') {
      break;
    }
  }
  return { texts, types };
}

// The sheet LibreOffice makes of the CSV file's bytes.
export function calcSheet(csv) {
  const work = mkdtempSync(join(tmpdir(), 'soratoko-calc-'));
  try {
    const file = join(work, 'kiroku.csv');
    writeFileSync(file, csv);
    // The character set, UTF-8, comes from the byte order mark, as in
    // LibreOffice's import dialog; which cells are numbers is LibreOffice's.
    execFileSync('soffice', [`-env:UserInstallation=${pathToFileURL(join(work, 'profile')).href}`, '--headless',
      '--infilter=CSV:44,34,76', '--convert-to', 'fods', '--outdir', work, file], { stdio: 'ignore', timeout: 180000 });
    return sheetOf(readFileSync(join(work, 'kiroku.fods'), 'utf8'));
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
