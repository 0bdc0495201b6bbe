// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Wave files in the encodings that sound editors and Windows save, written by
// libsndfile itself, so that a test hears each the way a teacher's file
// would be: a steady 440 Hz tone at half of full scale.
struct WaveEncoding {
    QString name;
    int format = 0; // libsndfile's SF_FORMAT_* container and encoding
    int sampleRate = 22050;
    int channels = 1;
};

inline constexpr double kToneLevel = 0.5;

// The six a teacher's file most often comes in.
QList<WaveEncoding> everydayWaveEncodings();
// Those and every other encoding libsndfile writes into a WAVE file.
QList<WaveEncoding> allWaveEncodings();
// Also other kinds of sound file that libsndfile reads, none a wave.
QList<WaveEncoding> otherSoundFileKinds();

// The file's bytes; empty if libsndfile refused to write it.
QByteArray toneFile(const WaveEncoding &encoding, double seconds);
