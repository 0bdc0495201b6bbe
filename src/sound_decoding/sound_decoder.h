// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole sound as the output plays it: interleaved signed 16-bit samples.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// A wave file read afresh and decoded whole, through a SoundStream, with its
// messages. The output plays a SoundStream itself, which starts at once and
// holds one block at a time; this is for what needs every sample at hand.
DecodedSound decodeSoundFile(const std::string &fileName);

// The same for a file's bytes, already read; fileName is for the messages.
DecodedSound decodeSound(const std::string &fileName, std::string_view bytes);
