// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A wave file decoded with libsndfile as its samples are asked for, whatever
// the encoding inside (PCM of any width, floating point, μ-law, A-law,
// ADPCM ...), mono or stereo, as interleaved signed 16-bit samples. Opening
// checks the whole header and its chunks and decodes the first block, so
// that every fault a teacher is told of is told at once; the rest is read and
// decoded block by block, and only one block is held, whatever the length.
class SoundStream {
public:
    // Opens the file afresh. Raises "ファイル %s は開けません" for a file that
    // cannot be opened as a plain file or read, "%s は大きすぎて鳴らせません"
    // for one larger than a wave file can be, and a ProgramError that names
    // the file and says what is wrong for one that cannot be played.
    explicit SoundStream(const std::string &fileName);
    // The same for a file's bytes, already read, which must outlive the
    // stream; fileName is for the messages.
    SoundStream(const std::string &fileName, std::string_view bytes);
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    int sampleRate() const;
    int channels() const;
    // The samples its header promises; a file cut short since it was opened
    // ends sooner.
    std::uint64_t promisedSamples() const;
    // Decodes up to count samples into `into`, in whole frames, and returns
    // how many; none once the sound has ended. Raises nothing: a file that
    // fails to be read now only ends the sound early.
    std::size_t read(std::int16_t *into, std::size_t count);
    bool atEnd() const;

private:
    struct Decoding;
    std::unique_ptr<Decoding> decoding_;
};
