// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker window's texts (its Qt Designer .ui file) for the maker
// page: every named widget's text, title, accessible name, placeholder and
// items, by the widget's name. The page lays its controls out in its own way
// but names and labels them as the window does.
import { parseXml } from './read_form.mjs';

export function readMakerForm(source) {
  const widgets = {};
  const visit = (element) => {
    if (element.name === 'widget' && element.attributes.name) {
      const texts = { kind: element.attributes.class, items: [] };
      for (const c of element.children) {
        if (c.name === 'property') {
          const string = c.children.find((s) => s.name === 'string');
          if (string) texts[c.attributes.name] = string.text;
        } else if (c.name === 'item') {
          const text = c.children.find((p) => p.name === 'property' && p.attributes.name === 'text');
          texts.items.push(text?.children.find((s) => s.name === 'string')?.text ?? '');
        }
      }
      widgets[element.attributes.name] = texts;
    }
    for (const c of element.children) visit(c);
  };
  visit(parseXml(source));
  if (!widgets.CountBox || !widgets.PrintButton) throw new Error('maker form: its controls were not found');
  return widgets;
}
