// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's golden table from its WebAssembly build, run under node and held
// against the repository's. The module may import only what a page gives it
// in a few lines: WASI's clock, which seeds a quiz, and the three file calls
// through which the C++ library would tell a fatal error on stderr.
//   node golden_wasm.mjs MODULE.wasm core_golden.txt
import { readFileSync } from 'node:fs';
import { instantiateWithWasi } from '../support/node_wasi.mjs';

const [moduleFile, goldenFile] = process.argv.slice(2);
const module = new WebAssembly.Module(readFileSync(moduleFile));
const allowed = new Set(['clock_time_get', 'fd_write', 'fd_seek', 'fd_close'].map((name) => `wasi_snapshot_preview1.${name}`));
const imports = WebAssembly.Module.imports(module).map(({ module, name }) => `${module}.${name}`);
const unexpected = imports.filter((name) => !allowed.has(name));
if (unexpected.length > 0) {
  console.log(`imports not chosen: ${unexpected.join(', ')}`);
  process.exit(1);
}

const core = instantiateWithWasi(module);
const at = core.golden_table();
const size = core.golden_table_size();
const table = new TextDecoder().decode(new Uint8Array(core.memory.buffer, at, size));
const expected = readFileSync(goldenFile, 'utf8');
if (table !== expected) {
  const ours = table.split('\n');
  const theirs = expected.split('\n');
  const line = ours.findIndex((text, index) => text !== theirs[index]);
  console.log(`golden table differs at line ${line + 1}:\n  expected: ${theirs[line]}\n  wasm: ${ours[line]}`);
  process.exit(1);
}
console.log(`golden table: ${table.length} characters as expected; imports: ${imports.join(', ') || 'none'}`);
