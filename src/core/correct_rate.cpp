// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/correct_rate.h"

std::int32_t correctRate(std::int32_t correctCount, std::int32_t questionNo)
{
    if (questionNo == 0)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(correctCount) * 100 / questionNo);
}
