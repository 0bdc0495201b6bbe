// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A video of QR codes for Chromium's fake camera
// (--use-file-for-fake-video-capture takes a .y4m file):
//   node qr_video.mjs OUT.y4m TEXT...
// Each text becomes a QR code as the records page draws it (error
// correction M), black on a white quiet zone of four modules in a grey
// frame, held for HOLD_FRAMES frames, with grey frames before the first and
// between the codes. Grey only: YUV 4:2:0 with U and V at 128.
import { closeSync, openSync, writeSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import QRCode from 'qrcode';

export const WIDTH = 640;
export const HEIGHT = 480;
export const FRAMES_PER_SECOND = 5;
export const HOLD_FRAMES = 6;
export const GAP_FRAMES = 3;
const QUIET_MODULES = 4;
const WHITE = 255;
const BLACK = 0;
const GREY = 170;

// The luma plane of a frame showing the text's code, as large as fits.
function codeFrame(text) {
  const { modules } = QRCode.create(text, { errorCorrectionLevel: 'M' });
  const side = modules.size + 2 * QUIET_MODULES;
  const pixels = Math.floor(Math.min(WIDTH, HEIGHT) / side);
  const left = Math.floor((WIDTH - side * pixels) / 2);
  const top = Math.floor((HEIGHT - side * pixels) / 2);
  const luma = Buffer.alloc(WIDTH * HEIGHT, GREY);
  for (let y = 0; y < side * pixels; ++y) {
    for (let x = 0; x < side * pixels; ++x) {
      const row = Math.floor(y / pixels) - QUIET_MODULES;
      const column = Math.floor(x / pixels) - QUIET_MODULES;
      const dark = row >= 0 && column >= 0 && row < modules.size && column < modules.size && modules.get(row, column);
      luma[(top + y) * WIDTH + left + x] = dark ? BLACK : WHITE;
    }
  }
  return luma;
}

// Writes the video; returns how many frames it has.
export function writeQrVideo(file, texts) {
  const chroma = Buffer.alloc((WIDTH / 2) * (HEIGHT / 2) * 2, 128);
  const blank = Buffer.alloc(WIDTH * HEIGHT, GREY);
  const out = openSync(file, 'w');
  let frames = 0;
  const put = (luma, times) => {
    for (let n = 0; n < times; ++n, ++frames) {
      writeSync(out, 'FRAME\n');
      writeSync(out, luma);
      writeSync(out, chroma);
    }
  };
  try {
    writeSync(out, `YUV4MPEG2 W${WIDTH} H${HEIGHT} F${FRAMES_PER_SECOND}:1 Ip A1:1 C420jpeg\n`);
    for (const text of texts) {
      put(blank, GAP_FRAMES);
      put(codeFrame(text), HOLD_FRAMES);
    }
  } finally {
    closeSync(out);
  }
  return frames;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [file, ...texts] = process.argv.slice(2);
  if (!file || texts.length === 0) {
    console.error('usage: node qr_video.mjs OUT.y4m TEXT...');
    process.exit(2);
  }
  console.log(`${writeQrVideo(file, texts)} frames in ${file}`);
}
