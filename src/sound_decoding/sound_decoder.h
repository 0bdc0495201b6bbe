// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A sound as the output plays it: interleaved signed 16-bit samples.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// Reads a wave file afresh at every call and decodes it with libsndfile,
// whatever the encoding inside (PCM of any width, floating point, μ-law,
// A-law, ADPCM ...), mono or stereo. A file that cannot be read raises
// "ファイル %s は開けません"; one that cannot be played raises a ProgramError
// that names the file and says what is wrong with it.
DecodedSound decodeSoundFile(const std::string &fileName);

// The same for a file's bytes, already read; fileName is for the messages.
DecodedSound decodeSound(const std::string &fileName, std::string_view bytes);
