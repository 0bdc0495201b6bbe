// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_choices.h"

#include "core/kinds.h"
#include "sheet_layout/clock_seed.h"

#include <algorithm>
#include <array>

std::vector<int> chosenKinds(const KindChoice &choice)
{
    std::array<bool, kKindCount> chosen{};
    if (choice.all)
        chosen.fill(true);
    for (const int kind : choice.kinds)
        chosen.at(static_cast<std::size_t>(kind)) = true;
    for (const int year : choice.years) {
        for (const int kind : kindsOfGrade(year))
            chosen[static_cast<std::size_t>(kind)] = true;
    }
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (chosen[static_cast<std::size_t>(kind)])
            kinds.push_back(kind);
    }
    return kinds;
}

bool everyKindChosen(const SheetOptions &options)
{
    return options.kinds.size() == static_cast<std::size_t>(kKindCount);
}

std::optional<int> numbersYearAt(int index)
{
    if (index == 0)
        return SheetOptions{}.year;
    const std::vector<int> years = lessonYears();
    if (index < 0 || index > static_cast<int>(years.size()))
        return std::nullopt;
    return years[static_cast<std::size_t>(index - 1)];
}

std::optional<int> numbersYearIndex(int year)
{
    if (year == SheetOptions{}.year)
        return 0;
    const std::vector<int> years = lessonYears();
    const auto at = std::find(years.begin(), years.end(), year);
    if (at == years.end())
        return std::nullopt;
    return static_cast<int>(at - years.begin()) + 1;
}

MakerReading readMakerChoices(const MakerChoices &choices, std::int64_t clockMilliseconds)
{
    MakerReading reading;
    SheetOptions &options = reading.options;
    options.kinds = chosenKinds(choices.kinds);
    options.wholeOnly = choices.wholeOnly;
    options.paper = choices.paper;
    options.answers = choices.answers;
    options.layout = choices.layout;
    options.year = choices.year;
    // The sets to make are read against the number of sets, so that goes first.
    const bool seedLeftEmpty = makerFieldText(choices.seed).empty();
    for (const auto &[field, typed] : {std::pair{MakerField::Count, &choices.count}, std::pair{MakerField::Sets, &choices.sets},
                                       std::pair{MakerField::OnlySets, &choices.onlySets},
                                       std::pair{MakerField::Seed, &choices.seed}}) {
        if (field == MakerField::Seed && seedLeftEmpty)
            continue;
        if (auto refused = readMakerField(field, *typed, options))
            reading.refusals.push_back({field, std::move(*refused)});
    }
    if (reading.refusals.empty()) {
        if (auto refused = readMakerField(MakerField::Kinds, {}, options))
            reading.refusals.push_back({MakerField::Kinds, std::move(*refused)});
    }
    if (reading.refusals.empty() && seedLeftEmpty) {
        options.seed = seedOfClock(clockMilliseconds);
        reading.seedDrawn = true;
    }
    return reading;
}

void DrawnSeed::drawn(std::uint32_t seed)
{
    shown_ = std::to_string(seed);
}

bool DrawnSeed::optionChanged(std::string_view seedField)
{
    const bool stillShown = shown_ && seedField == *shown_;
    shown_.reset();
    return stillShown;
}

bool DrawnSeed::fieldTyped(MakerField field, std::string_view seedField)
{
    switch (field) {
    case MakerField::Seed: shown_.reset(); return false;
    case MakerField::OnlySets: return false;
    case MakerField::Count:
    case MakerField::Sets:
    case MakerField::Kinds: break;
    }
    return optionChanged(seedField);
}
