// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A new seed when none is typed, from the clock's milliseconds since 1970:
// six digits at most, short enough to copy from a footer.
std::uint32_t seedOfClock(std::int64_t millisecondsSinceEpoch);
