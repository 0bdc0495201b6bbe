// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The clock's milliseconds since 1970, which a seed is made from.
std::int64_t clockMilliseconds();
// A new seed when none is given: short enough to copy from a footer.
std::uint32_t seedFromClock();
