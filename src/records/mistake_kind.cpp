// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/mistake_kind.h"

#include "core/kinds.h"
#include "core/typed_answer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// digits × 10^exponent, the digits without leading or trailing zeros
// (none for zero): equal numbers, equal decimals.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    // The place of the first digit: 0 for 1 to 9.99…, -1 for 0.1 to 0.999….
    std::int64_t size() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }
    bool operator==(const Decimal &) const = default;
};

Decimal canonical(Decimal decimal)
{
    const std::size_t first = decimal.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    decimal.digits.erase(0, first);
    const std::size_t last = decimal.digits.find_last_not_of('0');
    decimal.exponent += static_cast<std::int64_t>(decimal.digits.size() - 1 - last);
    decimal.digits.resize(last + 1);
    return decimal;
}

// The shortest decimal that reads back as this finite double.
Decimal decimalOf(double value)
{
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    Decimal decimal;
    const char *at = text.data();
    if (*at == '-') {
        decimal.negative = true;
        ++at;
    }
    for (; at < written.ptr && *at != 'e'; ++at) {
        if (*at != '.')
            decimal.digits += *at;
    }
    std::int64_t exponent = 0;
    if (at < written.ptr)
        std::from_chars(at + (at[1] == '+' ? 2 : 1), written.ptr, exponent);
    decimal.exponent = exponent - static_cast<std::int64_t>(decimal.digits.size()) + 1;
    return canonical(decimal);
}

Decimal product(const Decimal &a, const Decimal &b)
{
    if (a.digits.empty() || b.digits.empty())
        return {};
    std::vector<int> places(a.digits.size() + b.digits.size(), 0);
    for (std::size_t i = a.digits.size(); i-- > 0;) {
        for (std::size_t j = b.digits.size(); j-- > 0;)
            places[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
    }
    for (std::size_t place = places.size(); place-- > 1;) {
        places[place - 1] += places[place] / 10;
        places[place] %= 10;
    }
    Decimal result;
    result.negative = a.negative != b.negative;
    for (const int digit : places)
        result.digits += static_cast<char>('0' + digit);
    result.exponent = a.exponent + b.exponent;
    return canonical(result);
}

// The fewest edits (a digit changed, added, left out, or two neighbours
// swapped) from one string of digits to the other, with zeros added at the
// end of either for nothing: they change no value.
std::size_t editsApart(const std::string &a, const std::string &b)
{
    const std::size_t room = std::max(a.size(), b.size()) + 1;
    const std::string x = a + std::string(room, '0');
    const std::string y = b + std::string(room, '0');
    std::vector<std::vector<std::size_t>> edits(x.size() + 1, std::vector<std::size_t>(y.size() + 1, 0));
    for (std::size_t i = 0; i <= x.size(); ++i)
        edits[i][0] = i;
    for (std::size_t j = 0; j <= y.size(); ++j)
        edits[0][j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        for (std::size_t j = 1; j <= y.size(); ++j) {
            std::size_t best = std::min({edits[i - 1][j] + 1, edits[i][j - 1] + 1,
                                         edits[i - 1][j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                best = std::min(best, edits[i - 2][j - 2] + 1);
            edits[i][j] = best;
        }
    }
    std::size_t fewest = edits[x.size()][y.size()];
    for (std::size_t i = a.size(); i <= x.size(); ++i) {
        for (std::size_t j = b.size(); j <= y.size(); ++j)
            fewest = std::min(fewest, edits[i][j]);
    }
    return fewest;
}

bool hasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Mistake mistakeOf(int kind, const std::string &answerUnit, double expected, std::string_view typed)
{
    const std::optional<double> read = readTypedAnswer(typed);
    if (!read || !hasDigit(typed) || !std::isfinite(expected))
        return {};
    const Decimal wanted = decimalOf(expected);
    const Decimal given = decimalOf(*read);
    if (wanted.digits.empty() || given.digits.empty() || wanted.negative != given.negative || wanted == given)
        return {};

    const QuestionKindInfo &info = questionKind(kind);
    const Decimal factor = decimalOf(info.factor);
    const Decimal twice = product(factor, factor);
    // Asked in the smaller unit, the answer is in the larger one: done the
    // other way round, the number comes out factor² times too large.
    if ((answerUnit == info.largerUnit && given == product(wanted, twice)) ||
        (answerUnit == info.smallerUnit && product(given, twice) == wanted))
        return {MistakeKind::WrongWay, 0};
    if (given.digits == wanted.digits) {
        const std::int64_t power = given.exponent - wanted.exponent;
        return {MistakeKind::PowerOfTen, static_cast<int>(power)}; // within ±700 for doubles
    }
    if (given.size() == wanted.size() && editsApart(wanted.digits, given.digits) == 1)
        return {MistakeKind::Slip, 0};
    return {};
}

const char *mistakeKindName(MistakeKind kind)
{
    switch (kind) {
    case MistakeKind::WrongWay:
        return "wrongWay";
    case MistakeKind::PowerOfTen:
        return "powerOfTen";
    case MistakeKind::Slip:
        return "slip";
    case MistakeKind::Other:
        return "other";
    }
    return "other";
}
