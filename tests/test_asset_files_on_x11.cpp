// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a child's folder or a broken disk can hold under the name of each of
// the five asset files, in the real window on a virtual X display
// (tests/on_virtual_display.sh), with the answer's Return pressed through the
// X server and the sounds played on the private sound server: each gets its
// box at once, the memory stays bounded, and the quiz goes on. A window that
// does not come back, or memory that runs away, ends the test with the case's
// name (HangGuard). Each case prints how long its box took, or its sound.
#include "bitmap_bytes.h"
#include "core/drill_state.h"
#include "sound_server.h"
#include "special_files.h"
#include "test_main.h"
#include "wave_bytes.h"
#include "window_fixture.h"
#include "x_keys.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// A box must come, and the window be back, well within this: the hang guard.
constexpr std::chrono::seconds kComesBackWithin{10};
// What a case may add to the process's peak resident memory, and what ends
// the run at once, before the machine runs out.
constexpr qint64 kMemoryBound = 64 << 20;
constexpr qint64 kMemoryRunsAway = qint64(1) << 30;

qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

qint64 residentBytes()
{
    return statusField("VmRSS:");
}

qint64 peakResidentBytes()
{
    return statusField("VmHWM:");
}

// The kernel's peak from here on ("5": reset the peak resident size).
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Ends the process, naming the case, when the window does not come back
// within kComesBackWithin, or when the memory grows by kMemoryRunsAway: a
// test waiting on a blocked window would wait for good, and one reading
// /dev/zero would take the machine's memory.
class HangGuard {
public:
    HangGuard() : thread_([this] { watch(); }) {}
    ~HangGuard()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void arm(const QByteArray &what)
    {
        std::lock_guard lock(mutex_);
        what_ = what;
        baseline_ = residentBytes();
        deadline_ = std::chrono::steady_clock::now() + kComesBackWithin;
        armed_ = true;
    }

    void disarm()
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            changed_.wait_for(lock, std::chrono::milliseconds(20));
            if (!armed_)
                continue;
            const char *failure = nullptr;
            if (std::chrono::steady_clock::now() > deadline_)
                failure = "the window did not come back";
            else if (residentBytes() - baseline_ > kMemoryRunsAway)
                failure = "the memory ran away";
            if (failure) {
                std::fprintf(stderr, "FAIL!  : %s: %s within %lld s\n", what_.constData(), failure,
                             static_cast<long long>(kComesBackWithin.count()));
                std::fflush(stderr);
                _exit(1);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray what_;
    qint64 baseline_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool quit_ = false;
    std::thread thread_;
};

// When the answer box took its last Return.
class ReturnWatch : public QObject {
public:
    QElapsedTimer pressed;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            pressed.start();
        return false;
    }
};

// Ten minutes of 44.1 kHz stereo, 106 MB, its samples left empty: silence.
constexpr quint32 kTenMinutes = 600 * 44100 * 4;

QString cannotOpen(const QString &name)
{
    return QStringLiteral("ファイル %1 は開けません.").arg(name);
}

QString tooLargeToShow(const QString &name)
{
    return QStringLiteral("ファイル %1 の絵は大きすぎて表示できません.").arg(name);
}

} // namespace

class AssetFilesOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void eachAssetGetsItsBox_data();
    void eachAssetGetsItsBox();
    void mascotGetsItsBoxAsTheWindowOpens_data();
    void mascotGetsItsBoxAsTheWindowOpens();
    void longSoundsStartAtOnce_data();
    void longSoundsStartAtOnce();

private:
    void addFileKinds(const QString &asset);
    void makeFile(const QString &asset);
    void openWindow();
    void startQuiz();
    bool pressReturnWith(const QString &typed);
    void quizGoesOn();

    WindowFixture fixture_;
    ReturnWatch returnWatch_;
    HangGuard guard_;
    // When the last box came, after its Return.
    qint64 boxAfterMs_ = -1;
};

void AssetFilesOnX11Test::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(soundStreamCount() >= 0, "no private sound server");
}

void AssetFilesOnX11Test::cleanup()
{
    guard_.disarm();
    fixture_.close();
}

// The kinds of file, as the named asset: made, what it starts with (or where
// a link leads), the size it is made to, and the box it gets.
void AssetFilesOnX11Test::addFileKinds(const QString &asset)
{
    const QString wrongOne = asset == QLatin1String("mascot.bmp") ? QStringLiteral("the mascot") : asset;
    QTest::addRow("%s: a named pipe with no writer", qPrintable(wrongOne))
        << asset << "pipe" << QByteArray() << qint64(0) << cannotOpen(asset);
    QTest::addRow("%s: a link to /dev/zero", qPrintable(wrongOne))
        << asset << "link" << QByteArray("/dev/zero") << qint64(0) << cannotOpen(asset);
    QTest::addRow("%s: a link to /dev/urandom", qPrintable(wrongOne))
        << asset << "link" << QByteArray("/dev/urandom") << qint64(0) << cannotOpen(asset);
    QTest::addRow("%s: a folder", qPrintable(wrongOne)) << asset << "folder" << QByteArray() << qint64(0)
                                                         << cannotOpen(asset);
    if (asset.endsWith(QLatin1String(".bmp"))) {
        const QByteArray large = smallBitmap(7100, 7100, 32, 0, {});
        QTest::addRow("%s: a picture of 200 MB", qPrintable(wrongOne))
            << asset << "sized" << large << qint64(large.size()) + qint64(7100) * 7100 * 4 << tooLargeToShow(asset);
        QTest::addRow("%s: a header claiming 60000 by 60000 pixels", qPrintable(wrongOne))
            << asset << "sized" << smallBitmap(60000, 60000, 24, 0, {}) << qint64(62) << tooLargeToShow(asset);
    } else {
        QTest::addRow("%s: larger than a wave file can be", qPrintable(wrongOne))
            << asset << "sized" << waveHead({1, 2, 44100, 16}, 0xFFFFFFF0) << (qint64(1) << 32) + 9
            << asset + QStringLiteral(" は大きすぎて鳴らせません.");
    }
}

void AssetFilesOnX11Test::makeFile(const QString &asset)
{
    QFETCH(QString, made);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    const QString path = fixture_.assets->path(asset);
    fixture_.assets->remove(asset);
    if (made == QLatin1String("pipe"))
        QVERIFY(makeNamedPipe(path));
    else if (made == QLatin1String("link"))
        QVERIFY(makeLink(path, QString::fromLatin1(bytes)));
    else if (made == QLatin1String("folder"))
        fixture_.assets->makeFolder(asset);
    else
        fixture_.assets->writeSized(asset, bytes, size);
}

void AssetFilesOnX11Test::openWindow()
{
    fixture_.form->show();
    // No window manager hands out the focus here; the window takes it.
    fixture_.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture_.form.get()));
    fixture_.form->Edit2->installEventFilter(&returnWatch_);
}

void AssetFilesOnX11Test::startQuiz()
{
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 1);
    QTRY_COMPARE(QApplication::focusWidget(), fixture_.form->Edit2);
}

// The answer typed, then Return from the X server; a key let go before it,
// as the answer box takes an answer only after one.
bool AssetFilesOnX11Test::pressReturnWith(const QString &typed)
{
    fixture_.form->Edit2->setText(typed);
    return pressKeys({QStringLiteral("Return")});
}

// The file back as it was, the question answered right, and the next one there.
void AssetFilesOnX11Test::quizGoesOn()
{
    const int question = drill().QuestionNo;
    fixture_.boxes->clear();
    QVERIFY(pressReturnWith(QString::fromStdString(drill().AnswerText)));
    QVERIFY2(fixture_.boxes->texts().isEmpty(), qPrintable(fixture_.boxes->texts().join('\n')));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(drill().QuestionNo, question + 1);
}

void AssetFilesOnX11Test::eachAssetGetsItsBox_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QString>("made"); // pipe, link, folder, or sized: the bytes, then empty up to the size
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    for (const char *asset : {"mascot.bmp", "maru1.bmp", "batu1.bmp", "maru1.wav", "batu1.wav"})
        addFileKinds(QString::fromLatin1(asset));
}

// The right answer shows maru1 and plays its sound, a wrong one batu1; the
// mascot comes back at the next key after either.
void AssetFilesOnX11Test::eachAssetGetsItsBox()
{
    QFETCH(QString, asset);
    QFETCH(QString, message);
    fixture_.prepare();
    fixture_.boxes->answerWith([this](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxAfterMs_ = returnWatch_.pressed.elapsed();
            box->button(QMessageBox::Ok)->click();
        }
    });
    fixture_.form = std::make_unique<TForm1>();
    openWindow();
    startQuiz();
    const bool right = asset.startsWith(QLatin1String("maru1"));
    const QString wrongAnswer = QString::fromStdString(drill().AnswerText) + "9";
    // A key let go before the Return; after a wrong answer the mascot is
    // what the next key shows.
    QVERIFY(pressKeys({QStringLiteral("End")}));
    if (asset == QLatin1String("mascot.bmp"))
        QVERIFY(pressReturnWith(wrongAnswer));
    makeFile(asset);

    const qint64 before = residentBytes();
    QVERIFY2(resetPeak(), "the kernel keeps the peak memory of the whole run (/proc/self/clear_refs)");
    boxAfterMs_ = -1;
    guard_.arm(QTest::currentDataTag());
    QVERIFY(pressReturnWith(right ? QString::fromStdString(drill().AnswerText) : wrongAnswer));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture_.boxes->texts().isEmpty(), 5000);
    guard_.disarm();
    const qint64 grown = peakResidentBytes() - before;
    QCOMPARE(fixture_.boxes->texts(), QStringList{message});
    qInfo("box %lld ms after the Return; peak memory %+lld MB", boxAfterMs_, grown >> 20);
    QVERIFY2(grown < kMemoryBound, qPrintable(QStringLiteral("the peak grew by %1 MB").arg(grown >> 20)));

    fixture_.assets->restore(asset);
    quizGoesOn();
}

void AssetFilesOnX11Test::mascotGetsItsBoxAsTheWindowOpens_data()
{
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    addFileKinds(QStringLiteral("mascot.bmp"));
}

// The resting picture is loaded as the window is made: its box comes before
// the window, which then opens, and a quiz starts once the mascot is back.
void AssetFilesOnX11Test::mascotGetsItsBoxAsTheWindowOpens()
{
    QFETCH(QString, message);
    fixture_.prepare();
    makeFile(QStringLiteral("mascot.bmp"));
    QElapsedTimer made;
    qint64 boxAfterMs = -1;
    fixture_.boxes->answerWith([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxAfterMs = made.elapsed();
            box->button(QMessageBox::Ok)->click();
        }
    });
    const qint64 before = residentBytes();
    QVERIFY2(resetPeak(), "the kernel keeps the peak memory of the whole run (/proc/self/clear_refs)");
    guard_.arm(QTest::currentDataTag());
    made.start();
    fixture_.form = std::make_unique<TForm1>();
    guard_.disarm();
    const qint64 grown = peakResidentBytes() - before;
    QCOMPARE(fixture_.boxes->texts(), QStringList{message});
    qInfo("box %lld ms after the window began; peak memory %+lld MB", boxAfterMs, grown >> 20);
    QVERIFY2(grown < kMemoryBound, qPrintable(QStringLiteral("the peak grew by %1 MB").arg(grown >> 20)));

    openWindow();
    fixture_.assets->restore(QStringLiteral("mascot.bmp"));
    startQuiz();
    QVERIFY(pressKeys({QStringLiteral("End")}));
    quizGoesOn();
}

void AssetFilesOnX11Test::longSoundsStartAtOnce_data()
{
    QTest::addColumn<QString>("asset");
    QTest::newRow("maru1.wav: ten minutes") << "maru1.wav";
    QTest::newRow("batu1.wav: ten minutes") << "batu1.wav";
}

// Each answer's sound starts with no box and no wait, whatever its length,
// and the window is free again at once.
void AssetFilesOnX11Test::longSoundsStartAtOnce()
{
    QFETCH(QString, asset);
    fixture_.prepare();
    fixture_.form = std::make_unique<TForm1>();
    openWindow();
    startQuiz();
    fixture_.assets->writeSized(asset, waveHead({1, 2, 44100, 16}, kTenMinutes), 44 + kTenMinutes);
    const bool right = asset.startsWith(QLatin1String("maru1"));
    QVERIFY(pressKeys({QStringLiteral("End")}));

    // The window is free once an event posted from the Return's own
    // handling comes round.
    qint64 busyMs = -1;
    struct Freed : QObject {
        qint64 *busy;
        ReturnWatch *watch;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
                QTimer::singleShot(0, this, [this] { *busy = watch->pressed.elapsed(); });
            return false;
        }
    } watchFree;
    watchFree.busy = &busyMs;
    watchFree.watch = &returnWatch_;
    fixture_.form->Edit2->installEventFilter(&watchFree);

    const qint64 before = residentBytes();
    QVERIFY2(resetPeak(), "the kernel keeps the peak memory of the whole run (/proc/self/clear_refs)");
    guard_.arm(QTest::currentDataTag());
    QVERIFY(pressReturnWith(right ? QString::fromStdString(drill().AnswerText)
                                  : QString::fromStdString(drill().AnswerText) + "9"));
    QTRY_VERIFY(busyMs >= 0);
    guard_.disarm();
    const qint64 grown = peakResidentBytes() - before;
    qInfo("the window free %lld ms after the Return; peak memory %+lld MB", busyMs, grown >> 20);
    QVERIFY(fixture_.boxes->texts().isEmpty());
    QCOMPARE(fixture_.form->MediaPlayer1->fileName(), asset);
    QCOMPARE(fixture_.form->MediaPlayer1->outputState(), QAudio::ActiveState);
    QTRY_COMPARE(soundStreamCount(), 1);
    QVERIFY2(grown < kMemoryBound, qPrintable(QStringLiteral("the peak grew by %1 MB").arg(grown >> 20)));
    fixture_.form->Edit2->removeEventFilter(&watchFree);

    if (!right)
        quizGoesOn();
    else
        QCOMPARE(drill().QuestionNo, 2);
}

SORATOKO_TEST_MAIN(AssetFilesOnX11Test)
#include "test_asset_files_on_x11.moc"
