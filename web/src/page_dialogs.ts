// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's modal boxes as <dialog>s: the error box, the count box and the
// print button's two boxes, with the desktop program's titles, texts and
// buttons. Each resolves with the user's answer; the focus goes back to where
// it was, as after a box on the desktop.

const SVG = 'http://www.w3.org/2000/svg';

export type BoxIcon = 'stop' | 'information' | 'warning';

export interface BoxButton {
  // A caption may carry a mnemonic, "はい(&Y)": shown underlined, and its key presses it.
  caption: string;
  value: string;
}

function icon(kind: BoxIcon): SVGSVGElement {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', '0 0 32 32');
  svg.setAttribute('width', '32');
  svg.setAttribute('height', '32');
  svg.setAttribute('aria-hidden', 'true');
  svg.classList.add('box-icon');
  const shape = (name: string, attributes: Record<string, string>) => {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    svg.appendChild(element);
  };
  if (kind === 'stop') {
    shape('circle', { cx: '16', cy: '16', r: '15', fill: '#d32f2f' });
    shape('path', { d: 'M10 10L22 22M22 10L10 22', stroke: '#fff', 'stroke-width': '3.5', 'stroke-linecap': 'round' });
  } else if (kind === 'information') {
    shape('circle', { cx: '16', cy: '16', r: '15', fill: '#1565c0' });
    shape('circle', { cx: '16', cy: '9', r: '2.2', fill: '#fff' });
    shape('path', { d: 'M16 14V25', stroke: '#fff', 'stroke-width': '3.5', 'stroke-linecap': 'round' });
  } else {
    shape('path', { d: 'M16 2L31 29H1Z', fill: '#f9a825', 'stroke-linejoin': 'round' });
    shape('path', { d: 'M16 11V20', stroke: '#000', 'stroke-width': '3', 'stroke-linecap': 'round' });
    shape('circle', { cx: '16', cy: '24.5', r: '1.8', fill: '#000' });
  }
  return svg;
}

// "はい(&Y)" as "はい(Y)" with the Y underlined; the key, lower case.
function caption(button: HTMLButtonElement, text: string): string | undefined {
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) {
    button.textContent = text;
    return undefined;
  }
  const key = text[at + 1];
  const underlined = document.createElement('u');
  underlined.textContent = key;
  button.append(text.slice(0, at), underlined, text.slice(at + 2));
  button.setAttribute('aria-keyshortcuts', key.toLowerCase());
  return key.toLowerCase();
}

// A modal box. The promise gives the pressed button's value, or cancelValue
// when Esc closed the box.
export function showBox(title: string, message: string, kind: BoxIcon, buttons: BoxButton[], cancelValue: string,
  field?: { text: string; inputMode: string }): Promise<{ value: string; text: string }> {
  const returnFocus = document.activeElement as HTMLElement | null;
  const dialog = document.createElement('dialog');
  dialog.className = 'box';
  dialog.setAttribute('aria-label', title);
  const heading = document.createElement('div');
  heading.className = 'box-title';
  heading.textContent = title;
  const body = document.createElement('div');
  body.className = 'box-body';
  const text = document.createElement('p');
  text.className = 'box-text';
  // The texts break lines with "\r\n": one line break each.
  text.textContent = message.replace(/\r\n/g, '\n');
  const id = `box-text-${Date.now()}`;
  text.id = id;
  dialog.setAttribute('aria-describedby', id);
  if (!field) body.appendChild(icon(kind));
  body.appendChild(text);
  let input: HTMLInputElement | undefined;
  if (field) {
    input = document.createElement('input');
    input.type = 'text';
    input.value = field.text;
    input.inputMode = field.inputMode;
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('aria-labelledby', id);
    input.className = 'box-field';
    body.appendChild(input);
  }
  const row = document.createElement('div');
  row.className = 'box-buttons';
  const keys = new Map<string, string>();
  const buttonElements = buttons.map(({ caption: label, value }) => {
    const button = document.createElement('button');
    button.type = 'button';
    const key = caption(button, label);
    if (key) keys.set(key, value);
    button.dataset.value = value;
    row.appendChild(button);
    return button;
  });
  dialog.append(heading, body, row);
  document.body.appendChild(dialog);

  return new Promise((resolve) => {
    let answered = false;
    const answer = (value: string) => {
      if (answered) return;
      answered = true;
      const typed = input?.value ?? '';
      dialog.close();
      dialog.remove();
      returnFocus?.focus();
      resolve({ value, text: typed });
    };
    for (const button of buttonElements) button.addEventListener('click', () => answer(button.dataset.value!));
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      answer(cancelValue);
    });
    dialog.addEventListener('keydown', (event) => {
      if (event.isComposing) return;
      // Return in the field presses the first button, OK, as in the desktop's box.
      if (event.key === 'Enter' && event.target === input) {
        event.preventDefault();
        answer(buttons[0].value);
        return;
      }
      const value = keys.get(event.key.toLowerCase());
      if (value !== undefined && event.target !== input && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        answer(value);
      }
    });
    dialog.showModal();
    if (input) {
      input.focus();
      input.select();
    } else {
      buttonElements[0].focus();
    }
  });
}
