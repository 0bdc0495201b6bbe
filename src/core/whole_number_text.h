// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <cstdint>
#include <string>

// A typed count as a 32-bit signed whole number: leading blanks and one sign
// allowed, nothing else. Fails with "'%s' is not a valid integer value"
// otherwise, an empty text and numbers out of range included.
Result<std::int32_t> wholeNumberFromText(const std::string &text);
