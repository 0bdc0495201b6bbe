// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "drill_window/sound_player.h"
#include "program_error/program_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The player on a machine with no sound output at all: CTest points it at a
// sound server that does not exist and forbids it to start one. The drill
// must go on in silence, while a bad sound file is still an error.
class SoundWithoutServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void goodSoundPlaysNothing_data();
    void goodSoundPlaysNothing();
    void badFileStillRaises_data();
    void badFileStillRaises();
    void missingModuleRaises();
    void unloadablePluginSaysWhy();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void SoundWithoutServerTest::initTestCase()
{
    QVERIFY2(QMediaDevices::audioOutputs().isEmpty(), "this machine has a sound output after all");
    QVERIFY(QMediaDevices::defaultAudioOutput().isNull());
}

void SoundWithoutServerTest::goodSoundPlaysNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << "maru1.wav";
    QTest::newRow("wrong") << "batu1.wav";
}

void SoundWithoutServerTest::goodSoundPlaysNothing()
{
    QFETCH(QString, name);
    SoundPlayer player;
    for (int time = 0; time < 2; ++time) {
        QElapsedTimer clock;
        clock.start();
        player.play(name.toStdString());
        QVERIFY(clock.elapsed() < 200);
        QCOMPARE(player.fileName(), name);
        QVERIFY(!player.isOutputOpen());
        QCOMPARE(player.outputState(), QAudio::StoppedState);
    }
}

void SoundWithoutServerTest::badFileStillRaises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "maru1.wav" << QByteArray()
                             << QStringLiteral("ファイル maru1.wav は開けません");
    QTest::newRow("not a wave file") << "batu1.wav" << QByteArray("ringing noise")
                                     << QStringLiteral("batu1.wav はWAVEファイルではありません");
}

void SoundWithoutServerTest::badFileStillRaises()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    assets_->remove(name);
    if (!bytes.isNull())
        assets_->write(name, bytes);

    SoundPlayer player;
    try {
        player.play(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(player.fileName(), name);
    QVERIFY(!player.isOutputOpen());
}

// Without its sound module the player says so, in words, and nothing crashes;
// the test's own folder and ../lib/soratoko beside it hold no module either.
void SoundWithoutServerTest::missingModuleRaises()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray modules = qgetenv("SORATOKO_MODULE_DIR");
    qputenv("SORATOKO_MODULE_DIR", empty.path().toLocal8Bit());
    SoundPlayer player;
    QString raised;
    try {
        player.play("maru1.wav");
    } catch (const ProgramError &error) {
        raised = QString::fromUtf8(error.what());
    }
    qputenv("SORATOKO_MODULE_DIR", modules);
    QCOMPARE(raised, QStringLiteral("音を鳴らす部品（libsoratoko_sound.so）が見つかりません"));
    QCOMPARE(player.fileName(), QStringLiteral("maru1.wav"));
    QVERIFY(!player.isOutputOpen());
    QCOMPARE(player.outputState(), QAudio::StoppedState);
}

// A plugin file that cannot be loaded (here no library at all): the box
// keeps its words, and the loader's reason is in its detail.
void SoundWithoutServerTest::unloadablePluginSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile broken(folder.filePath(QStringLiteral("libsoratoko_sound.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    const QByteArray plugins = qgetenv("SORATOKO_MODULE_DIR");
    qputenv("SORATOKO_MODULE_DIR", folder.path().toLocal8Bit());
    SoundPlayer player;
    QString raised, detail;
    try {
        player.play("maru1.wav");
    } catch (const ProgramError &error) {
        raised = QString::fromUtf8(error.what());
        detail = QString::fromStdString(error.detail());
    }
    qputenv("SORATOKO_MODULE_DIR", plugins);
    QCOMPARE(raised, QStringLiteral("音を鳴らす部品（libsoratoko_sound.so）が見つかりません"));
    QVERIFY2(detail.contains(broken.fileName()), qPrintable(detail));
}

QTEST_GUILESS_MAIN(SoundWithoutServerTest)
#include "test_sound_without_server.moc"
