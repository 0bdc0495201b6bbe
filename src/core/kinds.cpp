// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/kinds.h"

#include "core/ascii_case.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QuestionKindInfo, kKindCount> kKinds{{
    {"mm-cm", "ｍｍ←→ｃｍ", "mm", "cm", 10, 6, 1, 3200, 1, 10, 2},
    {"cm-m", "ｃｍ←→ｍ", "cm", "m", 100, 6, 2, 3200, 1, 10, 2},
    {"mm-m", "ｍｍ←→ｍ", "mm", "m", 1000, 6, 3, 22000, 1, 10, 2},
    {"m-km", "ｍ←→ｋｍ", "m", "km", 1000, 6, 3, 22000, 1, 10, 3},
    {"g-kg", "ｇ←→ｋｇ", "g", "kg", 1000, 6, 3, 22000, 1, 10, 3},
    {"cm2-m2", "平方ｃｍ←→平方ｍ", "平方cm", "平方m", 10000, 7, 4, 320000, 1, 10, 4},
    {"m2-km2", "平方ｍ←→平方ｋｍ", "平方m", "平方km", 1000000, 9, 6, 3200000, 0, 19, 4},
    {"m2-ha", "平方ｍ←→ha", "平方m", "ha", 10000, 7, 4, 320000, 1, 10, 4},
    {"cm3-m3", "立方ｃｍ←→立方ｍ", "立方cm", "立方m", 1000000, 9, 6, 3200000, 0, 19, 5},
    {"cm3-l", "立方ｃｍ←→リットル", "立方cm", "ﾘｯﾄﾙ", 1000, 6, 3, 22000, 1, 10, 5},
    {"percent", "割合←→％", "％", "小数", 100, 6, 2, 1000, 0, 10, 5},
    // The worksheet maker's own kinds.
    {"dl-l", "ｄＬ←→Ｌ", "dL", "L", 10, 6, 1, 3200, 1, 10, 2},
    {"ml-dl", "ｍＬ←→ｄＬ", "mL", "dL", 100, 6, 2, 3200, 1, 10, 2},
    {"ml-l", "ｍＬ←→Ｌ", "mL", "L", 1000, 6, 3, 22000, 1, 10, 2},
    {"kg-t", "ｋｇ←→ｔ", "kg", "t", 1000, 6, 3, 22000, 1, 10, 3},
    {"m2-a", "平方ｍ←→ａ", "平方m", "a", 100, 6, 2, 3200, 1, 10, 4},
    {"a-ha", "ａ←→ha", "a", "ha", 100, 6, 2, 3200, 1, 10, 4},
}};

} // namespace

std::vector<int> kindsOfGrade(int grade)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kKinds[static_cast<std::size_t>(kind)].grade == grade)
            kinds.push_back(kind);
    }
    return kinds;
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
