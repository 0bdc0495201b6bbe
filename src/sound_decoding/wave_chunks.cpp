// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/wave_chunks.h"

#include "core/program_error.h"
#include "core/program_texts.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t kChunkHeader = 8;
// An RF64 file's size fields hold this; the true size is in its "ds64" chunk.
constexpr std::uint32_t kSizeInDs64 = 0xFFFFFFFF;

std::uint64_t readNumber(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = std::uint64_t(static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]));
        value = value << 8 | byte;
    }
    return value;
}

void appendNumber(std::string &into, std::uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        into += char((value >> shift) & 0xFF);
    }
}

void appendChunk(std::string &into, std::string_view id, std::string_view contents, bool bigEndian)
{
    into += id;
    appendNumber(into, std::uint32_t(contents.size()), bigEndian);
    into += contents;
    if (contents.size() % 2 != 0)
        into += '\0';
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

WaveChunks findWaveChunks(const std::string &fileName, std::string_view bytes)
{
    const std::string_view container = bytes.substr(0, 4);
    const bool rf64 = container == "RF64";
    if (bytes.size() < 12 || (container != "RIFF" && container != "RIFX" && !rf64) || bytes.substr(8, 4) != "WAVE")
        fail(fileName, texts::kSoundNotWave);

    WaveChunks chunks;
    chunks.bigEndian = container == "RIFX";
    bool haveFormat = false, haveSamples = false;
    std::uint64_t ds64SampleBytes = 0;
    bool haveDs64 = false;
    // The size of the whole RIFF, given at its head, is not trusted either:
    // writers that stopped early leave it wrong, and the chunks tell the truth.
    std::size_t at = 12;
    while (!(haveFormat && haveSamples) && bytes.size() - at >= kChunkHeader) {
        const std::string_view id = bytes.substr(at, 4);
        std::uint64_t length = readNumber(bytes, at + 4, 4, chunks.bigEndian);
        if (rf64 && id == "data" && length == kSizeInDs64 && haveDs64)
            length = ds64SampleBytes;
        const std::size_t body = at + kChunkHeader;
        const std::size_t left = bytes.size() - body;
        if (length > left) {
            // What there is of the samples plays, as in every player.
            if (id == "data" && !haveSamples) {
                chunks.samples = bytes.substr(body);
                haveSamples = true;
            } else if (!isChunkName(id)) {
                fail(fileName, texts::kSoundBroken);
            }
            break;
        }
        const std::string_view contents = bytes.substr(body, std::size_t(length));
        if (id == "fmt " && !haveFormat) {
            chunks.format = contents;
            haveFormat = true;
        } else if (id == "data" && !haveSamples) {
            chunks.samples = contents;
            haveSamples = true;
        } else if (id == "fact" && chunks.facts.empty()) {
            chunks.facts = contents;
        } else if (id == "ds64" && rf64 && at == 12 && contents.size() >= 16) {
            ds64SampleBytes = readNumber(contents, 8, 8, false);
            haveDs64 = true;
        }
        at = body + std::size_t(length);
        // Chunks of an odd size are followed by a byte of padding.
        if (length % 2 != 0 && at < bytes.size())
            ++at;
    }
    if (!haveFormat || !haveSamples)
        fail(fileName, texts::kSoundCutShort);
    return chunks;
}

std::string plainWaveFile(const WaveChunks &chunks)
{
    // The samples a 32-bit RIFF can hold; a drill's sounds are far shorter.
    constexpr std::size_t kRoom = std::numeric_limits<std::uint32_t>::max() - 1024;
    const std::size_t taken = chunks.format.size() + chunks.facts.size();
    const std::string_view samples = chunks.samples.substr(0, taken < kRoom ? kRoom - taken : 0);
    std::string body = "WAVE";
    appendChunk(body, "fmt ", chunks.format, chunks.bigEndian);
    if (!chunks.facts.empty())
        appendChunk(body, "fact", chunks.facts, chunks.bigEndian);
    appendChunk(body, "data", samples, chunks.bigEndian);

    std::string file = chunks.bigEndian ? "RIFX" : "RIFF";
    appendNumber(file, std::uint32_t(body.size()), chunks.bigEndian);
    return file + body;
}
