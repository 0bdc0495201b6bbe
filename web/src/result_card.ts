// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The result card: the core's drawing commands on a canvas of the size they
// give, in the site's face. A pupil's name may hold kanji the face's subset
// lacks; the canvas takes those from the device's own faces.
import type { CardCommand } from './records_core';

export const CARD_FACE = 'SoratokoGothic, sans-serif';

export function drawCard(commands: CardCommand[]): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  const size = commands.find((command) => command.size)?.size ?? [0, 0];
  [canvas.width, canvas.height] = size;
  const context = canvas.getContext('2d')!;
  for (const command of commands) {
    if (command.rect) {
      context.fillStyle = command.fill ?? '#000000';
      context.fillRect(...command.rect);
    } else if (command.line) {
      const [x1, y1, x2, y2] = command.line;
      context.strokeStyle = command.stroke ?? '#000000';
      context.lineWidth = command.width ?? 1;
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
    } else if (command.text !== undefined) {
      context.font = `${command.bold ? 'bold ' : ''}${command.px ?? 16}px ${CARD_FACE}`;
      context.fillStyle = command.colour ?? '#000000';
      context.textAlign = command.align ?? 'left';
      context.textBaseline = 'top';
      context.fillText(command.text, command.x ?? 0, command.y ?? 0);
    }
  }
  return canvas;
}

export function cardPng(commands: CardCommand[]): Promise<Blob> {
  const canvas = drawCard(commands);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the card could not be drawn'))), 'image/png'));
}
