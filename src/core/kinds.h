// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
};

// The drill's kinds are the first eleven, in its kind selector's order. The
// worksheet maker also has the conversions the drill leaves out (liquid
// volumes in L, dL and mL; t; a): they come after them, so that a kind's
// index is the same everywhere.
inline constexpr int kDrillKindCount = 11;
inline constexpr int kKindCount = 17;
inline constexpr int kPercentKind = 10;

// Indexed from 0 to kKindCount - 1 (the drill's kind selector's item index
// for the first eleven); any other index is a fault of the caller.
const QuestionKindInfo &questionKind(int kind);

// The kind index of a name, in any letter case; nothing for an unknown name.
std::optional<int> kindOfName(std::string_view name);

// The kinds of a school year, in the table's order; none for a year that
// brings in no units of the table.
std::vector<int> kindsOfGrade(int grade);

// The name that stands for every kind of the worksheet maker.
inline constexpr const char *kAllKinds = "all";

// Every name, `all` last, separated by ", ", for messages.
std::string allKindNames();
