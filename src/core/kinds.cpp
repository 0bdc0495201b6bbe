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

} // namespace

int drillKindCount()
{
    return drillKinds();
}

std::vector<int> kindsOfGrade(int grade)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kKinds[static_cast<std::size_t>(kind)].grade == grade)
            kinds.push_back(kind);
    }
    return kinds;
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
