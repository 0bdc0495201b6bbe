// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/seeded_random.h"

#include <chrono>

SeededRandom::SeededRandom(std::uint64_t seed, std::uint32_t stream)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), stream};
    engine_.seed(sequence);
}

void SeededRandom::reseedFromClock()
{
    using namespace std::chrono;
    engine_.seed(static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
}

std::int32_t SeededRandom::below(std::int32_t bound)
{
    if (bound <= 1)
        return 0;
    // Rejection keeps every value equally likely: outputs from the last,
    // incomplete run of `bound` values are drawn again.
    const auto range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = std::mt19937_64::max() - (std::mt19937_64::max() % range + 1) % range;
    std::uint64_t value = engine_();
    while (value > limit)
        value = engine_();
    return static_cast<std::int32_t>(value % range);
}
