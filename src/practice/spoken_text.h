// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "practice/explanation.h"

#include <string>
#include <vector>

// A question and its explanation as a Japanese speech synthesizer should say
// them (よみあげ): each unit by its reading ("3.5メートル", "2リットル3デシリット
// ル", "平方メートル", "パーセント"), the numbers left as digits, which the
// synthesizer reads, and a box asked as なん before its unit or いくつ for a
// plain decimal.

// The unit's reading (practice_texts.h); empty for a plain decimal.
std::string unitReading(int kind, bool larger);

// The parts one after the other, each number and its unit's reading.
std::string spokenParts(int kind, const std::vector<QuantityPart> &parts);

// "3.5メートルは なんセンチメートルですか。"
std::string spokenQuestion(const QuantityQuestion &question);

// "1メートルは 100センチメートルです。"
std::string spokenEquation(int kind, const Equation &equation);

// The explanation's lines (explanationLines) for the ear.
std::vector<std::string> spokenExplanation(const Explanation &explanation);
