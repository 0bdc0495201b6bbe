// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Right answers in percent of the questions asked so far, truncated toward
// zero. Before the first question nothing has been asked and the rate is 0.
std::int32_t correctRate(std::int32_t correctCount, std::int32_t questionNo);
