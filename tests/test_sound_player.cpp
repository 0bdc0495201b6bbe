// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "program_error/program_error.h"
#include "sound_capture.h"
#include "drill_window/sound_player.h"
#include "sound_server.h"
#include "wave_bytes.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>

// The player against the private sound server that CTest starts
// (tests/services): what the server is given, and what comes out of it.

namespace {

constexpr qint64 kDoesNotBlockMs = 200;

// A steady tone of 8-bit stereo, louder on the left, at a rate other than
// the program's own, so that the server has to convert it to reach the
// capture's 16-bit mono.
QByteArray eightBitStereoTone(int sampleRate, double seconds)
{
    QByteArray samples;
    const int frames = int(sampleRate * seconds);
    for (int i = 0; i < frames; ++i) {
        const double wave = std::cos(2 * std::numbers::pi * 440.0 * i / sampleRate);
        samples += char(quint8(128 + std::lround(90 * wave)));
        samples += char(quint8(128 + std::lround(45 * wave)));
    }
    return samples;
}

// Plays, and says how long the call took.
qint64 timedPlay(SoundPlayer &player, const QString &name)
{
    QElapsedTimer clock;
    clock.start();
    player.play(name.toStdString());
    return clock.elapsed();
}

// Ten minutes of 44.1 kHz stereo, 106 MB, its samples left empty: silence.
void writeTenMinuteSound(const AssetFolder &assets, const QString &name)
{
    constexpr quint32 kSampleBytes = 600 * 44100 * 4;
    assets.writeSized(name, waveHead({1, 2, 44100, 16}, kSampleBytes), 44 + kSampleBytes);
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { assets_.reset(); }
    void playStartsAtOnce_data();
    void playStartsAtOnce();
    void secondSoundStopsTheFirst();
    void soundPlaysWhole_data();
    void soundPlaysWhole();
    void badFileRaisesAndLeavesNoOutput_data();
    void badFileRaisesAndLeavesNoOutput();
    void longSoundStartsAtOnce();
    void fileCutShortWhilePlayingEndsItsSound();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void SoundPlayerTest::init()
{
    assets_ = std::make_unique<AssetFolder>();
    // The players of earlier cases have closed their outputs.
    QTRY_COMPARE(soundStreamCount(), 0);
}

void SoundPlayerTest::playStartsAtOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << "maru1.wav";
    QTest::newRow("wrong") << "batu1.wav";
}

void SoundPlayerTest::playStartsAtOnce()
{
    QFETCH(QString, name);
    SoundPlayer player;
    QVERIFY(!player.isOutputOpen());

    QVERIFY(timedPlay(player, name) < kDoesNotBlockMs);
    QCOMPARE(player.fileName(), name);
    QVERIFY(player.isOutputOpen());
    QCOMPARE(player.outputState(), QAudio::ActiveState);
    QCOMPARE(soundStreamCount(), 1);
}

void SoundPlayerTest::secondSoundStopsTheFirst()
{
    SoundPlayer player;
    player.play("maru1.wav");
    const QPointer<QAudioSink> first = player.output();
    QVERIFY(first);

    QVERIFY(timedPlay(player, "batu1.wav") < kDoesNotBlockMs);
    QVERIFY(!first);
    QVERIFY(player.output());
    QCOMPARE(player.outputState(), QAudio::ActiveState);
    QCOMPARE(player.fileName(), QStringLiteral("batu1.wav"));
    // The server lets go of the first sound too, though it had not ended.
    QTRY_COMPARE(soundStreamCount(), 1);
}

void SoundPlayerTest::soundPlaysWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: the program's own file
    QTest::addColumn<double>("seconds");
    QTest::newRow("right") << "maru1.wav" << QByteArray() << 0.4;
    QTest::newRow("wrong") << "batu1.wav" << QByteArray() << 0.4;
    QTest::newRow("8-bit stereo, 11025 Hz")
        << "tone.wav" << waveFile({1, 2, 11025, 8}, eightBitStereoTone(11025, 0.3)) << 0.3;
}

void SoundPlayerTest::soundPlaysWhole()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(double, seconds);
    if (!bytes.isNull())
        assets_->write(name, bytes);
    SoundCapture capture(22050);
    QVERIFY2(capture.problem().isEmpty(), qPrintable(capture.problem()));
    SoundPlayer player;

    capture.forget();
    QVERIFY(timedPlay(player, name) < kDoesNotBlockMs);
    const std::vector<qint16> heard = capture.listenForOneSound(300, 10000);

    const double heardSeconds = capture.soundSeconds(heard);
    QVERIFY2(std::abs(heardSeconds - seconds) <= 0.1 * seconds,
             qPrintable(QStringLiteral("heard %1 s of a %2 s sound").arg(heardSeconds).arg(seconds)));
    // The output stays open after its sound has ended, until the next one.
    QVERIFY(player.isOutputOpen());
    QCOMPARE(soundStreamCount(), 1);
}

void SoundPlayerTest::badFileRaisesAndLeavesNoOutput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "maru1.wav" << QByteArray()
                             << QStringLiteral("ファイル maru1.wav は開けません");
    QTest::newRow("not a wave file") << "batu1.wav" << QByteArray("ringing noise")
                                     << QStringLiteral("batu1.wav はWAVEファイルではありません");
    QTest::newRow("unknown coding") << "batu1.wav" << waveFile({0x1234, 1, 22050, 16}, QByteArray(64, '\1'))
                                    << QStringLiteral("batu1.wav の形式（符号化方式）には対応していません");
}

void SoundPlayerTest::badFileRaisesAndLeavesNoOutput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    SoundPlayer player;
    player.play("maru1.wav");
    QVERIFY(player.isOutputOpen());
    assets_->remove(name);
    if (!bytes.isNull())
        assets_->write(name, bytes);

    try {
        player.play(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(player.fileName(), name);
    QVERIFY(!player.isOutputOpen());
    QCOMPARE(player.outputState(), QAudio::StoppedState);
    // The sound that was playing has stopped as well.
    QTRY_COMPARE(soundStreamCount(), 0);
}

// Decoded as it plays: the call returns as at once as for a short sound.
void SoundPlayerTest::longSoundStartsAtOnce()
{
    writeTenMinuteSound(*assets_, "maru1.wav");
    SoundPlayer player;
    QVERIFY(timedPlay(player, "maru1.wav") < kDoesNotBlockMs);
    QCOMPARE(player.outputState(), QAudio::ActiveState);
    QCOMPARE(soundStreamCount(), 1);
    // The next sound cuts it off as any other.
    QVERIFY(timedPlay(player, "batu1.wav") < kDoesNotBlockMs);
    QTRY_COMPARE(soundStreamCount(), 1);
}

// Rewritten while it plays, the file holds no more samples: its sound ends
// there, as a sound that has played out.
void SoundPlayerTest::fileCutShortWhilePlayingEndsItsSound()
{
    writeTenMinuteSound(*assets_, "maru1.wav");
    SoundPlayer player;
    player.play("maru1.wav");
    QCOMPARE(player.outputState(), QAudio::ActiveState);
    QFile file(assets_->path("maru1.wav"));
    QVERIFY(file.resize(44 + 4 * 44100));
    QTRY_COMPARE_WITH_TIMEOUT(player.outputState(), QAudio::IdleState, 15000);
    QCOMPARE(player.output()->error(), QAudio::NoError);
    QVERIFY(player.isOutputOpen());
}

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "test_sound_player.moc"
