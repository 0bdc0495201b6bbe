// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The chunks of a wave file (RIFF, its big-endian twin RIFX, or RF64) that
// decoding needs, as views into the file's bytes. A decoder given only these
// never meets a chunk that claims more bytes than the file holds: libsndfile
// spins for minutes over such a chunk, inside LIST/INFO among others.
struct WaveChunks {
    bool bigEndian = false;
    std::string_view format;  // the contents of "fmt "
    std::string_view facts;   // the contents of "fact", empty when there is none
    std::string_view samples; // the contents of "data", as far as the file holds them
};

// Walks the chunks once, front to back, until both "fmt " and "data" are
// found, trusting no size beyond the end of the bytes. The samples may be cut
// short (what there is of them plays); any other chunk that runs past the end
// before then means a file cut short, or a broken one when what stands in the
// chunk's place has no chunk name. Raises a ProgramError naming fileName when
// the bytes are no wave file, cut short or broken. Time is linear in the
// number of bytes; nothing is copied.
WaveChunks findWaveChunks(const std::string &fileName, std::string_view bytes);

// A plain wave file holding just these chunks, in the usual order, each
// padded to an even length, with sizes that are all true.
std::string plainWaveFile(const WaveChunks &chunks);
