// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window's form (a Qt Designer .ui file) as the page's layout: every
// control in stacking order with its place, size, text, accessible name,
// font, text colour and whether it is read-only or out of the tab order, and
// the tab order itself.

// A small reader for the form's XML: elements, attributes and text, no more.
export function parseXml(source) {
  const root = { name: '#root', attributes: {}, children: [], text: '' };
  const stack = [root];
  const token = /<!--[\s\S]*?-->|<\?[\s\S]*?\?>|<\/([\w:.-]+)\s*>|<([\w:.-]+)((?:\s+[\w:.-]+\s*=\s*"[^"]*")*)\s*(\/?)>|([^<]+)/g;
  const entity = (text) => text.replace(/&(lt|gt|amp|quot|apos);/g, (_, e) => ({ lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" })[e]);
  for (const match of source.matchAll(token)) {
    const [, closing, opening, attributeText, selfClosing, text] = match;
    const top = stack[stack.length - 1];
    if (closing) {
      if (top.name !== closing) throw new Error(`form: </${closing}> closes <${top.name}>`);
      stack.pop();
    } else if (opening) {
      const attributes = {};
      for (const [, key, value] of (attributeText || '').matchAll(/([\w:.-]+)\s*=\s*"([^"]*)"/g)) attributes[key] = entity(value);
      const element = { name: opening, attributes, children: [], text: '' };
      top.children.push(element);
      if (!selfClosing) stack.push(element);
    } else if (text !== undefined) {
      top.text += entity(text);
    }
  }
  if (stack.length !== 1) throw new Error('form: an element is left open');
  return root;
}

const child = (element, name) => element.children.find((c) => c.name === name);
const property = (widget, name) => widget.children.find((c) => c.name === 'property' && c.attributes.name === name);
const stringProperty = (widget, name) => {
  const found = property(widget, name);
  return found ? child(found, 'string')?.text ?? '' : undefined;
};
const rect = (widget) => {
  const r = child(property(widget, 'geometry'), 'rect');
  const value = (name) => Number(child(r, name).text);
  return { x: value('x'), y: value('y'), width: value('width'), height: value('height') };
};

// A control's face as the window gives it: the form's fontPixels and
// fontBold properties; the items of a group take the group's.
function fontOf(widget, inherited) {
  const pixels = child(property(widget, 'fontPixels') ?? { children: [] }, 'number')?.text;
  if (pixels === undefined) return inherited;
  const bold = child(property(widget, 'fontBold') ?? { children: [] }, 'bool')?.text === 'true';
  return { pixels: Number(pixels), bold };
}

// The active text colour of a widget's palette, as CSS.
function textColour(widget) {
  const palette = property(widget, 'palette');
  const active = palette && child(child(palette, 'palette'), 'active');
  const role = active?.children.find((c) => c.attributes.role === 'Text');
  if (!role) return undefined;
  const colour = child(child(role, 'brush'), 'color');
  const part = (name) => Number(child(colour, name).text);
  return `rgb(${part('red')}, ${part('green')}, ${part('blue')})`;
}

export function readForm(source) {
  const ui = child(parseXml(source), 'ui');
  const window = child(ui, 'widget');
  const client = child(window, 'widget');
  const control = (widget, inherited) => {
    const font = fontOf(widget, inherited);
    const name = widget.attributes.name;
    const entry = {
      name,
      kind: widget.attributes.class,
      ...rect(widget),
      text: stringProperty(widget, 'text') ?? stringProperty(widget, 'title'),
      accessibleName: stringProperty(widget, 'accessibleName'),
      readOnly: child(property(widget, 'readOnly') ?? { children: [] }, 'bool')?.text === 'true',
      clickFocusOnly: child(property(widget, 'focusPolicy') ?? { children: [] }, 'enum')?.text === 'Qt::ClickFocus',
      checked: child(property(widget, 'checked') ?? { children: [] }, 'bool')?.text === 'true',
      font,
      colour: textColour(widget),
      items: widget.children.filter((c) => c.name === 'widget').map((item) => control(item, font)),
    };
    return entry;
  };
  return {
    caption: stringProperty(window, 'windowTitle'),
    width: rect(client).width,
    height: rect(client).height,
    controls: client.children.filter((c) => c.name === 'widget').map((widget) => control(widget, undefined)),
    tabOrder: child(ui, 'tabstops').children.map((c) => c.text),
  };
}
