// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a result card's PNG has ink, against its drawing commands: the
// picture is the size they give; every pixel off the background the
// rectangles and lines paint lies in the box of a text (from its anchor by
// its alignment, as tall as its size, no wider than a full em a character),
// and each text's box has ink starting at its anchor. The pixels come from
// ImageMagick.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';

const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

export function assertCardInk(png, commands) {
  const [width, height] = commands.find((c) => c.size).size;
  const shown = execFileSync('identify', ['-format', '%w %h', 'png:-'], { input: png }).toString().split(' ').map(Number);
  assert.deepEqual(shown, [width, height], 'the card is the size its layout gives');
  const pixels = execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 28 });
  // The background each pixel should have, and where a line's edge makes it uncertain.
  const background = new Array(width * height).fill(null);
  const unsure = new Uint8Array(width * height);
  for (const command of commands) {
    if (command.rect) {
      const [x, y, w, h] = command.rect;
      const colour = rgb(command.fill);
      for (let row = Math.max(0, Math.floor(y)); row < Math.min(height, Math.ceil(y + h)); ++row) {
        for (let column = Math.max(0, Math.floor(x)); column < Math.min(width, Math.ceil(x + w)); ++column) {
          const edge = row < y || row + 1 > y + h || column < x || column + 1 > x + w;
          background[row * width + column] = colour;
          unsure[row * width + column] = edge ? 1 : 0;
        }
      }
    } else if (command.line) {
      const [x1, y1, x2, y2] = command.line;
      const reach = (command.width ?? 1) / 2 + 1.5;
      for (let row = Math.max(0, Math.floor(Math.min(y1, y2) - reach)); row < Math.min(height, Math.ceil(Math.max(y1, y2) + reach)); ++row) {
        for (let column = Math.max(0, Math.floor(Math.min(x1, x2) - reach)); column < Math.min(width, Math.ceil(Math.max(x1, x2) + reach)); ++column) {
          unsure[row * width + column] = 1;
        }
      }
    }
  }
  const texts = commands.filter((c) => c.text !== undefined && c.text.trim() !== '').map((c) => {
    const px = c.px ?? 16;
    const widest = [...c.text].reduce((sum, ch) => sum + (ch.codePointAt(0) < 0x2000 || (ch >= '\uff61' && ch <= '\uff9f') ? 0.6 : 1.05), 0) * px;
    const left = c.align === 'right' ? c.x - widest : c.align === 'center' ? c.x - widest / 2 : c.x;
    return { ...c, px, box: [Math.floor(left) - 2, Math.floor(c.y) - 2, Math.ceil(left + widest) + 2, Math.ceil(c.y + px * 1.25) + 2],
      ink: 0, first: Infinity, last: -Infinity };
  });
  const stray = [];
  for (let row = 0; row < height; ++row) {
    for (let column = 0; column < width; ++column) {
      const at = row * width + column;
      const expected = background[at] ?? [255, 255, 255];
      const differs = [0, 1, 2].some((c) => Math.abs(pixels[3 * at + c] - expected[c]) > 48);
      if (!differs || unsure[at]) continue;
      const owner = texts.find(({ box: [l, t, r, b] }) => column >= l && column < r && row >= t && row < b);
      if (!owner) {
        if (stray.length < 5) stray.push(`(${column}, ${row})`);
        continue;
      }
      owner.ink += 1;
      owner.first = Math.min(owner.first, column);
      owner.last = Math.max(owner.last, column);
    }
  }
  assert.deepEqual(stray, [], 'no ink outside the texts\' boxes');
  for (const text of texts) {
    assert.ok(text.ink > 0, `"${text.text}" has ink in its box`);
    // The ink begins (or ends, or centres) at the anchor, to a fifth of an em.
    const at = text.align === 'right' ? text.last : text.align === 'center' ? (text.first + text.last) / 2 : text.first;
    assert.ok(Math.abs(at - text.x) <= text.px * 0.2 + 2, `"${text.text}" stands at its anchor ${text.x} (ink at ${at})`);
  }
  return texts.length;
}
