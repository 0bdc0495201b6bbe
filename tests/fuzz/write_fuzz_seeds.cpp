// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the starting inputs of the sound and picture fuzzers: the program's
// own files and the tests' fixtures, so that the fuzzers begin from every
// encoding and layout the tests know.
//   write_fuzz_seeds SOUND_FOLDER PICTURE_FOLDER
#include "bitmap_bytes.h"
#include "tone_waves.h"
#include "wave_bytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

bool save(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray asset(const QString &name)
{
    QFile file(QStringLiteral(SORATOKO_ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray savedAs(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// libsndfile stamps a float wave's PEAK chunk with the time it was written;
// the seeds, and so the fuzzers' runs, must be the same every time.
QByteArray withoutTimeOfWriting(QByteArray wave)
{
    const qsizetype peak = wave.indexOf("PEAK");
    if (peak >= 0 && peak + 16 <= wave.size())
        wave.replace(peak + 12, 4, QByteArray(4, '\0'));
    return wave;
}

bool writeSounds(const QString &folder)
{
    bool all = save(folder, "maru1.wav", asset("maru1.wav")) && save(folder, "batu1.wav", asset("batu1.wav"));
    int number = 0;
    for (const WaveEncoding &encoding : allWaveEncodings() + otherSoundFileKinds())
        all = save(folder, QStringLiteral("tone-%1").arg(++number), withoutTimeOfWriting(toneFile(encoding, 0.02))) && all;
    const QByteArray stereo = QByteArray::fromHex("0100feff" "ff7f0080");
    all = save(folder, "eight-bit-odd", waveFile({1, 1, 8000, 8}, QByteArray("\x80\x81\x7f\x00\xff", 5))) && all;
    all = save(folder, "extensible", riffWave(extensibleFormatChunk({1, 2, 48000, 16}) + waveChunk("data", stereo))) && all;
    all = save(folder, "chunks", riffWave(waveChunk("LIST", "INFO" + waveChunk("INAM", "chime")) +
                                          formatChunk({1, 2, 44100, 16}) + waveChunk("junk", "abc") +
                                          waveChunk("data", stereo))) && all;
    return all;
}

bool writePictures(const QString &folder)
{
    bool all = true;
    for (const QString name : {"mascot.bmp", "maru1.bmp", "batu1.bmp", "icons/soratoko.bmp", "icons/printer.bmp"})
        all = save(folder, QString(name).replace('/', '-'), asset(name)) && all;
    const QImage mascot = QImage::fromData(asset("mascot.bmp"), "BMP");
    all = save(folder, "mono", savedAs(mascot.convertToFormat(QImage::Format_Mono))) && all;
    all = save(folder, "indexed", savedAs(mascot.convertToFormat(QImage::Format_Indexed8))) && all;
    all = save(folder, "argb", savedAs(mascot.convertToFormat(QImage::Format_ARGB32))) && all;
    // 4 by 2 pixels: two runs of two, then a literal run, then the end.
    all = save(folder, "rle8", smallBitmap(4, 2, 8, 1, QByteArray::fromHex("02000201" "0000" "0004" "00010100" "0000" "0001"))) && all;
    all = save(folder, "rle4", smallBitmap(4, 2, 4, 2, QByteArray::fromHex("0401" "0000" "0410" "0001"))) && all;
    all = save(folder, "top-down", smallBitmap(4, -2, 1, 0, QByteArray::fromHex("a0000000" "50000000"))) && all;
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_fuzz_seeds SOUND_FOLDER PICTURE_FOLDER\n");
        return 2;
    }
    const QString sounds = QString::fromLocal8Bit(argv[1]), pictures = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(sounds) || !QDir().mkpath(pictures) || !writeSounds(sounds) || !writePictures(pictures)) {
        std::fprintf(stderr, "write_fuzz_seeds: a seed could not be written\n");
        return 1;
    }
    return 0;
}
