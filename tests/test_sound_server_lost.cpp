// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "drill_window/sound_player.h"
#include "program_error/program_error.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTest>
#include <memory>

// The player when its sound server goes away while the program runs, and
// comes back: this test starts and stops a private server of its own, at the
// place PULSE_SERVER names.
namespace {

QString serverFolder()
{
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    return QFileInfo(server.mid(server.indexOf(QLatin1Char(':')) + 1)).path();
}

bool runService(const char *script)
{
    return QProcess::execute(QStringLiteral(SORATOKO_SOUND_SERVICES "/") + QLatin1String(script),
                             {serverFolder()}) == 0;
}

} // namespace

class SoundServerLostTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(runService("sound_server_start.sh")); }
    void cleanupTestCase() { runService("sound_server_stop.sh"); }
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void silentWhileTheServerIsGone();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void SoundServerLostTest::silentWhileTheServerIsGone()
{
    SoundPlayer player;
    player.play("maru1.wav");
    QVERIFY(player.isOutputOpen());
    QCOMPARE(player.outputState(), QAudio::ActiveState);

    QVERIFY(runService("sound_server_stop.sh"));
    // Qt still lists the output it knew, but an output on it fails at once.
    QVERIFY(!QMediaDevices::defaultAudioOutput().isNull());
    QElapsedTimer clock;
    clock.start();
    player.play("batu1.wav");
    QVERIFY(clock.elapsed() < 200);
    QVERIFY(!player.isOutputOpen());
    QCOMPARE(player.fileName(), QStringLiteral("batu1.wav"));
    assets_->remove("batu1.wav");
    QVERIFY_THROWS_EXCEPTION(ProgramError, player.play("batu1.wav"));

    // Qt tries the server again every few seconds; the first sound after it
    // is back plays.
    QVERIFY(runService("sound_server_start.sh"));
    QTRY_VERIFY_WITH_TIMEOUT((player.play("maru1.wav"), player.isOutputOpen()), 20000);
    QCOMPARE(player.outputState(), QAudio::ActiveState);
}

QTEST_GUILESS_MAIN(SoundServerLostTest)
#include "test_sound_server_lost.moc"
