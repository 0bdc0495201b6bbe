// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/seed_source.h"

#include "sheet_layout/clock_seed.h"

#include <chrono>

std::uint32_t seedFromClock()
{
    using namespace std::chrono;
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
    return seedOfClock(milliseconds);
}
