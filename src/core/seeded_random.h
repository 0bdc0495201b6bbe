// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random_source.h"

#include <cstdint>
#include <random>

// A random source whose draws follow from a seed and a stream number alone,
// the same with every compiler and standard library: the engine's output and
// seed_seq are fixed by the C++ standard, and the bounded draw is our own,
// since the standard's distributions are not.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed, std::uint32_t stream = 0);

    void reseedFromClock() override;
    std::int32_t below(std::int32_t bound) override;

private:
    std::mt19937_64 engine_;
};
