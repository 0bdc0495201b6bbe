// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_decoding/wave_source.h"

#include <cstdint>
#include <string>

// Where a chunk's contents lie in its file.
struct WaveRange {
    std::uint64_t at = 0;
    std::uint64_t size = 0;
};

// The chunks of a wave file (RIFF, its big-endian twin RIFX, or RF64) that
// decoding needs, as places in the file. A decoder given only these never
// meets a chunk that claims more bytes than the file holds: libsndfile
// spins for minutes over such a chunk, inside LIST/INFO among others.
struct WaveChunks {
    bool bigEndian = false;
    WaveRange format;  // the contents of "fmt "
    WaveRange facts;   // the contents of "fact", empty when there is none
    WaveRange samples; // the contents of "data", as far as the file holds them
};

// Walks the chunks once, front to back, until both "fmt " and "data" are
// found, trusting no size beyond the end of the file and reading only the
// chunks' headers. The samples may be cut short (what there is of them
// plays); any other chunk that runs past the end before then means a file cut
// short, or a broken one when what stands in the chunk's place has no chunk
// name. Raises a ProgramError naming fileName when the bytes are no wave
// file, cut short or broken, or hold more chunks before those two than any
// writer puts there (the walk takes a read for each), and "ファイル %s は
// 開けません" when the file cannot be read. Nothing is copied.
WaveChunks findWaveChunks(const std::string &fileName, WaveSource &source);
