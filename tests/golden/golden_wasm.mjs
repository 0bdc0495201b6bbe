// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's golden table from its WebAssembly build, run under node and held
// against the repository's. The module may import only what a page gives it
// in a few lines: WASI's clock, which seeds a quiz, and the three file calls
// through which the C++ library would tell a fatal error on stderr.
//   node golden_wasm.mjs MODULE.wasm core_golden.txt
import { readFileSync } from 'node:fs';

const [moduleFile, goldenFile] = process.argv.slice(2);
const module = new WebAssembly.Module(readFileSync(moduleFile));
const allowed = new Set(['clock_time_get', 'fd_write', 'fd_seek', 'fd_close'].map((name) => `wasi_snapshot_preview1.${name}`));
const imports = WebAssembly.Module.imports(module).map(({ module, name }) => `${module}.${name}`);
const unexpected = imports.filter((name) => !allowed.has(name));
if (unexpected.length > 0) {
  console.log(`imports not chosen: ${unexpected.join(', ')}`);
  process.exit(1);
}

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
  fd_seek: () => 70, // ESPIPE: stderr cannot seek
  fd_close: () => 0,
};
const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi });
memory = instance.exports.memory;
instance.exports._initialize();
const at = instance.exports.golden_table();
const size = instance.exports.golden_table_size();
const table = new TextDecoder().decode(new Uint8Array(memory.buffer, at, size));
const expected = readFileSync(goldenFile, 'utf8');
if (table !== expected) {
  const ours = table.split('\n');
  const theirs = expected.split('\n');
  const line = ours.findIndex((text, index) => text !== theirs[index]);
  console.log(`golden table differs at line ${line + 1}:\n  expected: ${theirs[line]}\n  wasm: ${ours[line]}`);
  process.exit(1);
}
console.log(`golden table: ${table.length} characters as expected; imports: ${imports.join(', ') || 'none'}`);
