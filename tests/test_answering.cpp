// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"
#include "scripted_random.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QInputDialog>
#include <QKeyEvent>
#include <memory>

namespace {

// Plays quizzes through the window's own widgets and compares what they show with the shared state
// behind drill(). start() puts question 1 on show, and the answering helpers read the expected
// answer from that state, so a test can play without knowing what was drawn. Where the question
// matters, a ScriptedRandom must be given its draws before the step that draws them. A test that
// sets the count does so through drill() or through a handler that answers the count box. Enter
// counts only after a key release has been seen, which shapes how the tests send their keys.
const QColor kRed(255, 0, 0);
const QColor kTeal(0, 128, 128);

} // namespace

// A child playing a quiz on the real window with real key events.
class AnsweringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test takes a slot ending in _data as the source of rows for the slot of the same name
    // without it, and does not run it as a test.
    void typedTextsAgainstTheExpectedAnswer_data();
    void typedTextsAgainstTheExpectedAnswer();
    void heldEnterChecksOnce();
    void enterBeforeAnyReleaseChecksNothing();
    void enterWithModifiersAndKeypadChecks_data();
    void enterWithModifiersAndKeypadChecks();
    void tabNeverReachesTheAnswerBox();
    void wrongAnswerKeepsTheTextAndCountsAgainst();
    void rateOfTwoOutOfThree();
    void tenQuestionQuizWithEightRightEndsAtEighty();
    void revealThenNextQuestion();
    void typingTheRevealedAnswerDoesNotCount();
    void revealOnTheLastQuestionEndsTheQuiz();
    void carryingOnAfterTheEnd();
    void loweringTheCountEndsTheQuizEarly();
    void enterBeforeTheFirstQuestionDoesNotDivideByZero();
    void revealBeforeTheFirstQuestionDoesNotDivideByZero();
    void numberBeyondADoubleIsWrong();
    void countOption_data();
    void countOption();
    void countOptionOffPutsBackAHundred();
    void countBoxAskedAgainOffersAfresh();
    void wholeNumbersOptionTakesEffectWithTheNextQuestion();
    void optionsFollowAScreenReader();

private:
    // These are not slots, so Qt Test does not run them as tests.
    void start(int kind = 0);
    void type(const QString &text);
    void pressEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void answer(const QString &text);
    void answerRight();
    void answerWrong();
    QString rightAnswer() const;

    // One test object serves the whole run, so init() and cleanup() have to renew what the fixture
    // holds between tests.
    WindowFixture fixture_;
};

// Runs before each test and each data row; when the window fails to open, Qt Test skips the test's
// body.
void AnsweringTest::init()
{
    QVERIFY(fixture_.open());
}

// The window goes first, so that a box opened during its destruction would still be noticed. A
// recorded box fails the test with its text as the message; a test that expects one has to clear
// the record itself, as countOption() does.
void AnsweringTest::cleanup()
{
    fixture_.form.reset();
    QVERIFY2(fixture_.boxes->seen().isEmpty(), qPrintable(fixture_.boxes->texts().join('\n')));
    fixture_.close();
}

// Clicking a radio button that is already checked changes nothing, so the kind already selected is
// started with Button1 and another kind by choosing it. Both ways must end at question 1 with the
// focus in the answer box.
void AnsweringTest::start(int kind)
{
    if (kind != fixture_.form->selectedKind())
        fixture_.form->RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(kind))->click();
    else
        QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->focusWidget(), fixture_.form->Edit2);
}

void AnsweringTest::type(const QString &text)
{
    QTest::keyClicks(fixture_.form->Edit2, text);
}

// keyClick() sends a press and its release, so the next Enter is free to be checked again.
void AnsweringTest::pressEnter(Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Return, modifiers);
}

// Typing at least one character also sends the key release without which the first Enter after
// start() would check nothing.
void AnsweringTest::answer(const QString &text)
{
    fixture_.form->Edit2->clear();
    type(text);
    pressEnter();
}

// The blanks around the text are cut off so that answerWrong() can put a digit directly behind the
// number. Read it before answering: a right answer brings the next question and its own answer.
QString AnsweringTest::rightAnswer() const
{
    return QString::fromStdString(drill().AnswerText).trimmed();
}

void AnsweringTest::answerRight()
{
    answer(rightAnswer());
}

// A further digit changes the value of a whole number and of a decimal alike: 120 becomes 1201,
// 0.35 becomes 0.351, and 0 becomes 01, which is 1.
void AnsweringTest::answerWrong()
{
    answer(rightAnswer() + QStringLiteral("1"));
}

// draw and direction are the two random numbers behind the question. Kind 0 counts from 1, so draw
// 119 asks about 120, while kind 10 counts from 0, so draw 35 asks about 35.
void AnsweringTest::typedTextsAgainstTheExpectedAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // kind 0 drawn 120 in direction 1 asks 12 cm in mm; 15 mm in cm is 1.5;
    // kind 10 drawn 35 in direction 0 asks 35 % as the decimal 0.35.
    auto row = [](const char *name, int kind, int draw, int direction, const QString &typed, bool right) {
        QTest::newRow(name) << kind << draw << direction << typed << right;
    };
    row("120", 0, 119, 1, "120", true);
    row("120 after blanks", 0, 119, 1, "   120", true);
    row("120 then a blank", 0, 119, 1, "120 ", true);
    row("120mm", 0, 119, 1, "120mm", true);
    row("12", 0, 119, 1, "12", false);
    row("1.5", 0, 14, 0, "1.5", true);
    // What follows the number matters once there is a decimal point: "120mm" above still passes,
    // but "1.5cm" is read as 15. The blank after 0.35 further down has the same effect.
    row("1.5cm reads 15", 0, 14, 0, "1.5cm", false);
    row("1,5 reads 1", 0, 14, 0, "1,5", false);
    row("0.350", 10, 35, 0, "0.350", true);
    row(".35", 10, 35, 0, ".35", true);
    row("+0.35", 10, 35, 0, "+0.35", true);
    row("35e-2", 10, 35, 0, "35e-2", true);
    row("0.35 then a blank reads 35", 10, 35, 0, "0.35 ", false);
    // This text and 0.35 round to the same double, while 0.3500000000000001 rounds to a
    // neighbouring one. The pair pins an exact comparison of doubles, with no tolerance.
    row("0.34999999999999998", 10, 35, 0, "0.34999999999999998", true);
    row("0.3500000000000001", 10, 35, 0, "0.3500000000000001", false);
    row("empty is 0", 10, 0, 0, "", true);
    // Draw 99 asks about 99 %, so the expected answer is not 0 and an empty box, read as 0, is
    // wrong.
    row("empty is not 1", 10, 100 - 1, 0, "", false);
    // The expected answer here is 0, so the row passes because the full-width digits are not read
    // as 12.
    row("full-width digits read 0", 10, 0, 1, "１２", true);
}

void AnsweringTest::typedTextsAgainstTheExpectedAnswer()
{
    QFETCH(int, kind);
    QFETCH(int, draw);
    QFETCH(int, direction);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    ScriptedRandom random;
    // The question takes the number first and the direction second, and start() draws at once, so
    // both have to be waiting by then.
    random.push(draw);
    random.push(direction);
    start(kind);

    // setText() sends no key events, so blanks and full-width digits arrive exactly as the row has
    // them. For the same reason it cannot open the gate, which the Shift below does.
    fixture_.form->Edit2->setText(typed);
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Shift); // a key released opens the gate
    fixture_.form->Edit2->setText(typed);
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), right ? QStringLiteral("せいかいです！！") : QStringLiteral("ちがうよ！"));
    // A right answer moves on to question 2 with one counted; a wrong one leaves question and
    // count as they were.
    QCOMPARE(drill().QuestionNo, right ? 2 : 1);
    QCOMPARE(drill().CorrectCount, right ? 1 : 0);
}

// Uses a wrong answer because it leaves the question and the text in place, so a second check
// would write the same verdict again. Clearing Edit6 before each press shows whether that press
// was checked.
void AnsweringTest::heldEnterChecksOnce()
{
    start();
    answerWrong();
    const QString wrong = QStringLiteral("ちがうよ！");
    QCOMPARE(fixture_.form->Edit6->text(), wrong);

    // Sent as a bare press, since keyClick() would add the release that this test must hold back.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    fixture_.form->Edit6->clear();
    QApplication::sendEvent(fixture_.form->Edit2, &press);
    QCOMPARE(fixture_.form->Edit6->text(), wrong);
    // Held down: X11 repeats the key as press and release pairs marked auto-repeat.
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(fixture_.form->Edit2, &release);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        fixture_.form->Edit6->clear();
        QApplication::sendEvent(fixture_.form->Edit2, &again);
        // Asks just that the verdict does not come back; what else the field may show is left
        // open.
        QVERIFY(fixture_.form->Edit6->text() != wrong);
    }
    // The releases marked auto-repeat have not opened the gate. The unmarked one below does, and
    // the next Enter is checked.
    QVERIFY(!drill().KeyReleased);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(fixture_.form->Edit2, &release);
    fixture_.form->Edit6->clear();
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), wrong);
}

// start() has used the mouse alone and setText() sends no keys, so no key has been released when
// the first Enter arrives. That press leaves question and prompt alone although the text is right;
// its own release then lets the second Enter through.
void AnsweringTest::enterBeforeAnyReleaseChecksNothing()
{
    start();
    fixture_.form->Edit2->setText(rightAnswer());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(fixture_.form->Edit2, &press);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(fixture_.form->Edit2, &release);
    pressEnter();
    QCOMPARE(drill().QuestionNo, 2);
}

void AnsweringTest::enterWithModifiersAndKeypadChecks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so a handler that
    // knows one of them would miss the other.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void AnsweringTest::enterWithModifiersAndKeypadChecks()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    start();
    type(rightAnswer());
    // Sent directly because pressEnter() is fixed to Key_Return.
    QTest::keyClick(fixture_.form->Edit2, Qt::Key(key), modifiers);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(drill().QuestionNo, 2);
}

// Tab moves the focus on to Edit7 without being handled as typing in the answer box.
void AnsweringTest::tabNeverReachesTheAnswerBox()
{
    start();
    answerWrong();
    QVERIFY(!drill().MascotShown);
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Tab);
    QVERIFY(!drill().MascotShown);
    // A character typed in the box replaces the verdict with the prompt, as the ten-question test
    // shows; the verdict still standing means Tab was not taken for one.
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Edit7);
}

// A question answered wrong first can still be passed but no longer counts. Here the first
// question ends with 0 counted, and the second, right at once, makes the rate 1 of 2, or 50.
void AnsweringTest::wrongAnswerKeepsTheTextAndCountsAgainst()
{
    start();
    answerWrong();
    const QString typed = fixture_.form->Edit2->text();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QVERIFY(!drill().FirstTry);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
    // Enter again without a change: the same verdict, the same question.
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(fixture_.form->Edit2->text(), typed);
    QCOMPARE(drill().QuestionNo, 1);
    answerRight();
    QCOMPARE(drill().CorrectCount, 0);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
    answerRight();
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("50"));
}

// The second question is missed once and the other two are right at once. 2 of 3 is 66.6 percent,
// and the rate drops the fraction instead of rounding to 67.
void AnsweringTest::rateOfTwoOutOfThree()
{
    start();
    answerRight();
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("100"));
    answerWrong();
    answerRight();
    answerRight();
    QCOMPARE(drill().QuestionNo, 4);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("66"));
}

void AnsweringTest::tenQuestionQuizWithEightRightEndsAtEighty()
{
    // Setting both fields directly gives a short quiz without going through the count box; start()
    // leaves them as they are.
    drill().CustomTotal = true;
    drill().QuestionTotal = 10;
    start();
    for (int question = 1; question <= 10; ++question) {
        // Two questions are missed at the first try and then answered right, so the quiz still
        // moves on, with 8 of 10 counted.
        if (question == 4 || question == 7)
            answerWrong();
        answerRight();
    }
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。80点です。"));
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kRed);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("77")); // 7 of 9, shown before the last answer
    QCOMPARE(fixture_.form->Edit3->text(), QStringLiteral("10"));
    // Ending the quiz already puts the question number and the count back, before a new start.
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(drill().CorrectCount, 0);
    // The red stays until the next quiz start.
    type(QStringLiteral("1"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kRed);
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kTeal);
}

// One button has two turns: the first click shows the answer and gives the question up, the second
// moves on. Two right answers and the revealed third give 2 of 3, shown as 66.
void AnsweringTest::revealThenNextQuestion()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 10;
    start();
    answerRight();
    answerRight();
    QCOMPARE(drill().QuestionNo, 3);
    // Taken untrimmed, unlike rightAnswer(), because Edit8 shows the text with whatever blanks it
    // has.
    const QString answer = QString::fromStdString(drill().AnswerText);
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.form->Edit8->text(), answer);
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("次をやる"));
    QVERIFY(drill().AnswerShown);
    QVERIFY(!drill().FirstTry);
    QVERIFY(drill().MascotShown);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("66"));
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.form->Edit8->text(), QString());
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("せいかいを見る"));
    QCOMPARE(drill().QuestionNo, 4);
    // The new question can count again, although the one before was given up.
    QVERIFY(drill().FirstTry);
}

// Once the answer has been shown, typing it in is accepted and moves on, but the question counts
// as missed: 0 of 1 gives a rate of 0.
void AnsweringTest::typingTheRevealedAnswerDoesNotCount()
{
    start();
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    const QString answer = fixture_.form->Edit8->text();
    // The click was on the button, so the answer box is given the focus before the typing.
    fixture_.form->Edit2->setFocus();
    // type() is skipped for an empty text; the two branches need the same type, hence void().
    answer.isEmpty() ? void() : type(answer);
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(drill().CorrectCount, 0);
    QCOMPARE(drill().QuestionNo, 2);
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("せいかいを見る"));
    // Moving on by typing leaves the old answer in Edit8, whereas moving on with the button clears
    // it.
    QCOMPARE(fixture_.form->Edit8->text(), answer);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
}

// With no next question to go to, the reveal itself ends the quiz: the button keeps its first
// caption and AnswerShown is false, while the answer stays on view. One right out of two gives 50
// points.
void AnsweringTest::revealOnTheLastQuestionEndsTheQuiz()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 2;
    start();
    answerRight();
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.form->Edit8->text(), QString::fromStdString(drill().AnswerText));
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("せいかいを見る"));
    QVERIFY(!drill().AnswerShown);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。50点です。"));
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kRed);
    QCOMPARE(drill().QuestionNo, 1);
}

void AnsweringTest::carryingOnAfterTheEnd()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 3;
    start();
    answerRight();
    answerRight();
    answerRight();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。100点です。"));
    const QString lastQuestion = fixture_.form->Edit1->text();
    // The question on show now counts as question 1 of a new quiz.
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Backspace);
    fixture_.form->Edit2->setText(rightAnswer());
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    // The colour is still the red of the ended quiz, since Button1 has not been pressed; the text
    // alone is new.
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kRed);
    // The end had put the number back to 1, so this right answer leads to 2 and the rate starts
    // afresh at 1 of 1.
    QCOMPARE(drill().QuestionNo, 2);
    QCOMPARE(fixture_.form->Edit3->text(), QStringLiteral("2"));
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("100"));
    Q_UNUSED(lastQuestion);
}

// Three questions are done with 2 counted when the total drops to 2, below the current question 4.
// The next right answer must still end the quiz, so the end cannot depend on meeting the total
// exactly. The score is 3 of the 4 questions done, or 75, and not a share of the lowered total.
void AnsweringTest::loweringTheCountEndsTheQuizEarly()
{
    start();
    answerRight();
    answerWrong();
    answerRight();
    answerRight();
    QCOMPARE(drill().QuestionNo, 4);
    drill().CustomTotal = true;
    drill().QuestionTotal = 2;
    answerRight();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。75点です。"));
    QCOMPARE(drill().QuestionNo, 1);
}

void AnsweringTest::enterBeforeTheFirstQuestionDoesNotDivideByZero()
{
    // Nothing drawn yet: the expected answer is 0 and the empty box reads 0.
    fixture_.form->Edit2->setFocus();
    fixture_.form->Edit2->clear();
    // Pressed and released to open the gate, as clear() sends no key.
    QTest::keyClick(fixture_.form->Edit2, Qt::Key_Shift);
    pressEnter();
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(drill().CorrectRate, 0);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));

    // Question 0 puts the wrong-answer path on the same edge: the rate would divide by this number
    // and has to come out as 0.
    drill() .QuestionNo = 0;
    answer(QStringLiteral("5"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
}

// The first click reveals with nothing drawn. The second does so at question 0 of 0, which ends
// the quiz at once and must give 0 points although there is nothing to divide by.
void AnsweringTest::revealBeforeTheFirstQuestionDoesNotDivideByZero()
{
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("次をやる"));
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("0"));
    drill().QuestionNo = 0;
    drill().QuestionTotal = 0;
    // Put back so that the next click counts as a reveal and not as a move to the next question.
    drill().AnswerShown = false;
    QTest::mouseClick(fixture_.form->Button3, Qt::LeftButton);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("おしまいです。0点です。"));
}

// 1e400 is beyond the largest double, about 1.8e308. It has to be judged as an ordinary wrong
// answer that leaves the question on show.
void AnsweringTest::numberBeyondADoubleIsWrong()
{
    start();
    answer(QStringLiteral("1e400"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(drill().QuestionNo, 1);
}

void AnsweringTest::countOption_data()
{
    QTest::addColumn<QString>("typed"); // null: the box is cancelled
    QTest::addColumn<bool>("closeInstead");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("error");

    const QString notInteger = QStringLiteral("'%1' is not a valid integer value.");
    QTest::newRow("OK with the default") << QStringLiteral("10") << false << 10 << QString();
    // Cancelling or closing the box still takes the 10 it offers; it does not keep the 100 from
    // before.
    QTest::newRow("Cancel") << QString() << false << 10 << QString();
    QTest::newRow("closed") << QString() << true << 10 << QString();
    // 100 is the upper limit, so 150 is cut to it. There is no lower limit: the rows below take 0
    // and -5 as they are.
    QTest::newRow("150") << QStringLiteral("150") << false << 100 << QString();
    QTest::newRow("leading blank") << QStringLiteral(" 20") << false << 20 << QString();
    QTest::newRow("zero") << QStringLiteral("0") << false << 0 << QString();
    QTest::newRow("negative") << QStringLiteral("-5") << false << -5 << QString();
    // A text that is no integer leaves the total at 100 and brings a message box quoting it.
    QTest::newRow("letters") << QStringLiteral("abc") << false << 100 << notInteger.arg("abc");
    // QStringLiteral("") is empty but not null, which keeps this row apart from Cancel.
    QTest::newRow("empty") << QStringLiteral("") << false << 100 << notInteger.arg("");
}

void AnsweringTest::countOption()
{
    QFETCH(QString, typed);
    QFETCH(bool, closeInstead);
    QFETCH(int, total);
    QFETCH(QString, error);
    start();
    QString caption, prompt, offered, selected;
    QStringList buttons;
    // The handler runs while the click on CheckBox1 below is still waiting for the box, so the
    // locals it holds by reference are alive. Their values are compared after the box has gone,
    // when a failed check can leave the test itself.
    fixture_.boxes->answerWith([&](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        // Anything but the count box is taken for the error message that follows a bad entry, and
        // OK lets the window's handler go on.
        if (!box) {
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
            return;
        }
        auto *field = box->findChild<QLineEdit *>();
        caption = box->windowTitle();
        prompt = box->labelText();
        offered = field->text();
        selected = field->selectedText();
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            buttons << button->text();
        if (closeInstead) {
            box->close();
        } else if (typed.isNull()) {
            QTest::keyClick(field, Qt::Key_Escape);
        } else {
            // The offered text is removed by key, so that the empty row, for which keyClicks()
            // types nothing, submits an empty field.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        }
    });
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);

    QCOMPARE(caption, QStringLiteral("問題数を決めます"));
    QCOMPARE(prompt, QStringLiteral("何問やりますか？ OKはマウスでクリック！"));
    QCOMPARE(offered, QStringLiteral("10"));
    QCOMPARE(selected, QStringLiteral("10"));
    QCOMPARE(buttons, (QStringList{"OK", "キャンセル"}));
    // The check box stays ticked even after an error, whereas CustomTotal is set just for the rows
    // without one.
    QVERIFY(fixture_.form->CheckBox1->isChecked());
    QCOMPARE(drill().QuestionTotal, total);
    QCOMPARE(fixture_.form->Edit7->text(), QString::number(total));
    QCOMPARE(drill().CustomTotal, error.isEmpty());
    // The expected message is compared here and its record cleared below, since cleanup() fails on
    // a box still recorded.
    QCOMPARE(fixture_.boxes->texts(), error.isEmpty() ? QStringList() : QStringList{error});
    // Once a question is on show the answer box gets the focus back, unless
    // the handler stopped at the error.
    fixture_.boxes->clear();
    // The window's focus once the box has gone: the answer box when a
    // question is on show, unless the handler stopped at the error.
    QCOMPARE(fixture_.form->focusWidget(), error.isEmpty() ? static_cast<QWidget *>(fixture_.form->Edit2) : fixture_.form->CheckBox1);
}

// Ticking asks for the count; unticking asks nothing and puts 100 back. It also covers where the
// focus goes, without a question on show and with one.
void AnsweringTest::countOptionOffPutsBackAHundred()
{
    fixture_.boxes->answerWith([](QWidget *modal) {
        if (auto *box = qobject_cast<QInputDialog *>(modal)) {
            box->setTextValue(QStringLiteral("7"));
            box->accept();
        }
    });
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, 7);
    // No question drawn yet: the focus stays on the check box.
    QCOMPARE(fixture_.form->focusWidget(), fixture_.form->CheckBox1);
    fixture_.form->activateWindow();
    start();
    // Starting a quiz keeps the chosen count.
    QCOMPARE(fixture_.form->Edit7->text(), QStringLiteral("7"));
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);
    QVERIFY(!fixture_.form->CheckBox1->isChecked());
    QVERIFY(!drill().CustomTotal);
    QCOMPARE(drill().QuestionTotal, 100);
    QCOMPARE(fixture_.form->Edit7->text(), QStringLiteral("100"));
    QCOMPARE(fixture_.form->focusWidget(), fixture_.form->Edit2);
}

// The window keeps one count box: asked again, it offers the count afresh,
// not what was typed the time before, and takes the new count. Its native
// window stays made between openings (making it again costs more than a
// frame on Windows), hidden while the box is not asked.
void AnsweringTest::countBoxAskedAgainOffersAfresh()
{
    QStringList offered;
    QList<WId> windows;
    const QStringList typed{QStringLiteral("7"), QStringLiteral("12")};
    fixture_.boxes->answerWith([&](QWidget *modal) {
        // The size check limits the handler to the two prepared answers, so typed is not read past
        // its end.
        if (auto *box = qobject_cast<QInputDialog *>(modal); box && offered.size() < typed.size()) {
            offered << box->textValue();
            windows << box->winId();
            // offered has just grown, so its size less one is this opening's index: 7 at the
            // first, 12 at the second.
            box->setTextValue(typed[offered.size() - 1]);
            box->accept();
        }
    });
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, 7);
    // This click unticks the box, which asks nothing; the third click is the second opening.
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, 100);
    QTest::mouseClick(fixture_.form->CheckBox1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, 12);
    QCOMPARE(offered, (QStringList{QStringLiteral("10"), QStringLiteral("10")}));
    QCOMPARE(windows.size(), 2);
    // An equal id means the same native window was used for both openings.
    QCOMPARE(windows[1], windows[0]);
    // The box is found as a child of the window after it has closed: kept and hidden, not deleted.
    auto *box = fixture_.form->findChild<QInputDialog *>();
    QVERIFY(box && !box->isVisible());
    QCOMPARE(box->winId(), windows[0]);
}

void AnsweringTest::wholeNumbersOptionTakesEffectWithTheNextQuestion()
{
    ScriptedRandom random;
    // Draws 15 mm to be given in cm, whose answer 1.5 is not whole, so a question replaced or
    // redrawn by the option would show.
    random.push(14);
    random.push(0);
    start();
    const QString question = fixture_.form->Edit1->text();
    QTest::mouseClick(fixture_.form->CheckBox2, Qt::LeftButton);
    QVERIFY(drill().WholeOnly);
    QCOMPARE(fixture_.form->Edit1->text(), question);
    QCOMPARE(QApplication::focusWidget(), fixture_.form->CheckBox2);
    // Has to be waiting before answerRight(), which brings the next question at once. With whole
    // numbers on, draw 4 gives 50 mm, which is 5 cm, where without the option it would give 5 mm.
    random.push(4);
    random.push(0);
    // The click left the focus on the check box.
    fixture_.form->Edit2->setFocus();
    answerRight();
    QCOMPARE(fixture_.form->Edit1->text(), QStringLiteral("    50mm"));
}

// A screen reader ticks a box, or chooses a kind, through its toggle action
// (AT-SPI's), which is no click: the call returns first, before any box
// opens, and the window then follows it as it follows a click.
void AnsweringTest::optionsFollowAScreenReader()
{
    // Checks the role and the offered action before using it, so that a control which lost either
    // fails here and not later as a missing change.
    const auto toggle = [](QWidget *control, QAccessible::Role role) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible && accessible->actionInterface());
        QCOMPARE(accessible->role(), role);
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    start();
    toggle(fixture_.form->CheckBox2, QAccessible::CheckBox);
    // Still unchanged right after the call. QTRY_VERIFY then runs the event loop, in which the
    // window follows.
    QVERIFY(!drill().WholeOnly);
    QTRY_VERIFY(drill().WholeOnly);
    QVERIFY(fixture_.form->CheckBox2->isChecked());
    QVERIFY(QAccessible::queryAccessibleInterface(fixture_.form->CheckBox2)->state().checked);

    fixture_.boxes->answerWith([](QWidget *modal) {
        if (auto *box = qobject_cast<QInputDialog *>(modal)) {
            box->setTextValue(QStringLiteral("25"));
            box->accept();
        }
    });
    toggle(fixture_.form->CheckBox1, QAccessible::CheckBox);
    // No box may be open yet: one opened inside the action would keep the screen reader's call
    // from returning until it was answered.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(drill().QuestionTotal, 100);
    QTRY_COMPARE(drill().QuestionTotal, 25);
    QVERIFY(fixture_.form->CheckBox1->isChecked());
    // Unticking through the action also puts 100 back.
    toggle(fixture_.form->CheckBox1, QAccessible::CheckBox);
    QTRY_VERIFY(!drill().CustomTotal);
    QCOMPARE(drill().QuestionTotal, 100);
    QCOMPARE(QAccessible::queryAccessibleInterface(fixture_.form->CheckBox1)->text(QAccessible::Name),
             QStringLiteral("何問やるかを決める"));

    // A kind starts its quiz, which could open the error box, after the call.
    auto *kind = fixture_.form->RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem3"));
    // Moves to question 2, so that the return to question 1 shows that the chosen kind really
    // started a new quiz.
    answerRight();
    toggle(kind, QAccessible::RadioButton);
    QCOMPARE(drill().QuestionNo, 2);
    QTRY_COMPARE(drill().QuestionKind, 3);
    QCOMPARE(drill().QuestionNo, 1);
    QVERIFY(kind->isChecked());
    QVERIFY(QAccessible::queryAccessibleInterface(kind)->state().checked);
    QCOMPARE(QAccessible::queryAccessibleInterface(kind)->text(QAccessible::Name), QStringLiteral("ｍ←→ｋｍ"));
}

// The include below brings in the meta-object code that moc writes for a Q_OBJECT class defined in
// a .cpp file; through it qExec() finds the test slots.
SORATOKO_TEST_MAIN(AnsweringTest)
#include "test_answering.moc"
