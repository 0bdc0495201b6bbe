// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records page's WebAssembly module under node, as the page drives it:
// the records passed as one JSON array, the pupil as JSON in the text
// buffer, each export's text read back from records_text().
import { readFileSync } from 'node:fs';

export function loadRecordsModule(moduleFile) {
  const module = new WebAssembly.Module(readFileSync(moduleFile));
  let memory;
  const wasi = {
    clock_time_get(id, precision, out) {
      new DataView(memory.buffer).setBigUint64(out, BigInt(Date.now()) * 1000000n, true);
      return 0;
    },
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memory.buffer);
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const at = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        process.stderr.write(new Uint8Array(memory.buffer, at, length));
        total += length;
      }
      view.setUint32(written, total, true);
      return 0;
    },
    fd_seek: () => 70,
    fd_close: () => 0,
  };
  const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi });
  const exports = instance.exports;
  memory = exports.memory;
  exports._initialize();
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
