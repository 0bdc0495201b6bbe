// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>
#include <memory>
#include <string>

#ifndef Q_OS_WIN
#include <QAudio>
class QAudioSink;
#endif

// An audio output as the sound plugin gives it. The main program knows
// only this, so that the sound libraries are loaded on the first sound
// rather than at start-up: Qt Multimedia, libsndfile and the sound server's
// libraries on Linux; Windows' own multimedia service on Windows, which
// opens the wave file by its name and decodes every encoding Windows knows.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Closes what is open, opens the wave file afresh and starts playing it,
    // returning at once whatever its length: on Linux it is checked whole and
    // decoded as it plays. A file that cannot be played raises a ProgramError
    // with nothing open: what is no plain file, or larger than a wave file can
    // be (kLargestWaveFile), on every system in the program's own words, the
    // rest on Windows with the service's own text. Returns false, with
    // nothing open, on a machine without an output or whose output fails at
    // once.
    virtual bool play(const std::string &fileName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
#ifndef Q_OS_WIN
    virtual QAudio::State state() const = 0;
    virtual QAudioSink *sink() const = 0;
#endif
};

// What the sound plugin is to the program: the maker of its output.
class SoundPlugin {
public:
    virtual ~SoundPlugin() = default;
    virtual std::unique_ptr<SoundOutput> createOutput() = 0;
};

// The version goes up with every change of the two classes above, so that
// a plugin of another version is refused by name rather than misread.
#define SoundPlugin_iid "jp.soratoko.SoundPlugin/1"
Q_DECLARE_INTERFACE(SoundPlugin, SoundPlugin_iid)
