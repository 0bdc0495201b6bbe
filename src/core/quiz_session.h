// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drill_state.h"
#include "core/outcome.h"
#include "core/question_draw.h"
#include "core/quiz_face.h"
#include "core/quiz_recorder.h"

#include <cstdint>
#include <optional>
#include <string>

// A quiz and all its rules: starting one, drawing its questions, the
// key-release gate, an answer's verdict with its message, picture and sound,
// the reveal and the next question, the count option, the correct rate and
// the end score. It works on a drill state and shows everything through a
// face; each method is one action of the user and runs its steps in order.
// A step that fails (a picture or sound that cannot be read, a count that is
// no number) ends the action there, as the error box's handler would, and
// its outcome says why; what ran before stays done.
class QuizSession {
public:
    QuizSession(DrillState &state, QuizFace &face);

    // The window's creation: the resting picture, then the state's creation
    // values and the boxes' first texts.
    Outcome create();
    // Start, or a new choice of kind: a new quiz of that kind, 0 to 10.
    Outcome start(int kind);
    // A key going down in the answer box, with the box's text as it stands;
    // Enter answers once a key has gone up since the last answer.
    Outcome keyDown(bool enter, const std::string &typed);
    // A key going up in the answer box opens the gate for the next Enter.
    void keyUp();
    // The show-answer button: the answer and the resting picture, or the
    // next question once the answer is shown.
    Outcome reveal();
    // The count option ticked or unticked: asks for a count through the face,
    // or goes back to 100 questions.
    Outcome toggleCount();
    // The same in two steps, for a face whose count box answers later (the
    // web page's dialog): unticking goes back to 100 questions and gives
    // nothing; ticking gives the box to show, and its answer, nothing when it
    // was cancelled, goes to countAnswered.
    struct CountBox {
        std::string caption;
        std::string prompt;
        std::string text;
    };
    std::optional<CountBox> toggleCountAsking();
    Outcome countAnswered(const std::optional<std::string> &typed);
    // The whole-numbers option: the questions drawn from now on.
    void setWholeOnly(bool wholeOnly);

    // Draws, stores and shows the next question, reseeding the random source
    // from the clock unless a print run has seeded it.
    void MakeQuestion();
    // The record of the question on show.
    QuestionRecord question() const;

    // Printing: every question of a run comes from one seed, drawn and shown
    // by MakeQuestion as in a quiz; the run's end starts a new quiz.
    void beginPrinting();
    Outcome endPrinting(int kind);

    // Who is told each step of the quizzes from now on; none keeps no record.
    void setRecorder(QuizRecorder *recorder) { recorder_ = recorder; }

    DrillState &state() { return state_; }
    QuizFace &face() { return face_; }

private:
    Outcome restingPicture();
    Outcome returnRestingPicture();
    Outcome checkAnswer(const std::string &typed);
    Outcome feedback(Picture picture, Sound sound);
    void computeRate();
    void showRate();
    void endQuiz();
    void focusAfterCount();

    DrillState &state_;
    QuizFace &face_;
    QuizRecorder *recorder_ = nullptr;
};
