// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// One kind of question: a conversion between a smaller and a larger unit,
// where one larger unit is `factor` smaller units.
struct QuestionKindInfo {
    const char *smallerUnit;
    const char *largerUnit;
    double factor;
    int width;
    int largerDecimals;
    // Normal mode draws the smaller-unit number: below normalBound, plus normalOffset.
    std::int32_t normalBound;
    std::int32_t normalOffset;
    // Whole-numbers mode draws the larger-unit number: below wholeBound, plus 1.
    std::int32_t wholeBound;
};

inline constexpr int kQuestionKindCount = 11;
inline constexpr int kPercentKind = 10;

// Indexed by the kind selector's item index, 0 to 10.
const QuestionKindInfo &questionKind(int kind);
