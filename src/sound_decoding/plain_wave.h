// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_decoding/wave_chunks.h"
#include "sound_decoding/wave_source.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A plain wave file holding just the chunks decoding needs, in the usual
// order, each padded to an even length, with sizes that are all true: its
// headers written afresh, the chunks' contents read from the source where
// they lie, as they are asked for. What libsndfile reads instead of the file.
class PlainWave {
public:
    // The source must outlive it.
    PlainWave(const WaveChunks &chunks, WaveSource &source);

    std::uint64_t size() const { return size_; }
    // Up to count bytes from offset; fewer at the end, or where the source
    // holds fewer than it did when its chunks were found.
    std::size_t read(std::uint64_t offset, char *into, std::size_t count) const;

private:
    // A stretch of the plain file: bytes written here, or a range of the source.
    struct Piece {
        std::uint64_t at = 0;
        std::string written;
        WaveRange fromSource;
        bool isWritten() const { return fromSource.size == 0; }
        std::uint64_t size() const { return isWritten() ? written.size() : fromSource.size; }
    };

    void write(const std::string &bytes);
    void take(const WaveRange &range);
    void appendChunk(const char *id, const WaveRange &contents, bool bigEndian);

    WaveSource &source_;
    std::vector<Piece> pieces_;
    std::uint64_t size_ = 0;
    // libsndfile reads on from where it was, a few bytes at a time.
    mutable std::size_t lastPiece_ = 0;
};
