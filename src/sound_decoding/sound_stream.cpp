// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/sound_stream.h"

#include "core/program_texts.h"
#include "program_error/program_error.h"
#include "sound_decoding/plain_wave.h"
#include "sound_decoding/wave_chunks.h"
#include "sound_decoding/wave_source.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr int kHighestRate = 192000;
constexpr sf_count_t kFramesPerRead = 4096;

// libsndfile reads the plain wave through these, as it would a file: a seek
// past the end is allowed and reads nothing there.
struct VirtualFile {
    explicit VirtualFile(const PlainWave &plain) : plain(plain) {}
    const PlainWave &plain;
    sf_count_t at = 0;
    // Whether a read asked for more than was left.
    bool ranPastTheEnd = false;
};

sf_count_t virtualLength(void *user)
{
    return sf_count_t(static_cast<VirtualFile *>(user)->plain.size());
}

sf_count_t virtualSeek(sf_count_t offset, int whence, void *user)
{
    auto &file = *static_cast<VirtualFile *>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = file.at;
    else if (whence == SEEK_END)
        base = virtualLength(user);
    else if (whence != SEEK_SET)
        return -1;
    if (offset < -base || offset > std::numeric_limits<sf_count_t>::max() - base)
        return -1;
    file.at = base + offset;
    return file.at;
}

sf_count_t virtualRead(void *into, sf_count_t count, void *user)
{
    auto &file = *static_cast<VirtualFile *>(user);
    const sf_count_t size = virtualLength(user);
    if (count <= 0)
        return 0;
    if (count > size - std::min(file.at, size))
        file.ranPastTheEnd = true;
    if (file.at >= size)
        return 0;
    const auto wanted = std::size_t(std::min(count, size - file.at));
    const auto got = sf_count_t(file.plain.read(std::uint64_t(file.at), static_cast<char *>(into), wanted));
    file.at += got;
    return got;
}

sf_count_t virtualTell(void *user)
{
    return static_cast<VirtualFile *>(user)->at;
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

struct SoundStream::Decoding {
    Decoding(const std::string &fileName, std::unique_ptr<WaveSource> from)
        : source(std::move(from)), plain(chunksOf(fileName, *source), *source), file(plain)
    {
        SF_VIRTUAL_IO io{virtualLength, virtualSeek, virtualRead, nullptr, virtualTell};
        sound.reset(sf_open_virtual(&io, SFM_READ, &info, &file));
        if (!sound)
            failToOpen(fileName, sf_error(nullptr), file.ranPastTheEnd);
        // libsndfile reads many other kinds of sound file; this one must be a wave.
        if (!isWave(info))
            fail(fileName, texts::kSoundNotWave);
        if (info.channels < 1 || info.channels > 2)
            unsupported(fileName, std::to_string(info.channels) + texts::kSoundChannels);
        if (info.samplerate <= 0 || info.samplerate > kHighestRate)
            unsupported(fileName, std::to_string(info.samplerate) + texts::kSoundRate);
        block = std::make_unique_for_overwrite<float[]>(std::size_t(kFramesPerRead * info.channels));
        if (!decodeBlock())
            fail(fileName, texts::kSoundEmpty);
    }

    static WaveChunks chunksOf(const std::string &fileName, WaveSource &source)
    {
        if (source.size() == 0)
            fail(fileName, texts::kSoundEmpty);
        // libsndfile trusts the sizes in a file's chunks and spins for
        // minutes over one that claims more than the file holds; it gets the
        // chunks it needs, with sizes that are true.
        return findWaveChunks(fileName, source);
    }

    // The next block into `decoded`; false once there is none.
    bool decodeBlock()
    {
        decoded.clear();
        taken = 0;
        const sf_count_t frames = ended ? 0 : sf_readf_float(sound.get(), block.get(), kFramesPerRead);
        if (frames <= 0) {
            ended = true;
            return false;
        }
        std::transform(block.get(), block.get() + frames * info.channels, std::back_inserter(decoded), toSample);
        return true;
    }

    std::unique_ptr<WaveSource> source;
    PlainWave plain;
    VirtualFile file;
    SF_INFO info{};
    SoundFile sound;
    std::unique_ptr<float[]> block;
    // The block decoded last, and how much of it has been read.
    std::vector<std::int16_t> decoded;
    std::size_t taken = 0;
    bool ended = false;
};

SoundStream::SoundStream(const std::string &fileName)
    : decoding_(std::make_unique<Decoding>(fileName, std::make_unique<WaveFile>(fileName)))
{
}

SoundStream::SoundStream(const std::string &fileName, std::string_view bytes)
    : decoding_(std::make_unique<Decoding>(fileName, std::make_unique<WaveBytes>(bytes)))
{
}

SoundStream::~SoundStream() = default;

int SoundStream::sampleRate() const
{
    return decoding_->info.samplerate;
}

int SoundStream::channels() const
{
    return decoding_->info.channels;
}

std::uint64_t SoundStream::promisedSamples() const
{
    const sf_count_t frames = decoding_->info.frames;
    return frames > 0 ? std::uint64_t(frames) * std::uint64_t(decoding_->info.channels) : 0;
}

std::size_t SoundStream::read(std::int16_t *into, std::size_t count)
{
    Decoding &d = *decoding_;
    count -= count % std::size_t(d.info.channels);
    std::size_t got = 0;
    while (got < count) {
        if (d.taken == d.decoded.size() && !d.decodeBlock())
            break;
        const std::size_t now = std::min(count - got, d.decoded.size() - d.taken);
        std::copy_n(d.decoded.begin() + std::ptrdiff_t(d.taken), now, into + got);
        d.taken += now;
        got += now;
    }
    return got;
}

bool SoundStream::atEnd() const
{
    return decoding_->taken == decoding_->decoded.size() && decoding_->ended;
}
