// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/kinds.h"

#include "core/ascii_case.h"

#include <algorithm>
#include <array>

namespace {

// The items of 小学校学習指導要領 (2017 告示) 算数 that bring in the units, by
// their codes in the 学習指導要領LOD (https://w3id.org/jp-cos/, data at
// https://github.com/jp-cos/jp-cos.github.io, folder 825/ for 算数).
// 第2学年 C(1)ア(ア): mm, cm, m and mL, dL, L.
constexpr const char *kGrade2LengthsAndLiquids = "8250223311100000";
// 第3学年 C(1)ア(ア): km, g, kg.
constexpr const char *kGrade3LengthsAndWeights = "8250233311100000";
// 第3学年 内容の取扱い(7): t.
constexpr const char *kTonnes = "8250235700000000";
// 第4学年 B(4)ア(ア): cm², m², km².
constexpr const char *kGrade4Areas = "8250243241100000";
// 第4学年 内容の取扱い(8): a, ha.
constexpr const char *kAresAndHectares = "8250245800000000";
// 第5学年 B(4)ア(ア): cm³, m³ (the litre is the 第2学年's かさ).
constexpr const char *kGrade5Volumes = "8250253241100000";
// 第5学年 C(3)ア(イ): 百分率.
constexpr const char *kPercentages = "8250253331200000";

constexpr std::array<QuestionKindInfo, kKindCount> kKinds{{
    {"mm-cm", "ｍｍ←→ｃｍ", "mm", "cm", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"cm-m", "ｃｍ←→ｍ", "cm", "m", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"mm-m", "ｍｍ←→ｍ", "mm", "m", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"m-km", "ｍ←→ｋｍ", "m", "km", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights},
    {"g-kg", "ｇ←→ｋｇ", "g", "kg", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights},
    {"cm2-m2", "平方ｃｍ←→平方ｍ", "平方cm", "平方m", 10000, 7, 4, 320000, 1, 10, 4, kGrade4Areas},
    {"m2-km2", "平方ｍ←→平方ｋｍ", "平方m", "平方km", 1000000, 9, 6, 3200000, 0, 19, 4, kGrade4Areas},
    {"m2-ha", "平方ｍ←→ha", "平方m", "ha", 10000, 7, 4, 320000, 1, 10, 4, kAresAndHectares},
    {"cm3-m3", "立方ｃｍ←→立方ｍ", "立方cm", "立方m", 1000000, 9, 6, 3200000, 0, 19, 5, kGrade5Volumes},
    {"cm3-l", "立方ｃｍ←→リットル", "立方cm", "ﾘｯﾄﾙ", 1000, 6, 3, 22000, 1, 10, 5, kGrade5Volumes},
    {"percent", "割合←→％", "％", "小数", 100, 6, 2, 1000, 0, 10, 5, kPercentages},
    // The worksheet maker's own kinds.
    {"dl-l", "ｄＬ←→Ｌ", "dL", "L", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"ml-dl", "ｍＬ←→ｄＬ", "mL", "dL", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"ml-l", "ｍＬ←→Ｌ", "mL", "L", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids},
    {"kg-t", "ｋｇ←→ｔ", "kg", "t", 1000, 6, 3, 22000, 1, 10, 3, kTonnes},
    {"m2-a", "平方ｍ←→ａ", "平方m", "a", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares},
    {"a-ha", "ａ←→ha", "a", "ha", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares},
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
