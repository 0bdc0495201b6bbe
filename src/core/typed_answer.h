// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// Reads the text typed into the answer box as a number; it never fails.
// Leading ASCII blanks, an optional sign, digits with an optional point and
// an optional exponent give the decimal they denote, correctly rounded. Any
// other text gives the whole number formed by the mantissa digits read before
// the first character that breaks that form (no point, sign or exponent
// applied), or 0 when there were none.
// Empty only when the number is beyond a double; such a text matches no answer.
std::optional<double> readTypedAnswer(std::string_view text);
