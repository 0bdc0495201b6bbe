// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/kinds.h"

#include "core/ascii_case.h"

#include <algorithm>

namespace {

constexpr int drillKinds()
{
    int count = 0;
    while (count < kKindCount && kKinds[static_cast<std::size_t>(count)].inDrill)
        ++count;
    return count;
}

// The drill's kind selector takes the first kinds of the table.
static_assert(std::none_of(kKinds.begin() + drillKinds(), kKinds.end(),
                           [](const QuestionKindInfo &kind) { return kind.inDrill; }),
              "the drill's kinds come first in the table");

constexpr bool sameName(const char *a, const char *b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr int kindNamed(const char *name)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (sameName(kKinds[static_cast<std::size_t>(kind)].name, name))
            return kind;
    }
    return -1;
}

constexpr std::int64_t powerOfTen(int places)
{
    std::int64_t power = 1;
    for (int place = 0; place < places; ++place)
        power *= 10;
    return power;
}

// Every row names a kind, asks whole smaller-unit numbers and is the only
// one of its kind and year; every kind has a row of the year that brings it
// in, and the rows of a kind come by year.
constexpr bool yearRowsSound()
{
    for (std::size_t row = 0; row < kKindYears.size(); ++row) {
        const KindYearNumbers &numbers = kKindYears[row];
        const int kind = kindNamed(numbers.kind);
        if (kind < 0 || numbers.low < 1 || numbers.high < numbers.low || numbers.places < 0 || numbers.mixedHigh < 0)
            return false;
        const double factor = kKinds[static_cast<std::size_t>(kind)].factor;
        if (static_cast<std::int64_t>(factor) % powerOfTen(numbers.places) != 0)
            return false;
        if (numbers.year < kKinds[static_cast<std::size_t>(kind)].grade)
            return false;
        for (std::size_t other = 0; other < row; ++other) {
            if (sameName(kKindYears[other].kind, numbers.kind) && kKindYears[other].year >= numbers.year)
                return false;
        }
    }
    for (const QuestionKindInfo &kind : kKinds) {
        bool broughtIn = false;
        for (const KindYearNumbers &numbers : kKindYears)
            broughtIn = broughtIn || (sameName(numbers.kind, kind.name) && numbers.year == kind.grade);
        if (!broughtIn)
            return false;
    }
    return true;
}
static_assert(yearRowsSound(), "each kind's numbers by year: a row of the year that brings it in, then by year");

} // namespace

int drillKindCount()
{
    return drillKinds();
}

std::vector<int> kindsOfGrade(int grade)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const bool asked = std::any_of(kKindYears.begin(), kKindYears.end(), [&](const KindYearNumbers &numbers) {
            return numbers.year == grade && sameName(numbers.kind, kKinds[static_cast<std::size_t>(kind)].name);
        });
        if (asked)
            kinds.push_back(kind);
    }
    return kinds;
}

std::vector<int> kindsBroughtIn(int grade)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kKinds[static_cast<std::size_t>(kind)].grade == grade)
            kinds.push_back(kind);
    }
    return kinds;
}

const KindYearNumbers &kindYearNumbers(int kind, int year)
{
    const char *name = questionKind(kind).name;
    const KindYearNumbers *first = nullptr;
    const KindYearNumbers *latest = nullptr;
    for (const KindYearNumbers &numbers : kKindYears) {
        if (!sameName(numbers.kind, name))
            continue;
        if (first == nullptr)
            first = &numbers;
        if (numbers.year <= year)
            latest = &numbers;
    }
    return latest != nullptr ? *latest : *first;
}

std::vector<int> lessonYears()
{
    std::vector<int> years;
    for (const KindYearNumbers &numbers : kKindYears) {
        if (std::find(years.begin(), years.end(), numbers.year) == years.end())
            years.push_back(numbers.year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

std::vector<int> lessonYearsOf(int kind)
{
    const char *name = questionKind(kind).name;
    std::vector<int> years;
    for (const KindYearNumbers &numbers : kKindYears) {
        if (sameName(numbers.kind, name))
            years.push_back(numbers.year);
    }
    return years;
}

std::vector<int> schoolYears()
{
    std::vector<int> years;
    for (const QuestionKindInfo &kind : kKinds) {
        if (std::find(years.begin(), years.end(), kind.grade) == years.end())
            years.push_back(kind.grade);
    }
    std::sort(years.begin(), years.end());
    return years;
}

const QuestionKindInfo &questionKind(int kind)
{
    return kKinds.at(static_cast<std::size_t>(kind));
}

std::optional<int> kindOfName(std::string_view name)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (sameIgnoringCase(name, kKinds[static_cast<std::size_t>(kind)].name))
            return kind;
    }
    return std::nullopt;
}

std::string allKindNames()
{
    std::string names;
    for (const QuestionKindInfo &kind : kKinds)
        names += std::string(kind.name) + ", ";
    return names + kAllKinds;
}
