// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random_source.h"

#include <string>

// The question record: written together for each question.
struct QuestionRecord {
    double answerValue = 0;
    std::string questionText;
    std::string answerText;
    std::string answerUnit;
};

// Draws the number, then the direction, of one question of `kind` and renders
// both numbers. With wholeOnly the larger-unit number is drawn whole.
QuestionRecord drawQuestion(int kind, bool wholeOnly, RandomSource &random);
