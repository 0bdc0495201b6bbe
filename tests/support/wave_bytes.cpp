// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wave_bytes.h"

#include "little_endian.h"

namespace {

QByteArray formatFields(const WaveLayout &layout, quint16 coding)
{
    const quint16 blockAlign = layout.channels * layout.bitsPerSample / 8;
    return little(coding) + little(layout.channels) + little(layout.sampleRate) +
           little<quint32>(layout.sampleRate * blockAlign) + little(blockAlign) +
           little(layout.bitsPerSample);
}

} // namespace

QByteArray waveChunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray chunk = id + little<quint32>(body.size()) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

QByteArray formatChunk(const WaveLayout &layout)
{
    return waveChunk("fmt ", formatFields(layout, layout.coding));
}

QByteArray extensibleFormatChunk(const WaveLayout &layout)
{
    const QByteArray guidTail = QByteArray::fromHex("000010008000" "00aa00389b71");
    const QByteArray extension = little<quint16>(22) + little(layout.bitsPerSample) +
                                 little<quint32>(layout.channels == 2 ? 3 : 4) +
                                 little<quint32>(layout.coding) + guidTail;
    return waveChunk("fmt ", formatFields(layout, 0xFFFE) + extension);
}

QByteArray riffWave(const QByteArray &chunks)
{
    return "RIFF" + little<quint32>(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray waveFile(const WaveLayout &layout, const QByteArray &samples)
{
    return riffWave(formatChunk(layout) + waveChunk("data", samples));
}

QByteArray waveHead(const WaveLayout &layout, quint32 sampleBytes)
{
    const QByteArray format = formatChunk(layout);
    return "RIFF" + little<quint32>(quint32(4 + format.size() + 8) + sampleBytes) + "WAVE" + format + "data" +
           little(sampleBytes);
}
