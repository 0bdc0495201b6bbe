// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a PDF puts its words, as poppler's pdftotext -bbox reads them, and
// the browsers' printed sheets held to the command line's, word for word.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';

const WORD = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g;
const ENTITIES = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&apos;': "'" };

// Each page's words with their boxes, in points from the page's top left.
export function placedWords(pdf) {
  return execFileSync('pdftotext', ['-bbox', pdf, '-'], { maxBuffer: 1 << 28 }).toString().split('<page ').slice(1)
    .map((page) => [...page.matchAll(WORD)].map(([, xMin, yMin, xMax, yMax, text]) => ({
      text: text.replace(/&\w+;/g, (entity) => ENTITIES[entity] ?? entity),
      xMin: Number(xMin), yMin: Number(yMin), xMax: Number(xMax), yMax: Number(yMax),
    })));
}

// Every word of the expected PDF stands in the actual one, page for page,
// with each edge of its box at most `tolerance` points from the expected
// one's, and the actual pages have no other words. Gives the number of
// words and the largest distance seen.
export function assertSamePlaces(actualPdf, expectedPdf, tolerance, what) {
  const expected = placedWords(expectedPdf);
  const actual = placedWords(actualPdf);
  assert.equal(actual.length, expected.length, `${what}: as many pages as the command line makes`);
  let words = 0;
  let largest = 0;
  for (const [n, page] of expected.entries()) {
    const left = [...actual[n]];
    for (const word of page) {
      let nearest = -1;
      let distance = Infinity;
      for (const [index, candidate] of left.entries()) {
        if (candidate.text !== word.text) continue;
        const apart = Math.max(...['xMin', 'yMin', 'xMax', 'yMax'].map((edge) => Math.abs(candidate[edge] - word[edge])));
        if (apart < distance) [nearest, distance] = [index, apart];
      }
      const at = (w) => `(${w.xMin.toFixed(2)}, ${w.yMin.toFixed(2)})`;
      assert.ok(distance <= tolerance, `${what}, page ${n + 1}: "${word.text}" at ${at(word)} is ${nearest < 0
        ? 'missing' : `at ${at(left[nearest])}, ${distance.toFixed(2)} pt away`}`);
      left.splice(nearest, 1);
      largest = Math.max(largest, distance);
      words += 1;
    }
    assert.deepEqual(left.map((w) => w.text), [], `${what}, page ${n + 1}: no word that the command line does not print`);
  }
  return { words, largest };
}

// The kinds an answer key's rows cover, told apart by their two units: a
// bare number is a decimal (小数), as a ratio asked the other way round is.
export function kindsAnswered(pdf) {
  const kinds = new Set();
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { maxBuffer: 1 << 28 }).toString();
  // A line holds two rows on a page of two columns, each after its number;
  // a bare decimal (0.35 = 35%, 35% = 0.35) is one side of the percentages.
  for (const line of text.split('\n')) {
    for (const row of line.split(/(?=\(\s*\d+\)\s)/)) {
      const match = row.match(/^\s*(?:\(\s*\d+\)\s+)?[\d.]+(\S*)\s+=\s+[\d.]+\s*(\S*)\s*$/);
      if (match)
        kinds.add([match[1] || '小数', match[2] || '小数'].sort().join(' '));
    }
  }
  return kinds;
}
