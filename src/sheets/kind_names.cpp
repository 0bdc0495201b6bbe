// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kind_names.h"

#include "question_kinds.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<KindName, kQuestionKindCount> kNames{{
    {"mm-cm", "ｍｍ←→ｃｍ"},
    {"cm-m", "ｃｍ←→ｍ"},
    {"mm-m", "ｍｍ←→ｍ"},
    {"m-km", "ｍ←→ｋｍ"},
    {"g-kg", "ｇ←→ｋｇ"},
    {"cm2-m2", "平方ｃｍ←→平方ｍ"},
    {"m2-km2", "平方ｍ←→平方ｋｍ"},
    {"m2-ha", "平方ｍ←→ha"},
    {"cm3-m3", "立方ｃｍ←→立方ｍ"},
    {"cm3-l", "立方ｃｍ←→リットル"},
    {"percent", "割合←→％"},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

const KindName &kindName(int kind)
{
    return kNames.at(static_cast<std::size_t>(kind));
}

std::optional<int> kindOfName(std::string_view name)
{
    for (int kind = 0; kind < kQuestionKindCount; ++kind) {
        if (sameIgnoringCase(name, kNames[static_cast<std::size_t>(kind)].name))
            return kind;
    }
    return std::nullopt;
}

std::string allKindNames()
{
    std::string names;
    for (const KindName &kind : kNames)
        names += std::string(kind.name) + ", ";
    return names + kAllKinds;
}
