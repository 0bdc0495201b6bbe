// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <cstddef>

#ifdef Q_OS_WIN
#include <string>

// An audio output as the sound module gives it. On Windows the multimedia
// service opens the wave file by its name and decodes it itself, so every
// wave encoding that Windows knows plays.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Closes what is open, opens this file and starts playing it, returning
    // at once. A file the service cannot open raises a ProgramError with the
    // service's own text. Returns false, with nothing open, on a machine
    // without a wave output.
    virtual bool start(const std::string &fileName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};
#else
#include <QAudio>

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
#endif

// What the module exports, under kSoundOutputFactory.
using SoundOutputFactory = SoundOutput *(*)();
inline constexpr const char *kSoundOutputFactory = "soratoko_create_sound_output";
