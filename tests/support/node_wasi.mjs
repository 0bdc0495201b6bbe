// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The little of WASI that the core's modules ask for, under node: the clock
// that seeds a quiz, and the three file calls through which the C++ library
// tells a fatal error on stderr. `memory` gives the instance's memory once
// it is made.
export function nodeWasi(memory) {
  return {
    clock_time_get(id, precision, out) {
      new DataView(memory().buffer).setBigUint64(out, BigInt(Date.now()) * 1000000n, true);
      return 0;
    },
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memory().buffer);
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const at = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        process.stderr.write(new Uint8Array(memory().buffer, at, length));
        total += length;
      }
      view.setUint32(written, total, true);
      return 0;
    },
    fd_seek: () => 70, // ESPIPE: stderr cannot seek
    fd_close: () => 0,
  };
}

// A module instantiated with those imports and initialised: its exports.
export function instantiateWithWasi(module) {
  let instance;
  instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: nodeWasi(() => instance.exports.memory) });
  instance.exports._initialize();
  return instance.exports;
}
