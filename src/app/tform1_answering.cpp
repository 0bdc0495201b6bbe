// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The child's side of a quiz: the answer box's keys, the show-answer button
// and the two options.
#include "tform1.h"

#include "correct_rate.h"
#include "error_box.h"
#include "drill_state.h"
#include "make_question.h"
#include "program_texts.h"
#include "qt_text.h"
#include "typed_answer.h"
#include "whole_number_text.h"

#include <QInputDialog>
#include <QKeyEvent>

namespace {

// Turns key events and button clicks into quiz progress, all held in the shared drill state. A
// press of Enter reaches CheckAnswer, which updates the counts and then either draws the next
// question through MakeQuestion or closes the quiz through EndQuiz. Showing the answer is the
// other way forward and takes two clicks of Button3, one to reveal and one to go on.
constexpr QColor kRed(255, 0, 0);
constexpr std::int32_t kMostQuestions = 100;

} // namespace

void TForm1::answerBoxKey(const QKeyEvent *keyEvent)
{
    // Tab moves the focus and is no key of the answer box.
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab)
        return;
    const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    // Return and the keypad's Enter both become 13, so the handlers have one code to test.
    const int key = enter ? kEnterKey : keyEvent->key();
    const Qt::KeyboardModifiers shift = keyEvent->modifiers();
    if (keyEvent->type() == QEvent::KeyPress) {
        runHandler(this, [=, this] { Edit2KeyDown(key, shift); });
    } else if (!keyEvent->isAutoRepeat()) {
        // X11 sends a held key as press and release pairs marked auto-repeat;
        // only the real release opens the gate.
        runHandler(this, [=, this] { Edit2KeyUp(key, shift); });
    }
}

void TForm1::Edit2KeyDown(int key, Qt::KeyboardModifiers)
{
    ReturnRestingPicture();
    if (key == kEnterKey && drill().KeyReleased)
        CheckAnswer();
}

void TForm1::Edit2KeyUp(int, Qt::KeyboardModifiers)
{
    // Any key's release opens the gate, not just Enter's.
    drill().KeyReleased = true;
}

void TForm1::CheckAnswer()
{
    DrillState &state = drill();
    // Closed before the check, so an Enter held down is judged once and cannot answer the next
    // question too.
    state.KeyReleased = false;
    // Text that reads as no number gives an empty optional and counts as a wrong answer.
    const std::optional<double> typed = readTypedAnswer(drillText(Edit2->text()));
    if (typed && *typed == state.AnswerValue) {
        Edit6->setText(qtText(texts::kRight));
        RightAnswerFeedback();
        state.MascotShown = false;
        // A wrong try or a look at the answer clears FirstTry, so a right answer after either
        // moves on without raising the count.
        if (state.FirstTry)
            state.CorrectCount += 1;
        // Must come before MakeQuestion, which raises QuestionNo and shows CorrectRate in Edit4.
        ComputeRate();
        if (state.QuestionNo < state.QuestionTotal)
            MakeQuestion();
        else
            EndQuiz();
    } else {
        Edit6->setText(qtText(texts::kWrong));
        WrongAnswerFeedback();
        state.FirstTry = false;
        state.MascotShown = false;
        ComputeRate();
        Edit4->setText(QString::number(state.CorrectRate));
    }
}

void TForm1::ComputeRate()
{
    DrillState &state = drill();
    state.CorrectRate = correctRate(state.CorrectCount, state.QuestionNo);
}

void TForm1::EndQuiz()
{
    DrillState &state = drill();
    // Button3Click comes here without computing the rate; it has to be done before the counters
    // below are reset.
    ComputeRate();
    setMessageColour(kRed);
    Edit6->setText(qtText(texts::kQuizOverHead) + QString::number(state.CorrectRate) + qtText(texts::kQuizOverTail));
    state.QuestionNo = 1;
    state.CorrectCount = 0;
}

void TForm1::Button3Click()
{
    DrillState &state = drill();
    if (!state.AnswerShown) {
        Edit8->setText(qtText(state.AnswerText));
        if (state.QuestionNo < state.QuestionTotal) {
            Button3->setText(qtText(texts::kNextQuestion));
            state.AnswerShown = true;
            // A right answer typed while the solution is on view earns no point.
            state.FirstTry = false;
            RestingPicture();
            ComputeRate();
            Edit4->setText(QString::number(state.CorrectRate));
        } else {
            EndQuiz();
        }
    } else {
        Edit8->setText({});
        Button3->setText(qtText(texts::kSeeAnswer));
        state.AnswerShown = false;
        MakeQuestion();
    }
}

void TForm1::CheckBox1Click()
{
    DrillState &state = drill();
    // CustomTotal, not the box's tick, decides which way the click goes.
    if (state.CustomTotal) {
        state.CustomTotal = false;
        state.QuestionTotal = kMostQuestions;
        Edit7->setText(QString::number(kMostQuestions));
    } else {
        QInputDialog box(this);
        box.setWindowTitle(qtText(texts::kCountCaption));
        box.setLabelText(qtText(texts::kCountPrompt));
        box.setInputMode(QInputDialog::TextInput);
        box.setTextValue(qtText(texts::kCountDefault));
        if (auto *field = box.findChild<QLineEdit *>())
            field->selectAll();
        // Cancelling counts as accepting the default text.
        const QString typed = box.exec() == QDialog::Accepted ? box.textValue() : qtText(texts::kCountDefault);

        const std::int32_t count = wholeNumberFromText(drillText(typed));
        // Typing 250 gives 100; 30 stays 30.
        state.QuestionTotal = count > kMostQuestions ? kMostQuestions : count;
        Edit7->setText(QString::number(state.QuestionTotal));
        state.CustomTotal = true;
    }
    if (state.QuestionNo > 0)
        Edit2->setFocus();
}

void TForm1::CheckBox2Click()
{
    drill().WholeOnly = CheckBox2->isChecked();
}
