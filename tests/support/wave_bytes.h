// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Wave files built byte by byte, for sounds of every layout, sound or broken.
struct WaveLayout {
    quint16 coding = 1; // 1 PCM, 3 floating point, 2 ADPCM ...
    quint16 channels = 1;
    quint32 sampleRate = 22050;
    quint16 bitsPerSample = 16;
};

// A chunk with its header; a body of odd length gets its padding byte.
QByteArray waveChunk(const QByteArray &id, const QByteArray &body);
QByteArray formatChunk(const WaveLayout &layout);
// The long form, which names the coding in a sub-format GUID.
QByteArray extensibleFormatChunk(const WaveLayout &layout);
// "RIFF", the size of what follows, "WAVE", then the chunks as given.
QByteArray riffWave(const QByteArray &chunks);
// A plain file: format chunk, then the samples.
QByteArray waveFile(const WaveLayout &layout, const QByteArray &samples);
// The head of a plain file whose samples, sampleBytes of them, follow it: for
// long sounds, whose samples are left for the file system to fill with zeros.
QByteArray waveHead(const WaveLayout &layout, quint32 sampleBytes);
