// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "program_error.h"
#include "wav_reader.h"
#include "wave_bytes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

namespace {

QByteArray assetBytes(const QString &name)
{
    QFile file(QStringLiteral(SORATOKO_ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray samplesOf(const WavSound &sound)
{
    return QByteArray(sound.samples.data(), qsizetype(sound.samples.size()));
}

} // namespace

class WavReaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void readsTheProgramsSounds_data();
    void readsTheProgramsSounds();
    void readsEveryPlayableLayout_data();
    void readsEveryPlayableLayout();
    void refusesWhatCannotBePlayed_data();
    void refusesWhatCannotBePlayed();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void WavReaderTest::readsTheProgramsSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << "maru1.wav";
    QTest::newRow("wrong") << "batu1.wav";
}

void WavReaderTest::readsTheProgramsSounds()
{
    QFETCH(QString, name);
    const WavSound sound = readWavFile(name.toStdString());
    QCOMPARE(sound.sampleRate, 22050);
    QCOMPARE(sound.channels, 1);
    QCOMPARE(sound.bitsPerSample, 16);
    // 0.4 s of samples, exactly the bytes after the 44-byte header.
    QCOMPARE(qsizetype(sound.samples.size()), qsizetype(8820 * 2));
    QCOMPARE(samplesOf(sound), assetBytes(name).mid(44));
}

void WavReaderTest::readsEveryPlayableLayout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitsPerSample");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray eightBit("\x80\x81\x7f\x00\xff", 5);
    const QByteArray stereo = QByteArray::fromHex("0100feff" "ff7f0080");
    const WaveLayout mono8{1, 1, 8000, 8};
    const WaveLayout stereo16{1, 2, 44100, 16};
    QTest::newRow("8-bit mono, odd length") << waveFile(mono8, eightBit) << 8000 << 1 << 8 << eightBit;
    QTest::newRow("16-bit stereo") << waveFile(stereo16, stereo) << 44100 << 2 << 16 << stereo;
    QTest::newRow("long format chunk naming PCM")
        << riffWave(extensibleFormatChunk({1, 2, 48000, 16}) + waveChunk("data", stereo))
        << 48000 << 2 << 16 << stereo;
    QTest::newRow("odd-sized chunks passed over")
        << riffWave(waveChunk("LIST", "INFOx") + formatChunk(stereo16) + waveChunk("fact", "abc") +
                    waveChunk("data", stereo))
        << 44100 << 2 << 16 << stereo;
    QTest::newRow("samples before the format")
        << riffWave(waveChunk("data", stereo) + formatChunk(stereo16)) << 44100 << 2 << 16 << stereo;
    QTest::newRow("half a frame at the end dropped")
        << waveFile(stereo16, stereo + "\x01\x02") << 44100 << 2 << 16 << stereo;
    QTest::newRow("cut short after the samples")
        << waveFile(stereo16, stereo) + "LIS" << 44100 << 2 << 16 << stereo;
}

void WavReaderTest::readsEveryPlayableLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, bitsPerSample);
    QFETCH(QByteArray, samples);
    assets_->write("sound.wav", bytes);

    const WavSound sound = readWavFile("sound.wav");
    QCOMPARE(sound.sampleRate, sampleRate);
    QCOMPARE(sound.channels, channels);
    QCOMPARE(sound.bitsPerSample, bitsPerSample);
    QCOMPARE(samplesOf(sound), samples);
}

void WavReaderTest::refusesWhatCannotBePlayed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");

    const QByteArray right = assetBytes("maru1.wav");
    QVERIFY(right.size() > 1000);
    const QByteArray someSamples(64, '\x10');
    auto unsupported = [](const QString &name, const QString &what) {
        return name + QStringLiteral(" の形式（") + what + QStringLiteral("）には対応していません");
    };

    QTest::newRow("missing") << "nothing.wav" << QByteArray()
                             << QStringLiteral("ファイル nothing.wav は開けません");
    QTest::newRow("a folder") << "folder.wav" << QByteArray()
                              << QStringLiteral("ファイル folder.wav は開けません");
    QTest::newRow("empty file") << "empty.wav" << QByteArray("") << QStringLiteral("empty.wav は空です");
    QTest::newRow("text") << "text.wav" << QByteArray("just some words")
                          << QStringLiteral("text.wav はWAVEファイルではありません");
    QTest::newRow("a picture") << "picture.wav" << assetBytes("maru1.bmp")
                               << QStringLiteral("picture.wav はWAVEファイルではありません");
    QTest::newRow("RIFF but not WAVE") << "video.wav" << QByteArray("RIFF\x04\0\0\0AVI ", 12)
                                       << QStringLiteral("video.wav はWAVEファイルではありません");
    QTest::newRow("RIFF only") << "riff.wav" << QByteArray("RIFF\x04\0\0\0", 8)
                               << QStringLiteral("riff.wav は途中で切れています");
    QTest::newRow("header cut in the format") << "head.wav" << right.left(30)
                                              << QStringLiteral("head.wav は途中で切れています");
    QTest::newRow("no samples chunk") << "nodata.wav" << riffWave(formatChunk({}))
                                      << QStringLiteral("nodata.wav は途中で切れています");
    QTest::newRow("samples shorter than declared") << "short.wav" << right.left(right.size() - 100)
                                                   << QStringLiteral("short.wav は途中で切れています");
    QTest::newRow("format chunk too small")
        << "small.wav" << riffWave(waveChunk("fmt ", formatChunk({}).mid(8, 14)) + waveChunk("data", someSamples))
        << QStringLiteral("small.wav は途中で切れています");
    QTest::newRow("no samples") << "silent.wav" << waveFile({}, {}) << QStringLiteral("silent.wav は空です");
    QTest::newRow("24-bit") << "deep.wav" << waveFile({1, 1, 22050, 24}, someSamples)
                            << unsupported("deep.wav", "24ビット");
    QTest::newRow("floating point") << "float.wav" << waveFile({3, 1, 22050, 32}, someSamples)
                                    << unsupported("float.wav", "浮動小数点");
    QTest::newRow("long format naming floating point")
        << "float2.wav" << riffWave(extensibleFormatChunk({3, 2, 48000, 32}) + waveChunk("data", someSamples))
        << unsupported("float2.wav", "浮動小数点");
    QTest::newRow("four channels") << "quad.wav" << waveFile({1, 4, 22050, 16}, someSamples)
                                   << unsupported("quad.wav", "4チャンネル");
    QTest::newRow("compressed") << "adpcm.wav" << waveFile({2, 1, 22050, 4}, someSamples)
                                << unsupported("adpcm.wav", "符号化方式 2");
    QTest::newRow("no sample rate") << "still.wav" << waveFile({1, 1, 0, 16}, someSamples)
                                    << unsupported("still.wav", "0Hz");
}

void WavReaderTest::refusesWhatCannotBePlayed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    if (name == QLatin1String("folder.wav"))
        QVERIFY(QDir(assets_->path({})).mkdir(name));
    else if (!bytes.isNull())
        assets_->write(name, bytes);

    try {
        readWavFile(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QTEST_GUILESS_MAIN(WavReaderTest)
#include "test_wav_reader.moc"
