// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The site's records module (soratoko_records.wasm) run in node, for the
// tests to know what the page should have made of the same records: the
// records read, the pupil set, then an export's text for a period.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export async function recordsModule(site) {
  let memory;
  const unused = () => 0;
  const { instance } = await WebAssembly.instantiate(readFileSync(join(site, 'soratoko_records.wasm')), {
    wasi_snapshot_preview1: {
      clock_time_get: (_id, _precision, out) => {
        new DataView(memory.buffer).setBigUint64(out, BigInt(Date.now()) * 1000000n, true);
        return 0;
      },
      fd_write: unused, fd_seek: () => 70, fd_close: unused, random_get: unused,
    },
    page: new Proxy({}, { get: () => unused }),
  });
  const core = instance.exports;
  memory = core.memory;
  core._initialize();
  const encoder = new TextEncoder();
  const bytes = () => new Uint8Array(memory.buffer, core.records_text(), core.records_text_size()).slice();
  return {
    read(records) {
      const json = encoder.encode(JSON.stringify(records));
      new Uint8Array(memory.buffer, core.records_buffer(json.length), json.length).set(json);
      return core.records_read();
    },
    pupil(pupil) {
      const { written } = encoder.encodeInto(JSON.stringify(pupil),
        new Uint8Array(memory.buffer, core.text_buffer(), core.text_buffer_size()));
      if (core.records_pupil(written) !== 0) throw new Error('records_pupil refused the pupil');
    },
    // The export's output as bytes.
    bytes(name, from, to) {
      if (core[name](from, to) !== 0) throw new Error(`${name} refused [${from}, ${to})`);
      return bytes();
    },
    text(name, from, to) {
      return new TextDecoder('utf-8', { ignoreBOM: true }).decode(this.bytes(name, from, to));
    },
  };
}
