// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/sound_decoder.h"

#include "core/program_error.h"
#include "core/program_texts.h"
#include "sound_decoding/wave_chunks.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace {

constexpr int kHighestRate = 192000;
constexpr sf_count_t kFramesPerRead = 4096;

// libsndfile reads the bytes in memory through these, as it would a file: a
// seek past the end is allowed and reads nothing there.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;
    // Whether a read asked for more than was left.
    bool ranPastTheEnd = false;
};

sf_count_t memoryLength(void *user)
{
    return sf_count_t(static_cast<MemoryFile *>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *user)
{
    auto &file = *static_cast<MemoryFile *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file.at;
    else if (whence == SEEK_END)
        base = memoryLength(user);
    else if (whence != SEEK_SET)
        return -1;
    if (offset < -base || offset > std::numeric_limits<sf_count_t>::max() - base)
        return -1;
    file.at = base + offset;
    return file.at;
}

sf_count_t memoryRead(void *into, sf_count_t count, void *user)
{
    auto &file = *static_cast<MemoryFile *>(user);
    const sf_count_t size = memoryLength(user);
    if (count <= 0)
        return 0;
    if (count > size - std::min(file.at, size))
        file.ranPastTheEnd = true;
    if (file.at >= size)
        return 0;
    const sf_count_t got = std::min(count, size - file.at);
    std::memcpy(into, file.bytes.data() + file.at, std::size_t(got));
    file.at += got;
    return got;
}

sf_count_t memoryTell(void *user)
{
    return static_cast<MemoryFile *>(user)->at;
}

struct SoundFileCloser {
    void operator()(SNDFILE *sound) const { sf_close(sound); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

[[noreturn]] void fail(const std::string &fileName, const char *what)
{
    throw ProgramError(fileName + what);
}

[[noreturn]] void unsupported(const std::string &fileName, const std::string &what)
{
    throw ProgramError(fileName + texts::kSoundFormatHead + what + texts::kSoundFormatTail);
}

// libsndfile's error numbers after a failed open (sf_error_number() gives
// its words for each) that mean it cannot decode what the file holds.
bool isUndecodable(int error)
{
    switch (error) {
    case SF_ERR_UNSUPPORTED_ENCODING:
    case 18:  // "File contains data in an unimplemented format."
    case 24:  // "SF_INFO struct incomplete": no sample rate
    case 32:  // "Channel count is zero."
    case 33:  // "Too many channels specified."
    case 34:  // "Bad channel count."
    case 64:  // "Malformed 'fmt ' chunk", also for an encoding it does not know
    case 69:  // "Errors in 'fmt ' chunk."
    case 70:  // "Block alignment in 'fmt ' chunk is incorrect."
    case 73:  // ADPCM: "Invalid bit width."
    case 74:  // ADPCM: "Invalid number of channels."
    case 75:  // ADPCM: "Invalid number of samples per block."
    case 76:  // GSM 6.10: "Invalid format chunk."
    case 78:  // "Data is in WAVPACK format."
    case 79:  // NMS ADPCM: "Invalid format chunk."
    case 139: // DWVW: a bit width it does not take
    case 140: // G.72x: "does not support more than 1 channel."
    case 141: // NMS ADPCM: "does not support more than 1 channel."
    case 183: // MPEG: a sample rate it does not take
        return true;
    default:
        return false;
    }
}

// The same for a wave file that ended before the chunks it must hold.
bool lacksAChunk(int error)
{
    return error == 63     // "No 'fmt ' chunk marker."
           || error == 71  // "No 'data' chunk marker."
           || error == 167; // RF64: "No 'data' chunk marker."
}

// What a failed open means to the teacher. libsndfile reads the missing
// part of a file that ends too soon as zeros, and then finds fault with
// those, so a header that runs past the end is told as cut short first.
[[noreturn]] void failToOpen(const std::string &fileName, int error, bool ranPastTheEnd)
{
    if (error == SF_ERR_UNRECOGNISED_FORMAT)
        fail(fileName, texts::kSoundNotWave);
    if (error == SF_ERR_SYSTEM)
        throw fileOpenError(fileName);
    if (ranPastTheEnd || lacksAChunk(error))
        fail(fileName, texts::kSoundCutShort);
    if (isUndecodable(error))
        unsupported(fileName, texts::kSoundCoding);
    fail(fileName, texts::kSoundBroken);
}

// libsndfile gives every encoding as floating point, full scale at ±1; 16-bit
// samples come back exactly as they were.
std::int16_t toSample(float value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<std::int16_t>(std::lrint(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
}

bool isWave(const SF_INFO &info)
{
    const int container = info.format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX || container == SF_FORMAT_RF64;
}

} // namespace

DecodedSound decodeSound(const std::string &fileName, std::string_view bytes)
{
    if (bytes.empty())
        fail(fileName, texts::kSoundEmpty);

    // libsndfile trusts the sizes in a file's chunks and spins for minutes
    // over one that claims more than the file holds; it gets the chunks it
    // needs, with sizes that are true.
    const std::string plain = plainWaveFile(findWaveChunks(fileName, bytes));
    MemoryFile file{plain};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, nullptr, memoryTell};
    SF_INFO info{};
    const SoundFile sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sound)
        failToOpen(fileName, sf_error(nullptr), file.ranPastTheEnd);
    // libsndfile reads many other kinds of sound file; this one must be a wave.
    if (!isWave(info))
        fail(fileName, texts::kSoundNotWave);
    if (info.channels < 1 || info.channels > 2)
        unsupported(fileName, std::to_string(info.channels) + texts::kSoundChannels);
    if (info.samplerate <= 0 || info.samplerate > kHighestRate)
        unsupported(fileName, std::to_string(info.samplerate) + texts::kSoundRate);

    DecodedSound decoded;
    decoded.sampleRate = info.samplerate;
    decoded.channels = info.channels;
    std::vector<float> block(std::size_t(kFramesPerRead * info.channels));
    for (;;) {
        const sf_count_t frames = sf_readf_float(sound.get(), block.data(), kFramesPerRead);
        if (frames <= 0)
            break;
        std::transform(block.begin(), block.begin() + frames * info.channels,
                       std::back_inserter(decoded.samples), toSample);
    }
    if (decoded.samples.empty())
        fail(fileName, texts::kSoundEmpty);
    return decoded;
}

DecodedSound decodeSoundFile(const std::string &fileName)
{
    // A folder opens like a file on some systems and then reads as nothing.
    std::error_code error;
    std::ifstream file(fileName, std::ios::binary);
    if (!file || !std::filesystem::is_regular_file(fileName, error))
        throw fileOpenError(fileName);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw fileOpenError(fileName);
    return decodeSound(fileName, bytes);
}
