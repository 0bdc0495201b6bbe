// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudio>
#include <string>

class QAudioSink;

// An audio output as the sound module gives it. The main program knows
// only this, so that Qt Multimedia, libsndfile and the sound server's
// libraries are loaded on the first sound rather than at start-up.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Closes what is open, decodes the wave file afresh and plays it,
    // returning at once. A file that cannot be played raises a ProgramError
    // with nothing open. Returns false, with nothing open, on a machine
    // without an output or whose output fails at once.
    virtual bool play(const std::string &fileName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudioSink *sink() const = 0;
};

// What the module exports, under kSoundOutputFactory.
using SoundOutputFactory = SoundOutput *(*)();
inline constexpr const char *kSoundOutputFactory = "soratoko_create_sound_output";
