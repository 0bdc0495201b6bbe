// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Blanks are the ASCII blank and tab and the ideographic blank (U+3000),
// which a Japanese input method types for the blank key.
std::string withoutBlanks(std::string_view text);
std::string trimmedBlanks(std::string_view text);

// The number of characters of a UTF-8 text; a broken sequence counts as one.
std::size_t characterCount(std::string_view text);
// The first `count` characters.
std::string firstCharacters(std::string_view text, std::size_t count);
