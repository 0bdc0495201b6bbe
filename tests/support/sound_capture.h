// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <vector>

// Makes a pipe the default output of the private sound server, so that a
// test hears exactly what was played: 16-bit mono samples at the given rate,
// silence as zeros, in real time. The server's previous default output comes
// back when the capture ends.
class SoundCapture {
public:
    explicit SoundCapture(int sampleRate);
    ~SoundCapture();
    SoundCapture(const SoundCapture &) = delete;
    SoundCapture &operator=(const SoundCapture &) = delete;

    // Empty once the pipe is the output that Qt sees as the default.
    QString problem() const { return problem_; }

    // Drops what has been heard so far.
    void forget();
    // Runs the event loop until a sound has been heard and then the given
    // stretch of silence, or until the time limit; returns all it heard.
    std::vector<qint16> listenForOneSound(int silenceMs, int limitMs);
    // From the first to the last sample that is not silence; 0 for none.
    double soundSeconds(const std::vector<qint16> &samples) const;

private:
    void readWhatArrived(std::vector<qint16> &samples);

    int sampleRate_;
    QTemporaryDir folder_;
    QString previousOutput_;
    QString module_;
    int pipe_ = -1;
    QByteArray pendingBytes_;
    QString problem_;
};
