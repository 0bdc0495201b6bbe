// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random_source.h"

#include <string>
#include <string_view>
#include <vector>

// A question as parts of quantities, for the worksheets and pages of lessons:
// what is given (135cm, or 1m20cm) and what is asked, a box for each part
// (□m□cm).

// A number in one of its kind's two units.
struct QuantityPart {
    std::string number; // as written, with no blanks: "1", "2.5", "0.125"
    bool larger = false;
    bool operator==(const QuantityPart &) const = default;
};

struct QuantityQuestion {
    int kind = -1; // in the table of kinds; none for a question with no parts
    std::vector<QuantityPart> given; // one part, or the larger then the smaller unit's
    std::vector<QuantityPart> asked; // the answers, in the same order
    bool operator==(const QuantityQuestion &) const = default;
};

// How a unit is written: as the drill writes it (平方m, ﾘｯﾄﾙ) or as
// textbooks do (m², L). A bare decimal's unit is empty either way when it
// is given, and the drill's "小数" when it is asked.
enum class UnitStyle { Drill, Textbook };

std::string unitText(int kind, bool larger, UnitStyle style, bool asked = false);

// The parts one after the other, each number and its unit: "1m20cm".
std::string partsText(int kind, const std::vector<QuantityPart> &parts, UnitStyle style, bool asked = false);

// One question of `kind` for a lesson of school year `year`, with that
// year's numbers and forms (kinds.h): first the form (to the larger unit,
// to the smaller, and where the year has mixed units from them and to
// them), then the numbers. With wholeOnly the larger-unit number is whole.
QuantityQuestion drawLessonQuestion(int kind, int year, bool wholeOnly, RandomSource &random);

// The parts of a question drawn as the drill draws it, from its texts: the
// number before the question's unit and the answer's number, blanks left out;
// mixed units as the practice page records them, each part's number before
// its unit ("1m20cm", an answer "1m20" in cm).
QuantityQuestion quantityOfDrillTexts(int kind, std::string_view questionText, std::string_view answerUnit,
                                      std::string_view answerText);

// Whether the answers typed in the boxes, one for each part asked, are the
// question's, each read as the web pages read an answer (full-width forms
// as their keys) and compared as the drill compares it.
bool answeredRight(const QuantityQuestion &question, const std::vector<std::string> &typed);
