// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's WebAssembly module under node, as the page drives it:
// the records passed as one JSON array and the pupil as JSON, both in the
// text buffer, each export's text read back as its given text.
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
      const at = exports.text_room(bytes.length);
      new Uint8Array(memory.buffer, at, bytes.length).set(bytes);
      return exports.records_read(bytes.length);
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
      if (exports.given_text_count() !== 1) throw new Error(`${name} gave ${exports.given_text_count()} texts`);
      return new TextDecoder('utf-8', { ignoreBOM: true }).decode(new Uint8Array(memory.buffer, exports.given_text(0), exports.given_text_size(0)));
    },
  };
}
