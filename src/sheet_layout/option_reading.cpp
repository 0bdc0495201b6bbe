// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/option_reading.h"

#include "core/kinds.h"
#include "sheet_layout/set_list.h"
#include "sheet_layout/sheet_options.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Digits only (no sign, no blanks, no other base), and within the bounds.
std::optional<std::uint64_t> numberWithin(std::string_view typed, std::uint64_t lowest, std::uint64_t highest)
{
    if (typed.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : typed) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        if (value > (highest - static_cast<std::uint64_t>(digit - '0')) / 10)
            return std::nullopt; // beyond the highest, however many digits follow
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    if (value < lowest)
        return std::nullopt;
    return value;
}

// No year has more than one digit; a longer text is none.
std::optional<int> lessonYearOf(std::string_view typed)
{
    const auto year = numberWithin(typed, 0, 99);
    const std::vector<int> years = lessonYears();
    if (!year || std::find(years.begin(), years.end(), static_cast<int>(*year)) == years.end())
        return std::nullopt;
    return static_cast<int>(*year);
}

OptionMessage message(const char *text, std::vector<std::string> arguments)
{
    return {text, std::move(arguments)};
}

} // namespace

OptionReading<int> readQuestionCount(std::string_view typed)
{
    if (const auto count = numberWithin(typed, 1, kMaxQuestionCount))
        return static_cast<int>(*count);
    return message("--count must be a whole number from 1 to %1, not \"%2\"",
                   {std::to_string(kMaxQuestionCount), std::string(typed)});
}

OptionReading<int> readSetCount(std::string_view typed)
{
    if (const auto sets = numberWithin(typed, 1, kMaxSetCount))
        return static_cast<int>(*sets);
    return message("--sets must be a whole number from 1 to %1, not \"%2\"",
                   {std::to_string(kMaxSetCount), std::string(typed)});
}

OptionReading<std::vector<int>> readOnlySets(std::string_view typed, int sets)
{
    if (auto chosen = readSetList(typed, sets))
        return std::move(*chosen);
    return message("--only-sets must name sets from 1 to %1, as 3,7-9, not \"%2\"",
                   {std::to_string(sets), std::string(typed)});
}

OptionReading<std::uint32_t> readSeed(std::string_view typed)
{
    constexpr std::uint32_t kHighest = std::numeric_limits<std::uint32_t>::max();
    if (const auto seed = numberWithin(typed, 0, kHighest))
        return static_cast<std::uint32_t>(*seed);
    return message("--seed must be a whole number from 0 to %1, not \"%2\"",
                   {std::to_string(kHighest), std::string(typed)});
}

OptionReading<int> readGrade(std::string_view typed)
{
    if (const auto year = lessonYearOf(typed))
        return *year;
    return message("--grade must be a school year with kinds, 2 to 5, not \"%1\"", {std::string(typed)});
}

OptionReading<int> readNumbersOfGrade(std::string_view typed)
{
    if (const auto year = lessonYearOf(typed))
        return *year;
    return message("--numbers-of-grade must be a school year with lessons, 2 to 5, not \"%1\"", {std::string(typed)});
}
