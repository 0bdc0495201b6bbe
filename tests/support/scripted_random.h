// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random_source.h"

#include <deque>

// Gives the draws a test asks for, in order, and counts the reseeds.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;

    void push(std::int32_t draw) { draws_.push_back(draw); }
    int reseeds() const { return reseeds_; }
    std::size_t pending() const { return draws_.size(); }

    void reseedFromClock() override { ++reseeds_; }
    std::int32_t below(std::int32_t bound) override;

private:
    std::deque<std::int32_t> draws_;
    int reseeds_ = 0;
};
