// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tests read off the page, as scripts that every driver runs in the
// page: the same questions asked of Chromium and of WebKit.

// An edit box's text, a button's or a label's caption, a check box's or a
// kind item's caption.
export const VALUE = `const e = document.getElementById(arguments[0]);
if (!e) return null;
if (e instanceof HTMLInputElement) return e.type === 'text' ? e.value : e.parentElement.textContent;
return e.textContent;`;

export const FOCUSED = 'return document.activeElement ? document.activeElement.id : null;';

// What a screen reader names an element by (its aria-label).
export const LABEL = "return document.getElementById(arguments[0]).getAttribute('aria-label');";

// What the page's news region last told a screen reader.
export const ANNOUNCED = "return document.querySelector('[role=status]').textContent.replace(/\\u200b/g, '');";

export const CHECKED = 'return document.getElementById(arguments[0]).checked;';

export const COLOUR = 'return getComputedStyle(document.getElementById(arguments[0])).color;';

// The open box: its title, text and the text of its field, or null.
export const DIALOG = `const d = document.querySelector('dialog[open]');
if (!d) return null;
const field = d.querySelector('input');
return { title: d.querySelector('.box-title').textContent, text: d.querySelector('.box-text').textContent,
  field: field ? field.value : null };`;

export const READY = "return document.body.dataset.ready === 'true';";
