// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/quiz_session.h"

#include "core/correct_rate.h"
#include "core/program_texts.h"
#include "core/random_source.h"
#include "core/typed_answer.h"
#include "core/whole_number_text.h"

namespace {

constexpr std::int32_t kMostQuestions = 100;

} // namespace

QuizSession::QuizSession(DrillState &state, QuizFace &face) : state_(state), face_(face) {}

Outcome QuizSession::create()
{
    if (Outcome shown = face_.showPicture(Picture::Resting); !shown)
        return shown;
    state_.MascotShown = true;
    state_.QuestionTotal = kMostQuestions;
    state_.CustomTotal = false;
    state_.KeyReleased = false;
    state_.Printing = false;

    face_.showText(QuizField::Message, texts::kChooseAndStart);
    face_.showText(QuizField::Question, {});
    face_.showText(QuizField::TypedAnswer, {});
    face_.showText(QuizField::QuestionNumber, "0");
    face_.showText(QuizField::Rate, {});
    face_.showText(QuizField::AnswerUnit, {});
    face_.showText(QuizField::Total, std::to_string(state_.QuestionTotal));
    face_.showText(QuizField::Answer, {});
    face_.showText(QuizField::PrintHint, texts::kPrintHint);
    state_.WholeOnly = false;
    return {};
}

Outcome QuizSession::start(int kind)
{
    state_.QuestionNo = 0;
    state_.CorrectCount = 0;
    state_.FirstTry = true;
    state_.CorrectRate = 0;
    state_.QuestionKind = kind;
    face_.showText(QuizField::TypedAnswer, {});
    state_.AnswerShown = false;
    face_.showText(QuizField::RevealButton, texts::kSeeAnswerEarly);
    face_.setMessageColour(MessageColour::Teal);
    face_.showText(QuizField::Message, texts::kTypeAnswer);
    if (Outcome rested = restingPicture(); !rested)
        return rested;
    if (!state_.CustomTotal)
        state_.QuestionTotal = kMostQuestions;
    face_.showText(QuizField::Total, std::to_string(state_.QuestionTotal));
    face_.showText(QuizField::Answer, {});
    if (recorder_)
        recorder_->quizStarted(kind, state_.QuestionTotal, state_.WholeOnly);
    MakeQuestion();
    return {};
}

void QuizSession::MakeQuestion()
{
    // A print run seeds once at its start, so its questions share one sequence.
    if (!state_.Printing)
        randomSource().reseedFromClock();
    QuestionRecord question = drawQuestion(state_.QuestionKind, state_.WholeOnly, randomSource());
    state_.AnswerValue = question.answerValue;
    state_.QuestionText = std::move(question.questionText);
    state_.AnswerText = std::move(question.answerText);
    state_.AnswerUnit = std::move(question.answerUnit);

    state_.QuestionNo += 1;
    face_.showText(QuizField::Question, state_.QuestionText);
    face_.showText(QuizField::AnswerUnit, state_.AnswerUnit);
    face_.showText(QuizField::QuestionNumber, std::to_string(state_.QuestionNo));
    face_.showText(QuizField::Rate, std::to_string(state_.CorrectRate));
    face_.showText(QuizField::TypedAnswer, {});
    state_.FirstTry = true;
    face_.showText(QuizField::RevealButton, texts::kSeeAnswer);
    state_.AnswerShown = false;
    // A print run's questions go on paper, not into the pupil's record.
    if (recorder_ && !state_.Printing)
        recorder_->questionAsked(state_.QuestionKind, state_.QuestionNo, this->question());
    face_.focusTypedAnswer();
}

QuestionRecord QuizSession::question() const
{
    return {state_.AnswerValue, state_.QuestionText, state_.AnswerText, state_.AnswerUnit};
}

Outcome QuizSession::keyDown(bool enter, const std::string &typed)
{
    if (Outcome rested = returnRestingPicture(); !rested)
        return rested;
    if (enter && state_.KeyReleased)
        return checkAnswer(typed);
    return {};
}

void QuizSession::keyUp()
{
    state_.KeyReleased = true;
}

Outcome QuizSession::checkAnswer(const std::string &typed)
{
    state_.KeyReleased = false;
    const std::optional<double> value = readTypedAnswer(typed);
    if (value && *value == state_.AnswerValue) {
        face_.showText(QuizField::Message, texts::kRight);
        if (Outcome fed = feedback(Picture::Right, Sound::Right); !fed)
            return fed;
        // Recorded once the verdict has been given in full: a step that
        // failed before leaves the question open, to be answered again.
        if (recorder_)
            recorder_->answerJudged(typed, true, state_.FirstTry);
        state_.MascotShown = false;
        if (state_.FirstTry)
            state_.CorrectCount += 1;
        computeRate();
        if (state_.QuestionNo < state_.QuestionTotal)
            MakeQuestion();
        else
            endQuiz();
    } else {
        face_.showText(QuizField::Message, texts::kWrong);
        if (Outcome fed = feedback(Picture::Wrong, Sound::Wrong); !fed)
            return fed;
        if (recorder_)
            recorder_->answerJudged(typed, false, state_.FirstTry);
        state_.FirstTry = false;
        state_.MascotShown = false;
        computeRate();
        showRate();
    }
    return {};
}

Outcome QuizSession::reveal()
{
    if (state_.AnswerShown) {
        face_.showText(QuizField::Answer, {});
        face_.showText(QuizField::RevealButton, texts::kSeeAnswer);
        state_.AnswerShown = false;
        MakeQuestion();
        return {};
    }
    face_.showText(QuizField::Answer, state_.AnswerText);
    if (recorder_)
        recorder_->answerRevealed();
    if (state_.QuestionNo >= state_.QuestionTotal) {
        endQuiz();
        return {};
    }
    face_.showText(QuizField::RevealButton, texts::kNextQuestion);
    state_.AnswerShown = true;
    state_.FirstTry = false;
    if (Outcome rested = restingPicture(); !rested)
        return rested;
    computeRate();
    showRate();
    return {};
}

Outcome QuizSession::toggleCount()
{
    const std::optional<CountBox> box = toggleCountAsking();
    if (!box)
        return {};
    return countAnswered(face_.askCount(box->caption, box->prompt, box->text));
}

std::optional<QuizSession::CountBox> QuizSession::toggleCountAsking()
{
    if (!state_.CustomTotal)
        return CountBox{texts::kCountCaption, texts::kCountPrompt, texts::kCountDefault};
    state_.CustomTotal = false;
    state_.QuestionTotal = kMostQuestions;
    face_.showText(QuizField::Total, std::to_string(kMostQuestions));
    focusAfterCount();
    return std::nullopt;
}

Outcome QuizSession::countAnswered(const std::optional<std::string> &typed)
{
    // A cancelled box counts as its first text.
    const Result<std::int32_t> count = wholeNumberFromText(typed.value_or(texts::kCountDefault));
    if (!count)
        return count.outcome();
    state_.QuestionTotal = *count > kMostQuestions ? kMostQuestions : *count;
    face_.showText(QuizField::Total, std::to_string(state_.QuestionTotal));
    state_.CustomTotal = true;
    focusAfterCount();
    return {};
}

void QuizSession::focusAfterCount()
{
    if (state_.QuestionNo > 0)
        face_.focusTypedAnswer();
}

void QuizSession::setWholeOnly(bool wholeOnly)
{
    state_.WholeOnly = wholeOnly;
}

void QuizSession::beginPrinting()
{
    state_.Printing = true;
    // The whole run draws from this one seed; MakeQuestion does not reseed while printing.
    randomSource().reseedFromClock();
}

Outcome QuizSession::endPrinting(int kind)
{
    state_.Printing = false;
    return start(kind);
}

Outcome QuizSession::restingPicture()
{
    if (Outcome shown = face_.showPicture(Picture::Resting); !shown)
        return shown;
    state_.MascotShown = true;
    return {};
}

// The first key after a right or wrong answer brings the mascot back; the
// message keeps its colour, so after the end of a quiz it stays red.
Outcome QuizSession::returnRestingPicture()
{
    if (state_.MascotShown)
        return {};
    if (Outcome rested = restingPicture(); !rested)
        return rested;
    face_.showText(QuizField::Message, texts::kTypeAnswer);
    return {};
}

// The picture first: no sound plays for a picture that failed to load.
Outcome QuizSession::feedback(Picture picture, Sound sound)
{
    if (Outcome shown = face_.showPicture(picture); !shown)
        return shown;
    return face_.playSound(sound);
}

void QuizSession::computeRate()
{
    state_.CorrectRate = correctRate(state_.CorrectCount, state_.QuestionNo);
}

void QuizSession::showRate()
{
    face_.showText(QuizField::Rate, std::to_string(state_.CorrectRate));
}

void QuizSession::endQuiz()
{
    computeRate();
    face_.setMessageColour(MessageColour::Red);
    face_.showText(QuizField::Message, texts::kQuizOverHead + std::to_string(state_.CorrectRate) + texts::kQuizOverTail);
    if (recorder_)
        recorder_->quizEnded(state_.CorrectCount, state_.QuestionNo, state_.CorrectRate);
    state_.QuestionNo = 1;
    state_.CorrectCount = 0;
}
