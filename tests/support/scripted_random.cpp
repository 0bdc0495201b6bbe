// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_random.h"

#include <stdexcept>

ScriptedRandom::ScriptedRandom()
{
    setRandomSource(this);
}

ScriptedRandom::~ScriptedRandom()
{
    setRandomSource(nullptr);
}

std::int32_t ScriptedRandom::below(std::int32_t bound)
{
    if (draws_.empty())
        return 0;
    const std::int32_t draw = draws_.front();
    draws_.pop_front();
    if (draw < 0 || draw >= bound)
        throw std::logic_error("scripted draw outside its bound");
    return draw;
}
