// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One kind of question: a conversion between a smaller and a larger unit,
// where one larger unit is `factor` smaller units. The one table of kinds:
// the drill window's kind selector, the worksheet maker's window and its
// command line all take their kinds from here.
struct QuestionKindInfo {
    const char *name;  // the command line's name, ASCII
    const char *label; // the kind selector's caption, UTF-8
    const char *smallerUnit;
    const char *largerUnit;
    double factor;
    int width;
    int largerDecimals;
    // Normal mode draws the smaller-unit number: below normalBound, plus normalOffset.
    std::int32_t normalBound;
    std::int32_t normalOffset;
    // Whole-numbers mode draws the larger-unit number: below wholeBound, plus 1.
    std::int32_t wholeBound;
    // The school year (学年) in which the Course of Study (2017) brings in
    // the kind's units.
    int grade;
    // The 学習指導要領コード (16 characters) of the Course of Study's item
    // that brings in the kind's units, as the 学習指導要領LOD names it
    // (https://w3id.org/jp-cos/<code>); empty where none is known.
    const char *courseOfStudyCode;
    // Whether the drill asks it too; the worksheet maker asks every kind.
    bool inDrill;
    // Whether the larger unit is a plain decimal (小数), so that a question
    // in it shows the number alone.
    bool largerIsBareDecimal;
};

namespace kindRows {

inline constexpr bool kDrill = true;
inline constexpr bool kMakerOnly = false;
inline constexpr bool kWithUnit = false;
inline constexpr bool kBareDecimal = true;

// The items of 小学校学習指導要領 (2017 告示) 算数 that bring in the units, by
// their codes in the 学習指導要領LOD (https://w3id.org/jp-cos/, data at
// https://github.com/jp-cos/jp-cos.github.io, folder 825/ for 算数).
// 第2学年 C(1)ア(ア): mm, cm, m and mL, dL, L.
inline constexpr const char *kGrade2LengthsAndLiquids = "8250223311100000";
// 第3学年 C(1)ア(ア): km, g, kg.
inline constexpr const char *kGrade3LengthsAndWeights = "8250233311100000";
// 第3学年 内容の取扱い(7): t.
inline constexpr const char *kTonnes = "8250235700000000";
// 第4学年 B(4)ア(ア): cm², m², km².
inline constexpr const char *kGrade4Areas = "8250243241100000";
// 第4学年 内容の取扱い(8): a, ha.
inline constexpr const char *kAresAndHectares = "8250245800000000";
// 第5学年 B(4)ア(ア): cm³, m³ (the litre is the 第2学年's かさ).
inline constexpr const char *kGrade5Volumes = "8250253241100000";
// 第5学年 C(3)ア(イ): 百分率.
inline constexpr const char *kPercentages = "8250253331200000";

} // namespace kindRows

// The one table of kinds. A kind's index is its place here, the same in every
// face and in every record; the drill's kinds come first, in its kind
// selector's order, so that an item's index there is its kind's. A new kind
// is one row, after the others.
inline constexpr auto kKinds = [] {
    using namespace kindRows;
    return std::to_array<QuestionKindInfo>({
        {"mm-cm", "ｍｍ←→ｃｍ", "mm", "cm", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit},
        {"cm-m", "ｃｍ←→ｍ", "cm", "m", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit},
        {"mm-m", "ｍｍ←→ｍ", "mm", "m", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit},
        {"m-km", "ｍ←→ｋｍ", "m", "km", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights, kDrill, kWithUnit},
        {"g-kg", "ｇ←→ｋｇ", "g", "kg", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights, kDrill, kWithUnit},
        {"cm2-m2", "平方ｃｍ←→平方ｍ", "平方cm", "平方m", 10000, 7, 4, 320000, 1, 10, 4, kGrade4Areas, kDrill, kWithUnit},
        {"m2-km2", "平方ｍ←→平方ｋｍ", "平方m", "平方km", 1000000, 9, 6, 3200000, 0, 19, 4, kGrade4Areas, kDrill, kWithUnit},
        {"m2-ha", "平方ｍ←→ha", "平方m", "ha", 10000, 7, 4, 320000, 1, 10, 4, kAresAndHectares, kDrill, kWithUnit},
        {"cm3-m3", "立方ｃｍ←→立方ｍ", "立方cm", "立方m", 1000000, 9, 6, 3200000, 0, 19, 5, kGrade5Volumes, kDrill, kWithUnit},
        {"cm3-l", "立方ｃｍ←→リットル", "立方cm", "ﾘｯﾄﾙ", 1000, 6, 3, 22000, 1, 10, 5, kGrade5Volumes, kDrill, kWithUnit},
        {"percent", "割合←→％", "％", "小数", 100, 6, 2, 1000, 0, 10, 5, kPercentages, kDrill, kBareDecimal},
        {"dl-l", "ｄＬ←→Ｌ", "dL", "L", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit},
        {"ml-dl", "ｍＬ←→ｄＬ", "mL", "dL", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit},
        {"ml-l", "ｍＬ←→Ｌ", "mL", "L", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit},
        {"kg-t", "ｋｇ←→ｔ", "kg", "t", 1000, 6, 3, 22000, 1, 10, 3, kTonnes, kMakerOnly, kWithUnit},
        {"m2-a", "平方ｍ←→ａ", "平方m", "a", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares, kMakerOnly, kWithUnit},
        {"a-ha", "ａ←→ha", "a", "ha", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares, kMakerOnly, kWithUnit},
    });
}();

inline constexpr int kKindCount = static_cast<int>(kKinds.size());

// Indexed from 0 to kKindCount - 1; any other index is a fault of the caller.
const QuestionKindInfo &questionKind(int kind);

// How many kinds the drill asks: the first ones of the table.
int drillKindCount();

// The kind index of a name, in any letter case; nothing for an unknown name.
std::optional<int> kindOfName(std::string_view name);

// The kinds of a school year, in the table's order; none for a year that
// brings in no units of the table.
std::vector<int> kindsOfGrade(int grade);

// The school years that bring in kinds, from the lowest.
std::vector<int> schoolYears();

// The name that stands for every kind of the worksheet maker.
inline constexpr const char *kAllKinds = "all";

// Every name, `all` last, separated by ", ", for messages.
std::string allKindNames();
