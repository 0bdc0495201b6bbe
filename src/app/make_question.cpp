// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "make_question.h"

#include "drill_state.h"
#include "program_texts.h"
#include "qt_text.h"
#include "question_draw.h"
#include "random_source.h"
#include "tform1.h"

void MakeQuestion()
{
    DrillState &state = drill();
    // A print run seeds once at its start, so its questions share one sequence.
    if (!state.Printing)
        randomSource().reseedFromClock();
    QuestionRecord question = drawQuestion(state.QuestionKind, state.WholeOnly, randomSource());
    state.AnswerValue = question.answerValue;
    state.QuestionText = std::move(question.questionText);
    state.AnswerText = std::move(question.answerText);
    state.AnswerUnit = std::move(question.answerUnit);

    state.QuestionNo += 1;
    Form1->Edit1->setText(qtText(state.QuestionText));
    Form1->Edit5->setText(qtText(state.AnswerUnit));
    Form1->Edit3->setText(QString::number(state.QuestionNo));
    Form1->Edit4->setText(QString::number(state.CorrectRate));
    // setText, not clear(): clearing is an edit that the box keeps for undo,
    // and a day of answers would pile them up.
    Form1->Edit2->setText({});
    state.FirstTry = true;
    Form1->Button3->setText(qtText(texts::kSeeAnswer));
    state.AnswerShown = false;
    Form1->Edit2->setFocus();
}
