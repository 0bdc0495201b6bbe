// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/clock_seed.h"

namespace {
constexpr std::int64_t kSeedLimit = 1000000;
}

std::uint32_t seedOfClock(std::int64_t millisecondsSinceEpoch)
{
    const std::int64_t seed = millisecondsSinceEpoch % kSeedLimit;
    return static_cast<std::uint32_t>(seed < 0 ? seed + kSeedLimit : seed);
}
