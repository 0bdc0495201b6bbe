// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/plain_wave.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

std::string number(std::uint32_t value, bool bigEndian)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes += char((value >> shift) & 0xFF);
    }
    return bytes;
}

} // namespace

PlainWave::PlainWave(const WaveChunks &chunks, WaveSource &source) : source_(source)
{
    // The samples a 32-bit RIFF can hold; a drill's sounds are far shorter.
    constexpr std::uint64_t kRoom = std::numeric_limits<std::uint32_t>::max() - 1024;
    const std::uint64_t taken = chunks.format.size + chunks.facts.size;
    const WaveRange samples{chunks.samples.at, std::min(chunks.samples.size, taken < kRoom ? kRoom - taken : 0)};
    const auto padded = [](std::uint64_t size) { return 8 + size + size % 2; };
    const std::uint64_t body = 4 + padded(chunks.format.size) + (chunks.facts.size ? padded(chunks.facts.size) : 0) +
                               padded(samples.size);

    write((chunks.bigEndian ? "RIFX" : "RIFF") + number(std::uint32_t(body), chunks.bigEndian) + "WAVE");
    appendChunk("fmt ", chunks.format, chunks.bigEndian);
    if (chunks.facts.size)
        appendChunk("fact", chunks.facts, chunks.bigEndian);
    appendChunk("data", samples, chunks.bigEndian);
}

void PlainWave::write(const std::string &bytes)
{
    if (!pieces_.empty() && pieces_.back().isWritten()) {
        pieces_.back().written += bytes;
    } else {
        Piece piece;
        piece.at = size_;
        piece.written = bytes;
        pieces_.push_back(std::move(piece));
    }
    size_ += bytes.size();
}

void PlainWave::take(const WaveRange &range)
{
    if (range.size == 0)
        return;
    Piece piece;
    piece.at = size_;
    piece.fromSource = range;
    pieces_.push_back(std::move(piece));
    size_ += range.size;
}

void PlainWave::appendChunk(const char *id, const WaveRange &contents, bool bigEndian)
{
    write(id + number(std::uint32_t(contents.size), bigEndian));
    take(contents);
    if (contents.size % 2 != 0)
        write(std::string(1, '\0'));
}

std::size_t PlainWave::read(std::uint64_t offset, char *into, std::size_t count) const
{
    if (lastPiece_ >= pieces_.size() || offset < pieces_[lastPiece_].at)
        lastPiece_ = 0;
    std::size_t got = 0;
    for (std::size_t index = lastPiece_; index < pieces_.size() && got < count; ++index) {
        const Piece &piece = pieces_[index];
        const std::uint64_t from = offset + got;
        if (from >= piece.at + piece.size())
            continue;
        lastPiece_ = index;
        const std::uint64_t within = from - piece.at;
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(count - got, piece.size() - within));
        if (piece.isWritten()) {
            std::memcpy(into + got, piece.written.data() + within, wanted);
            got += wanted;
        } else {
            const std::size_t read = source_.readAt(piece.fromSource.at + within, into + got, wanted);
            got += read;
            if (read < wanted)
                break;
        }
    }
    return got;
}
