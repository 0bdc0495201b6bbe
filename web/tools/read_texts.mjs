// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts as the page's: each `inline constexpr const char *kName
// = "...";` of the texts header, its C escapes (\r, \n, \u3000) read as JSON
// reads them.
export function readTexts(header) {
  const texts = {};
  for (const [, name, literal] of header.matchAll(/inline constexpr const char \*(k\w+)\s*=\s*"((?:[^"\\]|\\.)*)";/g)) {
    texts[name] = JSON.parse(`"${literal}"`);
  }
  if (Object.keys(texts).length === 0) throw new Error('no texts found in the texts header');
  return texts;
}
