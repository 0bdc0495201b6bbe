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
    // The units as textbooks write them (m², cm³, L, %), for the maker's
    // classroom worksheets; a bare decimal's is empty.
    const char *smallerSymbol;
    const char *largerSymbol;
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
        {"mm-cm", "ｍｍ←→ｃｍ", "mm", "cm", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit, "mm", "cm"},
        {"cm-m", "ｃｍ←→ｍ", "cm", "m", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit, "cm", "m"},
        {"mm-m", "ｍｍ←→ｍ", "mm", "m", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids, kDrill, kWithUnit, "mm", "m"},
        {"m-km", "ｍ←→ｋｍ", "m", "km", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights, kDrill, kWithUnit, "m", "km"},
        {"g-kg", "ｇ←→ｋｇ", "g", "kg", 1000, 6, 3, 22000, 1, 10, 3, kGrade3LengthsAndWeights, kDrill, kWithUnit, "g", "kg"},
        {"cm2-m2", "平方ｃｍ←→平方ｍ", "平方cm", "平方m", 10000, 7, 4, 320000, 1, 10, 4, kGrade4Areas, kDrill, kWithUnit, "cm²", "m²"},
        {"m2-km2", "平方ｍ←→平方ｋｍ", "平方m", "平方km", 1000000, 9, 6, 3200000, 0, 19, 4, kGrade4Areas, kDrill, kWithUnit, "m²", "km²"},
        {"m2-ha", "平方ｍ←→ha", "平方m", "ha", 10000, 7, 4, 320000, 1, 10, 4, kAresAndHectares, kDrill, kWithUnit, "m²", "ha"},
        {"cm3-m3", "立方ｃｍ←→立方ｍ", "立方cm", "立方m", 1000000, 9, 6, 3200000, 0, 19, 5, kGrade5Volumes, kDrill, kWithUnit, "cm³", "m³"},
        {"cm3-l", "立方ｃｍ←→リットル", "立方cm", "ﾘｯﾄﾙ", 1000, 6, 3, 22000, 1, 10, 5, kGrade5Volumes, kDrill, kWithUnit, "cm³", "L"},
        {"percent", "割合←→％", "％", "小数", 100, 6, 2, 1000, 0, 10, 5, kPercentages, kDrill, kBareDecimal, "%", ""},
        {"dl-l", "ｄＬ←→Ｌ", "dL", "L", 10, 6, 1, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit, "dL", "L"},
        {"ml-dl", "ｍＬ←→ｄＬ", "mL", "dL", 100, 6, 2, 3200, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit, "mL", "dL"},
        {"ml-l", "ｍＬ←→Ｌ", "mL", "L", 1000, 6, 3, 22000, 1, 10, 2, kGrade2LengthsAndLiquids, kMakerOnly, kWithUnit, "mL", "L"},
        {"kg-t", "ｋｇ←→ｔ", "kg", "t", 1000, 6, 3, 22000, 1, 10, 3, kTonnes, kMakerOnly, kWithUnit, "kg", "t"},
        {"m2-a", "平方ｍ←→ａ", "平方m", "a", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares, kMakerOnly, kWithUnit, "m²", "a"},
        {"a-ha", "ａ←→ha", "a", "ha", 100, 6, 2, 3200, 1, 10, 4, kAresAndHectares, kMakerOnly, kWithUnit, "a", "ha"},
    });
}();

inline constexpr int kKindCount = static_cast<int>(kKinds.size());

// What a school year asks of a kind: the numbers it has learned. The
// larger-unit number of a plain question is n / 10^places for n from low to
// high, the smaller-unit number n · factor / 10^places, whole; mixed units
// (複名数, 1m20cm) are `a` larger and `b` smaller units with a from 1 to
// mixedHigh and b from 1 to factor − 1, or none with mixedHigh 0.
struct KindYearNumbers {
    const char *kind; // a name of the table of kinds
    int year;         // 学年, 1 to 6
    int places;       // decimals of the larger-unit number
    std::int32_t low;
    std::int32_t high;
    std::int32_t mixedHigh;
    // Where the year's numbers come from: the Course of Study (2017) or its
    // 解説 算数編, as the README's table of kinds by year cites them.
    const char *source;
};

namespace kindYearSources {
// 小学校学習指導要領（平成29年告示）算数 and its 解説 算数編 (文部科学省):
// year 2 counts to 10 000 and brings in mm, cm, m, mL, dL, L; no decimals.
inline constexpr const char *kYear2 = "第2学年 A(1) 1万までの数、C(1) 長さ・かさ";
// Year 3: decimals to the tenths (0.1 L = 1 dL, 0.1 cm = 1 mm), km, g, kg, t.
inline constexpr const char *kYear3 = "第3学年 A 小数（1/10の位）、C(1) 長さ・重さ、t";
// Year 4: decimals to the thousandths (42.195 km = 42195 m), the areas.
inline constexpr const char *kYear4 = "第4学年 A 小数（1/1000の位まで）、B(4) 面積、a・ha";
// Year 5: a decimal times 10, 100, 1000 or a tenth, a hundredth; the
// volumes (1 L = 1000 cm³); 百分率.
inline constexpr const char *kYear5 = "第5学年 A(1) 10倍・1/10と小数点、B(4) 体積、百分率";
} // namespace kindYearSources

// Each kind's numbers by school year, from the year that brings it in; a
// kind asked in several years has a row for each. A year's kinds for a
// lesson are the kinds with a row of that year.
inline constexpr auto kKindYears = [] {
    using namespace kindYearSources;
    return std::to_array<KindYearNumbers>({
        // year 2: whole numbers; mixed units with m, cm and mm, L and dL
        {"mm-cm", 2, 0, 1, 99, 20, kYear2},
        {"cm-m", 2, 0, 1, 9, 9, kYear2},
        {"mm-m", 2, 0, 1, 9, 0, kYear2},
        {"dl-l", 2, 0, 1, 20, 9, kYear2},
        {"ml-dl", 2, 0, 1, 20, 0, kYear2},
        {"ml-l", 2, 0, 1, 9, 0, kYear2},
        // year 3: tenths; mixed units with km and m, kg and g, t and kg, L and mL
        {"mm-cm", 3, 1, 1, 999, 99, kYear3},
        {"cm-m", 3, 1, 1, 99, 9, kYear3},
        {"dl-l", 3, 1, 1, 999, 20, kYear3},
        {"m-km", 3, 0, 1, 9, 9, kYear3},
        {"g-kg", 3, 0, 1, 9, 9, kYear3},
        {"kg-t", 3, 0, 1, 9, 9, kYear3},
        {"ml-l", 3, 0, 1, 9, 9, kYear3},
        // year 4: to the thousandths; areas in whole numbers
        {"cm-m", 4, 2, 1, 999, 0, kYear4},
        {"mm-m", 4, 3, 1, 19999, 0, kYear4},
        {"m-km", 4, 3, 1, 19999, 0, kYear4},
        {"g-kg", 4, 3, 1, 19999, 0, kYear4},
        {"kg-t", 4, 3, 1, 19999, 0, kYear4},
        {"ml-l", 4, 3, 1, 19999, 0, kYear4},
        {"cm2-m2", 4, 0, 1, 99, 0, kYear4},
        {"m2-km2", 4, 0, 1, 9, 0, kYear4},
        {"m2-a", 4, 0, 1, 99, 0, kYear4},
        {"a-ha", 4, 0, 1, 99, 0, kYear4},
        {"m2-ha", 4, 0, 1, 99, 0, kYear4},
        // year 5: volumes, the litre as 1000 cm³, percentages; areas in decimals
        {"cm3-m3", 5, 0, 1, 9, 0, kYear5},
        {"cm3-l", 5, 3, 1, 19999, 0, kYear5},
        {"percent", 5, 2, 1, 200, 0, kYear5},
        {"cm2-m2", 5, 2, 1, 999, 0, kYear5},
        {"m2-ha", 5, 2, 1, 999, 0, kYear5},
    });
}();

// The kind's numbers for a lesson of `year`: its row of that year, else of
// the latest year before it, else (a kind the year has not met) its first.
const KindYearNumbers &kindYearNumbers(int kind, int year);

// The school years with rows of kinds, from the lowest.
std::vector<int> lessonYears();

// The school years whose lessons ask the kind (its rows), from the lowest.
std::vector<int> lessonYearsOf(int kind);

// Indexed from 0 to kKindCount - 1; any other index is a fault of the caller.
const QuestionKindInfo &questionKind(int kind);

// How many kinds the drill asks: the first ones of the table.
int drillKindCount();

// The kind index of a name, in any letter case; nothing for an unknown name.
std::optional<int> kindOfName(std::string_view name);

// The kinds of a school year's lessons (those with a row of that year), in
// the table's order; none for a year with no rows.
std::vector<int> kindsOfGrade(int grade);

// The kinds whose units a school year brings in (the `grade` column), in the
// table's order: the maker's columns of kinds by year.
std::vector<int> kindsBroughtIn(int grade);

// The school years that bring in kinds, from the lowest.
std::vector<int> schoolYears();

// The name that stands for every kind of the worksheet maker.
inline constexpr const char *kAllKinds = "all";

// Every name, `all` last, separated by ", ", for messages.
std::string allKindNames();
