// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/seed_source.h"

#include "sheet_layout/clock_seed.h"

#include <chrono>

std::int64_t clockMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint32_t seedFromClock()
{
    return seedOfClock(clockMilliseconds());
}
