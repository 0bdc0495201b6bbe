// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/typed_answer.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <string>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

bool hasNonZeroDigitBeforeExponent(std::string_view decimal)
{
    for (const char c : decimal) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

// Decimal text to the nearest double, never digit-by-digit arithmetic, which
// is a unit in the last place off for some inputs. fast_float rather than the
// standard from_chars, which the C++ library of the browser build lacks for
// doubles: one way of reading on every platform.
std::optional<double> toDouble(std::string_view decimal)
{
    double value = 0;
    const auto [end, error] = fast_float::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (error != std::errc() || end != decimal.data() + decimal.size())
        return std::nullopt;
    // fast_float gives infinity for a number beyond a double and zero for one
    // below its smallest, without a word; both are out of range.
    if (std::isinf(value) || (value == 0 && hasNonZeroDigitBeforeExponent(decimal)))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> readTypedAnswer(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;

    const std::size_t integerStart = at;
    at = skipDigits(text, at);
    const std::size_t integerEnd = at;
    bool point = false;
    std::size_t fractionStart = at;
    if (at < text.size() && text[at] == '.') {
        point = true;
        fractionStart = ++at;
        at = skipDigits(text, at);
    }
    const std::size_t fractionEnd = at;
    const bool noDigits = integerEnd == integerStart && fractionEnd == fractionStart;

    // A number needs a digit, a point or an exponent: a sign alone is not one.
    bool wellFormed = !noDigits || point;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentDigits = exponent;
        exponent = skipDigits(text, exponent);
        wellFormed = exponent > exponentDigits;
        at = exponent;
    }
    wellFormed = wellFormed && at == text.size();

    if (!wellFormed) {
        // The digits read so far, run together: no point, sign or exponent.
        if (noDigits)
            return 0.0;
        std::string digits(text.substr(integerStart, integerEnd - integerStart));
        digits.append(text.substr(fractionStart, fractionEnd - fractionStart));
        return toDouble(digits);
    }
    // "." alone and an exponent without a mantissa ("e5") read as zero.
    if (noDigits)
        return negative ? -0.0 : 0.0;
    if (!negative)
        return toDouble(text.substr(integerStart)); // fast_float takes no "+"
    return toDouble(text.substr(integerStart - 1));
}
