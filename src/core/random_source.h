// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Where questions get their randomness. The program uses one clock-seeded
// generator; tests put a source of their own in its place to choose the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Reseed from the time of day in milliseconds.
    virtual void reseedFromClock() = 0;
    // A uniform whole number from 0 to bound - 1.
    virtual std::int32_t below(std::int32_t bound) = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    void reseedFromClock() override;
    std::int32_t below(std::int32_t bound) override;

private:
    std::mt19937 engine_;
};

// The program-wide source; replaceable so that tests can supply the draws.
RandomSource &randomSource();
void setRandomSource(RandomSource *source); // nullptr restores the clock-seeded one
