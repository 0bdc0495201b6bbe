// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/question_draw.h"

#include <cstdint>
#include <string>

// What a quiz tells whoever keeps a record of it, step by step, as each step
// is done: a quiz started, a question put, an answer judged, an answer
// revealed, the quiz at its end. The drill window keeps no record; the web
// pages keep one on the pupil's device.
class QuizRecorder {
public:
    virtual ~QuizRecorder() = default;

    virtual void quizStarted(int kind, std::int32_t total, bool wholeOnly) = 0;
    // The question numbered `number` (from 1) is on show.
    virtual void questionAsked(int kind, std::int32_t number, const QuestionRecord &question) = 0;
    // The answer as typed and its verdict; firstTry when no answer to this
    // question was judged, nor the answer revealed, before it.
    virtual void answerJudged(const std::string &typed, bool right, bool firstTry) = 0;
    virtual void answerRevealed() = 0;
    // The end score: first-try right answers of so many questions, and the rate.
    virtual void quizEnded(std::int32_t correct, std::int32_t asked, std::int32_t rate) = 0;
};
