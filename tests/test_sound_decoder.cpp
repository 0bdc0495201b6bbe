// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "program_error/program_error.h"
#include "sound_decoding/largest_wave_file.h"
#include "sound_decoding/sound_decoder.h"
#include "sound_decoding/sound_stream.h"
#include "special_files.h"
#include "tone_waves.h"
#include "wave_bytes.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sndfile.h>

namespace {

QByteArray assetBytes(const QString &name)
{
    QFile file(QStringLiteral(SORATOKO_ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fuzzerFinding(const char *name)
{
    QFile file(QStringLiteral(SORATOKO_FUZZ_CORPUS "/sound_decoder/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not found");
}

QList<int> samplesOf(const DecodedSound &sound)
{
    return QList<int>(sound.samples.begin(), sound.samples.end());
}

// 16-bit little-endian samples as they lie in a file.
QList<int> samplesIn(const QByteArray &bytes)
{
    QList<int> samples;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        samples << qFromLittleEndian<qint16>(bytes.constData() + i);
    return samples;
}

bool isLossless(const WaveEncoding &encoding)
{
    switch (encoding.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return true;
    default:
        return false;
    }
}

int peakOf(const DecodedSound &sound)
{
    int peak = 0;
    for (const std::int16_t sample : sound.samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

} // namespace

class SoundDecoderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void decodesTheProgramsSounds_data();
    void decodesTheProgramsSounds();
    void decodesEveryWaveEncoding_data();
    void decodesEveryWaveEncoding();
    void decodesOddLayouts_data();
    void decodesOddLayouts();
    void refusesWhatCannotBePlayed_data();
    void refusesWhatCannotBePlayed();
    void refusesWhatCannotBeReadToItsEnd_data();
    void refusesWhatCannotBeReadToItsEnd();
    void streamsWhatItDecodesWhole_data();
    void streamsWhatItDecodesWhole();
    void opensTheLargestWaveFileAtOnce();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void SoundDecoderTest::decodesTheProgramsSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << "maru1.wav";
    QTest::newRow("wrong") << "batu1.wav";
}

void SoundDecoderTest::decodesTheProgramsSounds()
{
    QFETCH(QString, name);
    const DecodedSound sound = decodeSoundFile(name.toStdString());
    QCOMPARE(sound.sampleRate, 22050);
    QCOMPARE(sound.channels, 1);
    // 0.4 s of 16-bit samples, exactly as they lie after the 44-byte header.
    QCOMPARE(sound.frames(), std::size_t(8820));
    QCOMPARE(samplesOf(sound), samplesIn(assetBytes(name).mid(44)));
}

void SoundDecoderTest::decodesEveryWaveEncoding_data()
{
    QTest::addColumn<WaveEncoding>("encoding");
    for (const WaveEncoding &encoding : allWaveEncodings())
        QTest::newRow(qPrintable(encoding.name)) << encoding;
}

// Whatever the encoding, the tone comes out as long and as loud as it went
// in; the lossy encodings only roughly as loud.
void SoundDecoderTest::decodesEveryWaveEncoding()
{
    QFETCH(WaveEncoding, encoding);
    constexpr double kSeconds = 0.3;
    const QByteArray bytes = toneFile(encoding, kSeconds);
    QVERIFY2(!bytes.isEmpty(), "libsndfile did not write the file");
    assets_->write("maru1.wav", bytes);

    const DecodedSound sound = decodeSoundFile("maru1.wav");
    QCOMPARE(sound.sampleRate, encoding.sampleRate);
    QCOMPARE(sound.channels, encoding.channels);
    // ADPCM and GSM fill their last block with silence.
    const double seconds = double(sound.frames()) / sound.sampleRate;
    QVERIFY2(seconds >= kSeconds && seconds < kSeconds + 0.05, qPrintable(QString::number(seconds)));
    const int level = qRound(kToneLevel * 32768);
    QVERIFY2(std::abs(peakOf(sound) - level) < level / (isLossless(encoding) ? 100 : 6),
             qPrintable(QStringLiteral("peak %1, not about %2").arg(peakOf(sound)).arg(level)));
}

void SoundDecoderTest::decodesOddLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("samples");

    const QByteArray eightBit("\x80\x81\x7f\x00\xff", 5);
    const QList<int> eightBitSamples{0, 256, -256, -32768, 32512};
    const QByteArray stereo = QByteArray::fromHex("0100feff" "ff7f0080");
    const QList<int> stereoSamples = samplesIn(stereo);
    const WaveLayout mono8{1, 1, 8000, 8};
    const WaveLayout stereo16{1, 2, 44100, 16};
    const QByteArray right = assetBytes("maru1.wav");
    QTest::newRow("8-bit mono, odd length") << waveFile(mono8, eightBit) << 8000 << 1 << eightBitSamples;
    QTest::newRow("16-bit stereo") << waveFile(stereo16, stereo) << 44100 << 2 << stereoSamples;
    QTest::newRow("long format chunk naming PCM")
        << riffWave(extensibleFormatChunk({1, 2, 48000, 16}) + waveChunk("data", stereo))
        << 48000 << 2 << stereoSamples;
    QTest::newRow("odd-sized chunks passed over")
        << riffWave(waveChunk("LIST", "INFO" + waveChunk("INAM", "chime")) + formatChunk(stereo16) +
                    waveChunk("junk", "abc") +
                    waveChunk("data", stereo))
        << 44100 << 2 << stereoSamples;
    QTest::newRow("half a frame at the end dropped")
        << waveFile(stereo16, stereo + "\x01\x02") << 44100 << 2 << stereoSamples;
    QTest::newRow("cut short after the samples")
        << waveFile(stereo16, stereo) + "LIS" << 44100 << 2 << stereoSamples;
    // libsndfile would spin for minutes over it; the samples before it play.
    QTest::newRow("list of tags cut short after the samples")
        << waveFile(stereo16, stereo) + "LIST" + QByteArray::fromHex("ffffff7f") + "INFOISFT"
        << 44100 << 2 << stereoSamples;
    QTest::newRow("samples before the format")
        << riffWave(waveChunk("data", stereo) + formatChunk(stereo16)) << 44100 << 2 << stereoSamples;
    // As every player does, what there is of the samples plays.
    QTest::newRow("samples shorter than declared")
        << right.left(right.size() - 100) << 22050 << 1 << samplesIn(right.mid(44, right.size() - 144));
}

void SoundDecoderTest::decodesOddLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QList<int>, samples);
    assets_->write("sound.wav", bytes);

    DecodedSound sound;
    try {
        sound = decodeSoundFile("sound.wav");
    } catch (const ProgramError &error) {
        QFAIL(error.what());
    }
    QCOMPARE(sound.sampleRate, sampleRate);
    QCOMPARE(sound.channels, channels);
    QCOMPARE(samplesOf(sound), samples);
}

void SoundDecoderTest::refusesWhatCannotBePlayed_data()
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
    QTest::newRow("no samples") << "silent.wav" << waveFile({}, {}) << QStringLiteral("silent.wav は空です");
    QTest::newRow("header only") << "header.wav" << right.left(44) << QStringLiteral("header.wav は空です");

    QTest::newRow("text") << "text.wav" << QByteArray("just some words")
                          << QStringLiteral("text.wav はWAVEファイルではありません");
    QTest::newRow("a picture") << "picture.wav" << assetBytes("maru1.bmp")
                               << QStringLiteral("picture.wav はWAVEファイルではありません");
    QTest::newRow("RIFF but not WAVE") << "video.wav" << QByteArray("RIFF\x04\0\0\0AVI ", 12)
                                       << QStringLiteral("video.wav はWAVEファイルではありません");
    QTest::newRow("RIFF only") << "riff.wav" << QByteArray("RIFF\x04\0\0\0", 8)
                               << QStringLiteral("riff.wav はWAVEファイルではありません");
    for (const WaveEncoding &kind : otherSoundFileKinds()) {
        const QString name = kind.name + QStringLiteral(".wav");
        QTest::newRow(qPrintable(kind.name)) << name << toneFile(kind, 0.1)
                                             << name + QStringLiteral(" はWAVEファイルではありません");
    }

    QTest::newRow("WAVE only") << "wave.wav" << QByteArray("RIFF\x04\0\0\0WAVE", 12)
                               << QStringLiteral("wave.wav は途中で切れています");
    QTest::newRow("header cut in the format") << "head.wav" << right.left(30)
                                              << QStringLiteral("head.wav は途中で切れています");
    QTest::newRow("header cut before the samples") << "head.wav" << right.left(40)
                                                   << QStringLiteral("head.wav は途中で切れています");
    QTest::newRow("list of tags cut short before the format")
        << "tags.wav" << riffWave("LIST" + QByteArray::fromHex("4cffffff") + "INFOISFT" + QByteArray(64, '\xff'))
        << QStringLiteral("tags.wav は途中で切れています");
    // Found by the fuzzer: tags whose sizes are made up, then a chunk whose
    // name and size are bytes of those tags. libsndfile hung on it for good.
    QTest::newRow("tags claiming more than the file, then no chunk")
        << "tags.wav" << fuzzerFinding("tags-claiming-more-than-the-file") << QStringLiteral("tags.wav は壊れています");
    QTest::newRow("no samples chunk") << "nodata.wav" << riffWave(formatChunk({}))
                                      << QStringLiteral("nodata.wav は途中で切れています");
    const QByteArray adpcm = toneFile({QString(), SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM}, 0.1);
    QTest::newRow("ADPCM header cut in its table") << "adpcm.wav" << adpcm.left(50)
                                                   << QStringLiteral("adpcm.wav は途中で切れています");
    QTest::newRow("format chunk too small")
        << "small.wav" << riffWave(waveChunk("fmt ", formatChunk({}).mid(8, 14)) + waveChunk("data", someSamples))
        << QStringLiteral("small.wav は壊れています");

    QTest::newRow("unknown coding") << "coded.wav" << waveFile({0x1234, 1, 22050, 16}, someSamples)
                                    << unsupported("coded.wav", "符号化方式");
    QTest::newRow("ADPCM of 8 bits") << "adpcm.wav" << waveFile({2, 1, 22050, 8}, someSamples)
                                     << unsupported("adpcm.wav", "符号化方式");
    QTest::newRow("no channels") << "none.wav" << waveFile({1, 0, 22050, 16}, someSamples)
                                 << unsupported("none.wav", "符号化方式");
    QTest::newRow("four channels") << "quad.wav" << waveFile({1, 4, 22050, 16}, someSamples)
                                   << unsupported("quad.wav", "4チャンネル");
    QTest::newRow("no sample rate") << "still.wav" << waveFile({1, 1, 0, 16}, someSamples)
                                    << unsupported("still.wav", "符号化方式");
    QTest::newRow("rate beyond any output") << "fast.wav" << waveFile({1, 1, 1000000, 16}, someSamples)
                                            << unsupported("fast.wav", "1000000Hz");
}

void SoundDecoderTest::refusesWhatCannotBePlayed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    if (name == QLatin1String("folder.wav"))
        QVERIFY(QDir(assets_->path({})).mkdir(name));
    else if (!bytes.isNull())
        assets_->write(name, bytes);

    try {
        decodeSoundFile(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void SoundDecoderTest::refusesWhatCannotBeReadToItsEnd_data()
{
    QTest::addColumn<QString>("made"); // pipe, link, or sized: the bytes, then empty up to the size
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    const QString cannotOpen = QStringLiteral("ファイル maru1.wav は開けません");
    // The open waited for a writer, for good.
    QTest::newRow("a named pipe with no writer") << "pipe" << QByteArray() << qint64(0) << cannotOpen;
    QTest::newRow("a link to /dev/zero") << "link" << QByteArray("/dev/zero") << qint64(0) << cannotOpen;
    QTest::newRow("a link to /dev/urandom") << "link" << QByteArray("/dev/urandom") << qint64(0) << cannotOpen;
    // Read whole into memory, 4 GB of it.
    QTest::newRow("a file larger than a wave file can be")
        << "sized" << waveHead({1, 2, 44100, 16}, 0xFFFFFFF0) << qint64(kLargestWaveFile + 1)
        << QStringLiteral("maru1.wav は大きすぎて鳴らせません");
}

void SoundDecoderTest::refusesWhatCannotBeReadToItsEnd()
{
    QFETCH(QString, made);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    assets_->remove("maru1.wav");
    if (made == QLatin1String("pipe"))
        QVERIFY(makeNamedPipe(assets_->path("maru1.wav")));
    if (made == QLatin1String("link"))
        QVERIFY(makeLink(assets_->path("maru1.wav"), QString::fromLatin1(bytes)));
    if (made == QLatin1String("sized"))
        assets_->writeSized("maru1.wav", bytes, size);

    try {
        SoundStream stream("maru1.wav");
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void SoundDecoderTest::streamsWhatItDecodesWhole_data()
{
    QTest::addColumn<WaveEncoding>("encoding");
    QTest::addColumn<int>("frames"); // asked for at each read
    for (const WaveEncoding &encoding : allWaveEncodings()) {
        QTest::addRow("%s, a frame at a time", qPrintable(encoding.name)) << encoding << 1;
        QTest::addRow("%s, 1001 frames at a time", qPrintable(encoding.name)) << encoding << 1001;
    }
}

// Read in steps that end anywhere within the decoder's blocks, in whole
// frames, a sound is the same as decoded whole.
void SoundDecoderTest::streamsWhatItDecodesWhole()
{
    QFETCH(WaveEncoding, encoding);
    QFETCH(int, frames);
    assets_->write("maru1.wav", toneFile(encoding, 0.3));
    const DecodedSound whole = decodeSoundFile("maru1.wav");

    SoundStream stream("maru1.wav");
    QCOMPARE(stream.sampleRate(), whole.sampleRate);
    QCOMPARE(stream.channels(), whole.channels);
    std::vector<std::int16_t> streamed, step(std::size_t(frames * whole.channels) + 1);
    while (const std::size_t got = stream.read(step.data(), step.size())) {
        QCOMPARE(got % std::size_t(whole.channels), std::size_t(0));
        streamed.insert(streamed.end(), step.begin(), step.begin() + std::ptrdiff_t(got));
        // At its end only once every sample has been read.
        if (stream.atEnd())
            QCOMPARE(streamed.size(), whole.samples.size());
    }
    QVERIFY(stream.atEnd());
    QCOMPARE(stream.read(step.data(), step.size()), std::size_t(0));
    QVERIFY(streamed == whole.samples);
}

// Of the largest wave file there can be, only the head is read: its samples,
// empty, come at once, as many as it promises.
void SoundDecoderTest::opensTheLargestWaveFileAtOnce()
{
    const QByteArray head = waveHead({1, 2, 44100, 16}, quint32(kLargestWaveFile - 44));
    QCOMPARE(head.size(), 44);
    assets_->writeSized("maru1.wav", head, qint64(kLargestWaveFile));
    SoundStream stream("maru1.wav");
    QCOMPARE(stream.sampleRate(), 44100);
    QCOMPARE(stream.channels(), 2);
    QVERIFY(stream.promisedSamples() > std::uint64_t(2000000000));
    std::vector<std::int16_t> samples(4096, 1);
    QCOMPARE(stream.read(samples.data(), samples.size()), samples.size());
    QVERIFY(std::all_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample == 0; }));
}

QTEST_GUILESS_MAIN(SoundDecoderTest)
#include "test_sound_decoder.moc"
