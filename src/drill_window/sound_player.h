// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#ifndef Q_OS_WIN
#include <QAudio>
class QAudioSink;
#endif
class SoundOutput;

// The window's sound player. It keeps the name of the last sound file and at
// most one open output, which stays open after its sound has ended until the
// next sound closes it. Sounds play on in the audio server's time; nothing
// here waits for them.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Closes the open output, which stops its sound at once, opens the wave
    // file afresh and starts playing it, returning without waiting, however
    // long the sound. A file that cannot be played raises a ProgramError and
    // leaves no output open. On Windows the file is decoded by the multimedia
    // service itself, and its failures carry the service's text.
    // A machine with no sound output plays nothing and raises nothing.
    // Without the sound plugin it raises a ProgramError saying so, with the
    // plugin loader's reason as its detail.
    void play(const std::string &fileName);

    // Loads the sound plugin ahead of the first sound, quietly; a missing
    // plugin is told at the first sound.
    void prepare();

    QString fileName() const;
    bool isOutputOpen() const;
#ifndef Q_OS_WIN
    // StoppedState while no output is open.
    QAudio::State outputState() const;
    // The open output, or none; tests watch it to see it closed.
    QAudioSink *output() const;
#endif

private:
    std::string fileName_;
    // Comes from the sound plugin, at the first sound or at prepare().
    std::unique_ptr<SoundOutput> output_;
    // What the plugin loader said when it did not find the plugin.
    std::string notFound_;
};
