// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/kinds.h"

// Calls visit(number, decimals) for every number a kind can show, in both
// modes: each drawn number in the smaller unit (no decimals) and in the
// larger unit (the kind's decimals).
template <typename Visit>
void forEachDrawableNumber(const QuestionKindInfo &info, Visit visit)
{
    for (std::int32_t draw = 0; draw < info.normalBound; ++draw) {
        const double smaller = draw + info.normalOffset;
        visit(smaller, 0);
        visit(smaller / info.factor, info.largerDecimals);
    }
    for (std::int32_t draw = 0; draw < info.wholeBound; ++draw) {
        const double larger = draw + 1;
        visit(larger, info.largerDecimals);
        visit(larger * info.factor, 0);
    }
}
