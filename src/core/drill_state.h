// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The state every handler of the window shares: one instance for the program.
// Members start at zero, off and empty; the window's creation sets six of them.
struct DrillState {
    std::int32_t QuestionNo = 0;
    std::int32_t CorrectCount = 0;
    std::int32_t CorrectRate = 0;
    bool FirstTry = false;
    std::int32_t QuestionKind = 0;
    bool AnswerShown = false;
    bool MascotShown = false;
    std::int32_t QuestionTotal = 0;
    bool CustomTotal = false;
    bool KeyReleased = false;
    double AnswerValue = 0;
    std::string QuestionText;
    std::string AnswerText;
    std::string AnswerUnit;
    bool Printing = false;
    bool WholeOnly = false;
};

DrillState &drill();
