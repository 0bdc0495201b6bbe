// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt Linguist catalogue (.ts) as a table from each English text of one
// context to its translation, for messages that the core gives in English.
import { parseXml } from './read_form.mjs';

export function readCatalogue(source, context) {
  const table = {};
  const root = parseXml(source);
  const ts = root.children.find((c) => c.name === 'TS');
  for (const group of ts.children.filter((c) => c.name === 'context')) {
    if (group.children.find((c) => c.name === 'name')?.text !== context) continue;
    for (const message of group.children.filter((c) => c.name === 'message')) {
      const english = message.children.find((c) => c.name === 'source')?.text;
      const translation = message.children.find((c) => c.name === 'translation');
      if (english !== undefined && translation && translation.attributes.type !== 'vanished' && translation.attributes.type !== 'obsolete') {
        table[english] = translation.text;
      }
    }
  }
  if (Object.keys(table).length === 0) throw new Error(`catalogue: no translations in context ${context}`);
  return table;
}
