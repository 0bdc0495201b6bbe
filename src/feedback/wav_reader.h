// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A wave sound as it lies in its file: interleaved PCM frames, 8-bit samples
// unsigned, 16-bit samples signed little-endian.
struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<char> samples;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

// Reads a RIFF/WAVE file afresh at every call. Plays only what any sound
// output takes as it is: PCM, 8 or 16 bit, mono or stereo. Anything else
// raises a ProgramError that names the file and says what is wrong with it.
WavSound readWavFile(const std::string &fileName);
