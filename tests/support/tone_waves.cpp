// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tone_waves.h"

#include "wave_bytes.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <vector>

QList<WaveEncoding> everydayWaveEncodings()
{
    return {
        {QStringLiteral("24-bit PCM"), SF_FORMAT_WAV | SF_FORMAT_PCM_24},
        {QStringLiteral("32-bit float"), SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {QStringLiteral("8-bit"), SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
        {QStringLiteral("IMA ADPCM"), SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM},
        {QStringLiteral("μ-law"), SF_FORMAT_WAV | SF_FORMAT_ULAW},
        {QStringLiteral("48 kHz stereo"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2},
    };
}

QList<WaveEncoding> allWaveEncodings()
{
    return everydayWaveEncodings() + QList<WaveEncoding>{
        {QStringLiteral("16-bit PCM, 11025 Hz"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025},
        {QStringLiteral("32-bit PCM"), SF_FORMAT_WAV | SF_FORMAT_PCM_32},
        {QStringLiteral("64-bit float"), SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
        {QStringLiteral("A-law"), SF_FORMAT_WAV | SF_FORMAT_ALAW},
        {QStringLiteral("MS ADPCM"), SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM},
        {QStringLiteral("IMA ADPCM stereo"), SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 44100, 2},
        {QStringLiteral("GSM 6.10"), SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000},
        {QStringLiteral("G.721 ADPCM"), SF_FORMAT_WAV | SF_FORMAT_G721_32, 8000},
        {QStringLiteral("extensible, 24-bit stereo"), SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 96000, 2},
        {QStringLiteral("extensible, float"), SF_FORMAT_WAVEX | SF_FORMAT_FLOAT},
        {QStringLiteral("RF64"), SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
        {QStringLiteral("big-endian (RIFX)"), SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG},
        {QStringLiteral("MPEG layer III"), SF_FORMAT_WAV | SF_FORMAT_MPEG_LAYER_III},
    };
}

QList<WaveEncoding> otherSoundFileKinds()
{
    return {
        {QStringLiteral("AIFF"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
        {QStringLiteral("Sun AU"), SF_FORMAT_AU | SF_FORMAT_ULAW},
        {QStringLiteral("FLAC"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {QStringLiteral("Sony Wave64"), SF_FORMAT_W64 | SF_FORMAT_PCM_16},
    };
}

namespace {

// libsndfile does not put MPEG into a wave; Windows' MP3 codec does, with a
// format chunk of its own (MPEGLAYER3WAVEFORMAT) and the frame count in a
// fact chunk. The MP3 itself comes from libsndfile.
QByteArray mpegWave(const WaveEncoding &encoding, double seconds)
{
    const QByteArray mp3 = toneFile({encoding.name, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, encoding.sampleRate,
                                     encoding.channels}, seconds);
    if (mp3.isEmpty())
        return {};
    const auto frames = quint32(std::lround(seconds * encoding.sampleRate));
    const auto bytesPerSecond = quint32(double(mp3.size()) / seconds);
    QByteArray format;
    QDataStream stream(&format, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0x55) << quint16(encoding.channels) << quint32(encoding.sampleRate) << bytesPerSecond
           << quint16(1) << quint16(0) << quint16(12) // block alignment, bits, size of what follows
           << quint16(1) << quint32(2) << quint16(bytesPerSecond * 1152 / quint32(encoding.sampleRate))
           << quint16(1) << quint16(1393); // MPEG, no padding, frame size, frames a block, codec delay
    QByteArray count;
    QDataStream countStream(&count, QIODevice::WriteOnly);
    countStream.setByteOrder(QDataStream::LittleEndian);
    countStream << frames;
    return riffWave(waveChunk("fmt ", format) + waveChunk("fact", count) + waveChunk("data", mp3));
}

} // namespace

QByteArray toneFile(const WaveEncoding &encoding, double seconds)
{
    if (encoding.format == (SF_FORMAT_WAV | SF_FORMAT_MPEG_LAYER_III))
        return mpegWave(encoding, seconds);
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("tone")));
    SF_INFO info{};
    info.samplerate = encoding.sampleRate;
    info.channels = encoding.channels;
    info.format = encoding.format;
    SNDFILE *file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        return {};
    const sf_count_t frames = std::lround(seconds * encoding.sampleRate);
    std::vector<double> samples;
    for (sf_count_t i = 0; i < frames; ++i) {
        const double value = kToneLevel * std::sin(2 * std::numbers::pi * 440.0 * double(i) / encoding.sampleRate);
        samples.insert(samples.end(), std::size_t(encoding.channels), value);
    }
    const bool written = sf_writef_double(file, samples.data(), frames) == frames;
    sf_close(file);
    QFile result(QString::fromLocal8Bit(path));
    return written && result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}
