// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's WebAssembly module under node, as the page drives it:
// the records passed as one JSON array, the pupil as JSON in the text
// buffer, each export's text read back from records_text().
import { readFileSync } from 'node:fs';
import { instantiateWithWasi } from '../support/node_wasi.mjs';

export function loadRecordsModule(moduleFile) {
  const exports = instantiateWithWasi(new WebAssembly.Module(readFileSync(moduleFile)));
  const memory = exports.memory;
  const encoder = new TextEncoder();
  return {
    exports,
    read(records) {
      const bytes = encoder.encode(JSON.stringify(records));
      const at = exports.records_buffer(bytes.length);
      new Uint8Array(memory.buffer, at, bytes.length).set(bytes);
      return exports.records_read();
    },
    // A text into the module's text buffer: its length in bytes.
    pass(text) {
      const bytes = encoder.encode(text);
      if (bytes.length > exports.text_buffer_size()) throw new Error('text too long for the buffer');
      new Uint8Array(memory.buffer, exports.text_buffer(), bytes.length).set(bytes);
      return bytes.length;
    },
    pupil(json) {
      return exports.records_pupil(this.pass(json));
    },
    // The export's text, or null when it answered 1.
    text(name, ...args) {
      if (exports[name](...args) !== 0) return null;
      // ignoreBOM keeps the CSV's byte order mark, which decoding drops.
      return new TextDecoder('utf-8', { ignoreBOM: true }).decode(new Uint8Array(memory.buffer, exports.records_text(), exports.records_text_size()));
    },
  };
}
