// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/wave_chunks.h"

#include "core/program_texts.h"
#include "program_error/program_error.h"

#include <string_view>

namespace {

constexpr std::size_t kChunkHeader = 8;
// An RF64 file's size fields hold this; the true size is in its "ds64" chunk.
constexpr std::uint32_t kSizeInDs64 = 0xFFFFFFFF;
// Wave files hold a handful of chunks; a file of millions of empty ones
// would keep the walk reading for seconds.
constexpr int kMostChunks = 65536;

std::uint64_t readNumber(const char *bytes, std::size_t width, bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = std::uint64_t(static_cast<unsigned char>(bytes[bigEndian ? i : width - 1 - i]));
        value = value << 8 | byte;
    }
    return value;
}

// Chunk names are four printable ASCII characters; anything else where a
// chunk should begin is not a file that stopped early but a broken one.
bool isChunkName(std::string_view id)
{
    for (const char c : id)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

[[noreturn]] void fail(const std::string &fileName, const char *what)
{
    throw ProgramError(fileName + what);
}

} // namespace

WaveChunks findWaveChunks(const std::string &fileName, WaveSource &source)
{
    const std::uint64_t size = source.size();
    char head[12] = {};
    const std::size_t headRead = source.readAt(0, head, sizeof head);
    if (source.failed())
        throw fileOpenError(fileName);
    const std::string_view container(head, 4);
    const bool rf64 = container == "RF64";
    if (headRead < sizeof head || (container != "RIFF" && container != "RIFX" && !rf64) ||
        std::string_view(head + 8, 4) != "WAVE")
        fail(fileName, texts::kSoundNotWave);

    WaveChunks chunks;
    chunks.bigEndian = container == "RIFX";
    bool haveFormat = false, haveSamples = false;
    std::uint64_t ds64SampleBytes = 0;
    bool haveDs64 = false;
    int walked = 0;
    // The size of the whole RIFF, given at its head, is not trusted either:
    // writers that stopped early leave it wrong, and the chunks tell the truth.
    std::uint64_t at = 12;
    while (!(haveFormat && haveSamples) && size - at >= kChunkHeader) {
        if (++walked > kMostChunks)
            fail(fileName, texts::kSoundBroken);
        char header[kChunkHeader];
        // A file cut short since it was opened ends here.
        if (source.readAt(at, header, kChunkHeader) < kChunkHeader)
            break;
        const std::string_view id(header, 4);
        std::uint64_t length = readNumber(header + 4, 4, chunks.bigEndian);
        if (rf64 && id == "data" && length == kSizeInDs64 && haveDs64)
            length = ds64SampleBytes;
        const std::uint64_t body = at + kChunkHeader;
        const std::uint64_t left = size - body;
        if (length > left) {
            // What there is of the samples plays, as in every player.
            if (id == "data" && !haveSamples) {
                chunks.samples = {body, left};
                haveSamples = true;
            } else if (!isChunkName(id)) {
                fail(fileName, texts::kSoundBroken);
            }
            break;
        }
        const WaveRange contents{body, length};
        if (id == "fmt " && !haveFormat) {
            chunks.format = contents;
            haveFormat = true;
        } else if (id == "data" && !haveSamples) {
            chunks.samples = contents;
            haveSamples = true;
        } else if (id == "fact" && chunks.facts.size == 0) {
            chunks.facts = contents;
        } else if (id == "ds64" && rf64 && at == 12 && length >= 16) {
            char sampleBytes[8];
            if (source.readAt(body + 8, sampleBytes, sizeof sampleBytes) == sizeof sampleBytes) {
                ds64SampleBytes = readNumber(sampleBytes, 8, false);
                haveDs64 = true;
            }
        }
        at = body + length;
        // Chunks of an odd size are followed by a byte of padding.
        if (length % 2 != 0 && at < size)
            ++at;
    }
    if (source.failed())
        throw fileOpenError(fileName);
    if (!haveFormat || !haveSamples)
        fail(fileName, texts::kSoundCutShort);
    return chunks;
}
