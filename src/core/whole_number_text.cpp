// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/whole_number_text.h"

#include <charconv>

// Skips blanks and one plus by hand, then has from_chars read the rest, which must use up the text
// to its end.
Result<std::int32_t> wholeNumberFromText(const std::string &text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        at = text.size();
    if (at < text.size() && text[at] == '+')
        ++at; // from_chars takes a minus but not a plus
    const char *begin = text.data() + at;
    const char *end = text.data() + text.size();
    std::int32_t value = 0;
    const auto result = std::from_chars(begin, end, value);
    // With the plus skipped, from_chars would still take a minus, and "+-5" would read as -5.
    const bool plusThenMinus = at > 0 && text[at - 1] == '+' && begin != end && *begin == '-';
    // The end check turns down "12a"; ec covers missing digits and overflow, such as 2147483648.
    if (result.ec != std::errc() || result.ptr != end || plusThenMinus)
        return Outcome::failure("'" + text + "' is not a valid integer value");
    return value;
}
