// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"
#include "sound_capture.h"
#include "sound_server.h"
#include "test_main.h"
#include "tone_waves.h"
#include "wave_bytes.h"
#include "window_fixture.h"

#include <QAudioSink>
#include <QFile>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Checks the pictures, texts and sounds that answer the child on the real window, both with the
// asset files in place and with one missing, replaced or broken. A typical test starts a quiz,
// answers by keyboard, and compares the picture on show with one read from the scratch folder. The
// failure tests pin down how far the window had got when a file could not be loaded: steps before
// that point have taken effect, later ones such as counting the answer have not. Expected messages
// are compared and then cleared before the next step.
QImage picture(const QString &path)
{
    return QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Pictures (and sounds) that answer the child, on the real window.
class FeedbackTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rightAnswerShowsItsPictureUntilTheNextKey_data();
    void rightAnswerShowsItsPictureUntilTheNextKey();
    void wrongAnswerTwiceReloadsTheMascotFirst();
    void revealBringsTheMascotBackButNotAtTheLastQuestion();
    void endOfQuizLeavesTheRightPictureAndARedPrompt();
    void replacedFileIsUsedFromItsNextShowing();
    void answersPlayTheirSounds();
    void aNewSoundStopsThePreviousOne();
    void rightSoundPlaysWholeInEverydayEncodings_data();
    void rightSoundPlaysWholeInEverydayEncodings();

    void missingRightPicture();
    void missingWrongPicture();
    void missingMascotAtTheNextKey();
    void missingMascotAtAReveal();
    void missingMascotAtTheQuizStart();
    void unplayableRightSound_data();
    void unplayableRightSound();
    void unplayableWrongSound_data();
    void unplayableWrongSound();
    void brokenSoundsLeaveTheQuizGoing();

private:
    void start();
    void answerRight();
    void answerWrong();
    // Brought to RGB32 like the files in picture(), because two QImages of different formats
    // compare unequal even when their pixels match.
    QImage shown() const { return fixture_.form->Image1->picture().convertToFormat(QImage::Format_RGB32); }
    // Reads the scratch file at each call, so once a test has put another picture under this name,
    // that one is returned.
    QImage asset(const char *name) const { return picture(fixture_.assets->path(name)); }

    WindowFixture fixture_;
};

void FeedbackTest::init()
{
    QVERIFY(fixture_.open());
}

void FeedbackTest::cleanup()
{
    fixture_.close();
}

void FeedbackTest::start()
{
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 1);
}

// The text goes in without key events. End then supplies the release that arms the check and, if
// the mascot is gone, its press brings it back; Enter does the checking. A test that counts boxes
// has to reckon with two key presses.
void FeedbackTest::answerRight()
{
    fixture_.form->Edit2->setText(QString::fromStdString(drill().AnswerText));
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_End);
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Return);
}

// The added 9 changes the value of the answer: 120 becomes 1209, 1.5 becomes 1.59, and 0 becomes
// 09, which is 9.
void FeedbackTest::answerWrong()
{
    fixture_.form->Edit2->setText(QString::fromStdString(drill().AnswerText) + "9");
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_End);
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Return);
}

void FeedbackTest::rightAnswerShowsItsPictureUntilTheNextKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("digit") << int(Qt::Key_5);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
}

void FeedbackTest::rightAnswerShowsItsPictureUntilTheNextKey()
{
    QFETCH(int, key);
    start();
    QCOMPARE(shown(), asset("mascot.bmp"));
    answerRight();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(shown(), asset("maru1.bmp"));
    QVERIFY(!drill().MascotShown);
    QCOMPARE(drill().QuestionNo, 2); // the next question beside the right picture

    // Only the press is sent at first, to show that the mascot returns when the key goes down and
    // not when it is let go.
    QTest::keyPress(fixture_.form->Edit2, Qt::Key(key));
    QCOMPARE(shown(), asset("mascot.bmp"));
    QVERIFY(drill().MascotShown);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QTest::keyRelease(fixture_.form->Edit2, Qt::Key(key));
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

void FeedbackTest::wrongAnswerTwiceReloadsTheMascotFirst()
{
    start();
    answerWrong();
    QCOMPARE(shown(), asset("batu1.bmp"));
    // Replace the mascot so that its load can be told apart: Enter loads it,
    // then the check replaces it at once with the wrong picture.
    fixture_.assets->remove("mascot.bmp");
    // QFile::copy() does not overwrite an existing file, which is why the old mascot is removed
    // first.
    QVERIFY(QFile::copy(fixture_.assets->path("maru1.bmp"), fixture_.assets->path("mascot.bmp")));
    // Enter alone is enough here, without End before it: the release of the previous Enter has
    // already armed the check.
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Return);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(shown(), asset("batu1.bmp"));
    QVERIFY(!drill().MascotShown);
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

// With a total of 2, the reveal at question 1 brings back the mascot but keeps the verdict text.
// At question 2 the same click ends the quiz, and the wrong picture stays.
void FeedbackTest::revealBringsTheMascotBackButNotAtTheLastQuestion()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 2;
    start();
    answerWrong();
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(shown(), asset("mascot.bmp"));
    QVERIFY(drill().MascotShown);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
    fixture_.form->Edit2->setFocus();
    answerWrong();
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton); // the last question: the quiz ends
    QCOMPARE(shown(), asset("batu1.bmp"));
    QVERIFY(!drill().MascotShown);
}

void FeedbackTest::endOfQuizLeavesTheRightPictureAndARedPrompt()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 1;
    start();
    answerRight();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。100点です。"));
    QCOMPARE(shown(), asset("maru1.bmp"));
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Backspace);
    QCOMPARE(shown(), asset("mascot.bmp"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), QColor(255, 0, 0));
}

// The picture is read from its file at each showing and not kept from the first one, so the second
// right answer shows the pixels of batu1.bmp, now stored as maru1.bmp.
void FeedbackTest::replacedFileIsUsedFromItsNextShowing()
{
    start();
    answerRight();
    QCOMPARE(shown(), asset("maru1.bmp"));
    fixture_.assets->remove("maru1.bmp");
    QVERIFY(QFile::copy(fixture_.assets->path("batu1.bmp"), fixture_.assets->path("maru1.bmp")));
    answerRight();
    QCOMPARE(shown(), asset("batu1.bmp"));
}

// The verdict is written before the picture is loaded, and counting comes after it. Each attempt
// therefore gives one message and the right verdict, but leaves question, count and rate alone.
// The second attempt shows that the failure has not changed what happens next time.
void FeedbackTest::missingRightPicture()
{
    start();
    answerWrong();
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Backspace); // the mascot is back
    const QImage before = shown();
    fixture_.assets->remove("maru1.bmp");
    for (int attempt = 0; attempt < 2; ++attempt) {
        answerRight();
        QCOMPARE(fixture_.boxes->texts(), QStringList{"ファイル maru1.bmp は開けません."});
        fixture_.boxes->clear();
        QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
        QCOMPARE(shown(), before);
        QVERIFY(drill().MascotShown);
        QCOMPARE(drill().QuestionNo, 1);
        QCOMPARE(drill().CorrectCount, 0);
        QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
    }
    // Only the show-answer button moves the quiz on.
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
}

// The load fails before the first try is marked as spent, which is why the right answer that
// follows is still counted.
void FeedbackTest::missingWrongPicture()
{
    start();
    const QImage before = shown();
    fixture_.assets->remove("batu1.bmp");
    answerWrong();
    QCOMPARE(fixture_.boxes->texts(), QStringList{"ファイル batu1.bmp は開けません."});
    fixture_.boxes->clear();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(shown(), before);
    QVERIFY(drill().FirstTry);
    QVERIFY(drill().MascotShown);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
    answerRight(); // still the first try: it counts
    QCOMPARE(drill().CorrectCount, 1);
}

// While the mascot is off show, a key press first tries to load it and stops at the failure,
// before the prompt or the check. MascotShown stays false, so the next press tries again: two
// boxes for each answerRight(), and the marker text in Edit6 is untouched.
void FeedbackTest::missingMascotAtTheNextKey()
{
    start();
    answerWrong();
    fixture_.assets->remove("mascot.bmp");
    for (int attempt = 0; attempt < 3; ++attempt) {
        fixture_.form->Edit6->setText(QStringLiteral("unchanged"));
        answerRight(); // two keys go down: End and Enter
        QCOMPARE(fixture_.boxes->texts(), QStringList(2, "ファイル mascot.bmp は開けません."));
        fixture_.boxes->clear();
        QVERIFY(!drill().MascotShown);
        QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("unchanged"));
        QCOMPARE(shown(), asset("batu1.bmp"));
        QCOMPARE(drill().QuestionNo, 1); // the check never runs
    }
}

// The answer, the new caption and the lost first try are set before the mascot is loaded. The
// failed load costs only the picture, and the next click still moves on to question 2.
void FeedbackTest::missingMascotAtAReveal()
{
    start();
    answerWrong();
    fixture_.assets->remove("mascot.bmp");
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.boxes->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    fixture_.boxes->clear();
    QCOMPARE(fixture_.form->Edit8->text(), QString::fromStdString(drill().AnswerText));
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("次をやる"));
    QVERIFY(drill().AnswerShown);
    QVERIFY(!drill().FirstTry);
    QVERIFY(!drill().MascotShown);
    QCOMPARE(shown(), asset("batu1.bmp"));
    fixture_.form->Edit4->setText(QStringLiteral("kept"));
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
}

void FeedbackTest::missingMascotAtTheQuizStart()
{
    fixture_.assets->remove("mascot.bmp");
    // Clicked directly, because start() insists on question 1, which is not reached when the
    // mascot fails to load.
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(fixture_.boxes->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    fixture_.boxes->clear();
    QCOMPARE(drill().QuestionNo, 0);
    QVERIFY(drill().MascotShown); // as the window's creation left it
    QCOMPARE(fixture_.form->Edit1->text(), QString());
}

void FeedbackTest::answersPlayTheirSounds()
{
    TForm1 &form = *fixture_.form;
    start();
    QVERIFY(!form.MediaPlayer1->isOutputOpen());
    answerRight();
    QCOMPARE(form.MediaPlayer1->fileName(), QStringLiteral("maru1.wav"));
    QCOMPARE(form.MediaPlayer1->outputState(), QAudio::ActiveState);
    // Polled, because the sound server may show the stream a little later than the player reports
    // its output as active.
    QTRY_COMPARE(soundStreamCount(), 1);
    QTest::keyClick(form.Edit2, Qt::Key_Backspace);
    answerWrong();
    QCOMPARE(form.MediaPlayer1->fileName(), QStringLiteral("batu1.wav"));
    QCOMPARE(form.MediaPlayer1->outputState(), QAudio::ActiveState);
    // The output stays open after the sound has ended, until the next sound.
    QTRY_COMPARE_WITH_TIMEOUT(form.MediaPlayer1->outputState(), QAudio::IdleState, 3000);
    QVERIFY(form.MediaPlayer1->isOutputOpen());
}

void FeedbackTest::aNewSoundStopsThePreviousOne()
{
    TForm1 &form = *fixture_.form;
    start();
    answerWrong();
    // A QPointer turns null when its object is deleted, so it tells an output that was thrown away
    // from one merely stopped.
    QPointer<QAudioSink> first = form.MediaPlayer1->output();
    QVERIFY(first);
    QCOMPARE(first->state(), QAudio::ActiveState);
    QTest::keyClick(form.Edit2, Qt::Key_Return); // the same wrong answer again, at once
    QVERIFY(first.isNull());
    QCOMPARE(form.MediaPlayer1->outputState(), QAudio::ActiveState);
    QTRY_COMPARE(soundStreamCount(), 1);
}

// The school's own chime in place of maru1.wav, saved the way sound editors
// and Windows save it, is heard from start to end at its own loudness.
void FeedbackTest::rightSoundPlaysWholeInEverydayEncodings_data()
{
    QTest::addColumn<WaveEncoding>("encoding");
    for (const WaveEncoding &encoding : everydayWaveEncodings())
        QTest::newRow(qPrintable(encoding.name)) << encoding;
}

void FeedbackTest::rightSoundPlaysWholeInEverydayEncodings()
{
    QFETCH(WaveEncoding, encoding);
    constexpr double kSeconds = 0.4;
    const QByteArray chime = toneFile(encoding, kSeconds);
    QVERIFY2(!chime.isEmpty(), "libsndfile did not write the file");
    fixture_.assets->write("maru1.wav", chime);
    // Set up before the answer is given, so that the beginning of the sound can be heard too.
    SoundCapture capture(22050);
    QVERIFY2(capture.problem().isEmpty(), qPrintable(capture.problem()));
    start();

    capture.forget();
    answerRight();
    const std::vector<qint16> heard = capture.listenForOneSound(300, 10000);
    QVERIFY(fixture_.boxes->seen().isEmpty());
    QCOMPARE(drill().CorrectCount, 1);
    QCOMPARE(drill().QuestionNo, 2);

    const double heardSeconds = capture.soundSeconds(heard);
    // A tenth either way is allowed, 0.36 to 0.44 s. A sound cut off half way (0.2 s) or played at
    // half speed (0.8 s) falls outside.
    QVERIFY2(std::abs(heardSeconds - kSeconds) <= 0.1 * kSeconds,
             qPrintable(QStringLiteral("heard %1 s of a %2 s sound").arg(heardSeconds).arg(kSeconds)));
    // Worked out in int, because the magnitude of the lowest sample, -32768, is one more than a
    // qint16 can hold.
    int peak = 0;
    for (const qint16 sample : heard)
        peak = std::max(peak, std::abs(int(sample)));
    // The peak has to lie within a fifth of the level written. A level of 16384, for instance,
    // admits peaks from 13109 to 19659.
    const int level = qRound(kToneLevel * 32768);
    QVERIFY2(std::abs(peak - level) < level / 5,
             qPrintable(QStringLiteral("heard a peak of %1, not about %2").arg(peak).arg(level)));
}

// A sound that cannot be played: the right picture is on show, nothing counts.
void FeedbackTest::unplayableRightSound_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイル maru1.wav は開けません.");
    QTest::newRow("not a wave file") << QByteArray("just some text") << QStringLiteral("maru1.wav はWAVEファイルではありません.");
    // Thirty bytes end before the RIFF header (12 bytes) and a format chunk (at least 8 + 16) can
    // be complete.
    QTest::newRow("cut short") << toneFile(everydayWaveEncodings().front(), 0.4).left(30)
                               << QStringLiteral("maru1.wav は途中で切れています.");
    // The file is built in the usual way with only an unusual coding number, so it is refused for
    // its coding and not for its structure.
    QTest::newRow("an encoding not known") << waveFile({0x1234, 1, 22050, 16}, QByteArray(64, '\1'))
                                           << QStringLiteral("maru1.wav の形式（符号化方式）には対応していません.");
}

// The sound is started after the verdict and the picture but before the bookkeeping. Its failure
// leaves MascotShown true and nothing counted, and since the state says that the mascot is on
// show, the next key reloads neither the mascot nor the prompt.
void FeedbackTest::unplayableRightSound()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    start();
    fixture_.assets->remove("maru1.wav");
    if (!contents.isNull())
        fixture_.assets->write("maru1.wav", contents);
    answerRight();
    QCOMPARE(fixture_.boxes->texts(), QStringList{message});
    fixture_.boxes->clear();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(shown(), asset("maru1.bmp"));
    QVERIFY(drill().MascotShown); // so the next key leaves the right picture on show
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(drill().CorrectCount, 0);
    QVERIFY(!fixture_.form->MediaPlayer1->isOutputOpen());
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Backspace);
    QCOMPARE(shown(), asset("maru1.bmp"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
}

void FeedbackTest::unplayableWrongSound_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイル batu1.wav は開けません.");
    // An empty array that is not null, so a file of no bytes is written; a null one would leave
    // the file missing.
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("batu1.wav は空です.");
}

// The wrong picture is already on show when the sound fails, but FirstTry and MascotShown have not
// been changed yet, so the question still has its first try.
void FeedbackTest::unplayableWrongSound()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    start();
    fixture_.assets->remove("batu1.wav");
    if (!contents.isNull())
        fixture_.assets->write("batu1.wav", contents);
    answerWrong();
    QCOMPARE(fixture_.boxes->texts(), QStringList{message});
    fixture_.boxes->clear();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(shown(), asset("batu1.bmp"));
    QVERIFY(drill().FirstTry);
    QVERIFY(drill().MascotShown);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
}

// A wave whose tags claim more than the file holds once kept the window busy
// for good (found by the fuzzer). As both sounds, every answer tells that the
// file is broken, and the show-answer button moves the quiz on.
void FeedbackTest::brokenSoundsLeaveTheQuizGoing()
{
    QFile found(QStringLiteral(SORATOKO_FUZZ_CORPUS "/sound_decoder/tags-claiming-more-than-the-file"));
    QVERIFY(found.open(QIODevice::ReadOnly));
    const QByteArray broken = found.readAll();
    fixture_.assets->write("maru1.wav", broken);
    fixture_.assets->write("batu1.wav", broken);
    start();
    for (int question = 1; question <= 2; ++question) {
        QCOMPARE(drill().QuestionNo, question);
        fixture_.form->Edit2->setFocus();
        answerWrong();
        QCOMPARE(fixture_.boxes->texts(), QStringList{QStringLiteral("batu1.wav は壊れています.")});
        fixture_.boxes->clear();
        QCOMPARE(shown(), asset("batu1.bmp"));
        // The failed wrong sound left the question where it was, so the right answer goes to the
        // same question. It stops at its own sound and does not move the quiz on either.
        answerRight();
        QCOMPARE(fixture_.boxes->texts(), QStringList{QStringLiteral("maru1.wav は壊れています.")});
        fixture_.boxes->clear();
        QCOMPARE(shown(), asset("maru1.bmp"));
        QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton); // see the answer
        QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton); // next question
    }
    // The two clicks at the end of each round have advanced the number, once per round: 1 to 2,
    // then 2 to 3.
    QCOMPARE(drill().QuestionNo, 3);
    QVERIFY(fixture_.boxes->texts().isEmpty());
}

SORATOKO_TEST_MAIN(FeedbackTest)
#include "test_feedback.moc"
