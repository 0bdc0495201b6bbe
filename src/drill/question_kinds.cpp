// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_kinds.h"

#include <stdexcept>

namespace {

// Holds the units, factor and draw ranges of each kind in a table whose row order is the kind
// index, so moving a row changes what an index means. The first row's 3200 and 1 give normal draws
// from 1 to 3200.
constexpr std::array<QuestionKindInfo, kQuestionKindCount> kKinds{{
    {"mm", "cm", 10, 6, 1, 3200, 1, 10},
    {"cm", "m", 100, 6, 2, 3200, 1, 10},
    {"mm", "m", 1000, 6, 3, 22000, 1, 10},
    {"m", "km", 1000, 6, 3, 22000, 1, 10},
    {"g", "kg", 1000, 6, 3, 22000, 1, 10},
    {"平方cm", "平方m", 10000, 7, 4, 320000, 1, 10},
    {"平方m", "平方km", 1000000, 9, 6, 3200000, 0, 19},
    {"平方m", "ha", 10000, 7, 4, 320000, 1, 10},
    {"立方cm", "立方m", 1000000, 9, 6, 3200000, 0, 19},
    {"立方cm", "ﾘｯﾄﾙ", 1000, 6, 3, 22000, 1, 10},
    {"％", "小数", 100, 6, 2, 1000, 0, 10},
}};

} // namespace

const QuestionKindInfo &questionKind(int kind)
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (kind < 0 || kind >= kQuestionKindCount)
        throw std::out_of_range("question kind out of range");
    return kKinds[static_cast<std::size_t>(kind)];
}
