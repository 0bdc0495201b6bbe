// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/random_source.h"

#include <chrono>

// Draws come from one Mersenne Twister engine, seeded with the milliseconds since midnight UTC
// (00:00:01.500 gives 1500), and callers reach it through a replaceable pointer.
void ClockSeededRandom::reseedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    engine_.seed(static_cast<std::mt19937::result_type>(duration_cast<milliseconds>(sinceMidnight).count()));
}

std::int32_t ClockSeededRandom::below(std::int32_t bound)
{
    // Both ends are inclusive, hence the minus one; bound must be at least 1.
    std::uniform_int_distribution<std::int32_t> distribution(0, bound - 1);
    return distribution(engine_);
}

namespace {
ClockSeededRandom clockRandom;
RandomSource *current = &clockRandom;
} // namespace

RandomSource &randomSource()
{
    return *current;
}

void setRandomSource(RandomSource *source)
{
    // The pointer is not owned, so a replacement must outlive its use.
    current = source ? source : &clockRandom;
}
