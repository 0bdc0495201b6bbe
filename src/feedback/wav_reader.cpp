// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_reader.h"

#include "program_error.h"
#include "program_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPlainFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr int kHighestRate = 192000;

// The last twelve bytes that every standard sub-format GUID shares; its first
// four bytes hold the plain format code.
constexpr unsigned char kGuidTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t u16(const char *at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(at);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t u32(const char *at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

struct Format {
    std::uint16_t coding = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

class WavParser {
public:
    WavParser(const std::string &fileName, const std::vector<char> &bytes)
        : fileName_(fileName), bytes_(bytes) {}

    WavSound parse() const;

private:
    [[noreturn]] void fail(const char *what) const { throw ProgramError(fileName_ + what); }
    [[noreturn]] void unsupported(const std::string &what) const
    {
        throw ProgramError(fileName_ + texts::kSoundFormatHead + what + texts::kSoundFormatTail);
    }
    Format readFormat(const char *body, std::size_t size) const;
    void checkPlayable(const Format &format) const;

    const std::string &fileName_;
    const std::vector<char> &bytes_;
};

WavSound WavParser::parse() const
{
    if (bytes_.empty())
        fail(texts::kSoundEmpty);
    const std::string_view all(bytes_.data(), bytes_.size());
    if (all.substr(0, 4) != "RIFF")
        fail(texts::kSoundNotWave);
    if (all.size() < 12)
        fail(texts::kSoundCutShort);
    if (all.substr(8, 4) != "WAVE")
        fail(texts::kSoundNotWave);

    // Chunks other than the format and the samples (LIST, fact, cue ...) are
    // passed over; every chunk is padded to an even length.
    std::optional<Format> format;
    const char *samples = nullptr;
    std::size_t sampleBytes = 0;
    std::size_t at = 12;
    while (!(format && samples)) {
        if (all.size() - at < kChunkHeader)
            fail(texts::kSoundCutShort);
        const std::string_view id = all.substr(at, 4);
        const std::uint64_t size = u32(bytes_.data() + at + 4);
        const std::size_t body = at + kChunkHeader;
        if (size > all.size() - body)
            fail(texts::kSoundCutShort);
        if (id == "fmt ") {
            format = readFormat(bytes_.data() + body, size);
        } else if (id == "data") {
            samples = bytes_.data() + body;
            sampleBytes = size;
        }
        at = body + size + (size & 1);
        if (at > all.size())
            at = all.size();
    }

    checkPlayable(*format);
    WavSound sound;
    sound.sampleRate = format->sampleRate;
    sound.channels = format->channels;
    sound.bitsPerSample = format->bitsPerSample;
    // A frame cut in half at the end cannot be played.
    const std::size_t frames = sampleBytes / sound.bytesPerFrame();
    if (frames == 0)
        fail(texts::kSoundEmpty);
    sound.samples.assign(samples, samples + frames * sound.bytesPerFrame());
    return sound;
}

Format WavParser::readFormat(const char *body, std::size_t size) const
{
    if (size < kPlainFormatSize)
        fail(texts::kSoundCutShort);
    Format format;
    format.coding = u16(body);
    format.channels = u16(body + 2);
    format.sampleRate = static_cast<int>(std::min<std::uint32_t>(u32(body + 4), INT32_MAX));
    format.bitsPerSample = u16(body + 14);
    if (format.coding == kExtensible) {
        if (size < kExtensibleFormatSize)
            fail(texts::kSoundCutShort);
        const char *guid = body + 24;
        if (u32(guid) <= 0xFFFF && std::memcmp(guid + 4, kGuidTail, sizeof kGuidTail) == 0)
            format.coding = static_cast<std::uint16_t>(u32(guid));
    }
    return format;
}

void WavParser::checkPlayable(const Format &format) const
{
    if (format.coding == kFloat)
        unsupported(texts::kSoundFloat);
    if (format.coding != kPcm)
        unsupported(texts::kSoundCoding + std::to_string(format.coding));
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        unsupported(std::to_string(format.bitsPerSample) + texts::kSoundBits);
    if (format.channels != 1 && format.channels != 2)
        unsupported(std::to_string(format.channels) + texts::kSoundChannels);
    if (format.sampleRate <= 0 || format.sampleRate > kHighestRate)
        unsupported(std::to_string(format.sampleRate) + texts::kSoundRate);
}

} // namespace

WavSound readWavFile(const std::string &fileName)
{
    // A folder opens like a file on some systems and then reads as nothing.
    std::error_code error;
    std::ifstream file(fileName, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(fileName, error))
        throw fileOpenError(fileName);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw fileOpenError(fileName);
    return WavParser(fileName, bytes).parse();
}
