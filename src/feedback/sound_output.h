// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudio>
#include <cstddef>

class QAudioSink;

// An audio output as the sound module gives it. The main program knows
// only this, so that Qt Multimedia and the sound server's libraries are
// loaded on the first sound rather than at start-up.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Closes what is open and plays these samples, returning at once. The
    // samples are copied. Returns false, with nothing open, on a machine
    // without an output or whose output fails at once.
    virtual bool start(const char *samples, std::size_t size, int sampleRate, int channels,
                       int bitsPerSample) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudioSink *sink() const = 0;
};

// What the module exports, under kSoundOutputFactory.
using SoundOutputFactory = SoundOutput *(*)();
inline constexpr const char *kSoundOutputFactory = "soratoko_create_sound_output";
