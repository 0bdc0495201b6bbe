// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "practice/place_table.h"
#include "records/mistake_kind.h"

#include <string>
#include <vector>

// Why a question's answer is what it is (どうして？), as parts that a page
// lays out and a synthesizer reads (spoken_text.h): no page, only what is on it.

// Quantities equal to each other, each side a sum of quantities, each of
// one or more parts: "100cm + 20cm = 120cm".
struct Equation {
    std::vector<std::vector<QuantityPart>> left;
    std::vector<std::vector<QuantityPart>> right;
    bool operator==(const Equation &) const = default;
};

struct Explanation {
    int kind = -1;
    Equation relation;          // one larger unit in smaller ones: 1m = 100cm, 1 = 100%
    PlaceTable places;          // the given number, the answer and a wrong typed answer
    std::vector<Equation> sums; // mixed units: 1m = 100cm, 100cm + 20cm = 120cm
    Equation answer;            // 2.5m = 250cm
    bool right = false;         // whether the typed answer was the question's
    // The typed answer's mistake as the records tell it, for one box; a line
    // says so when it is the wrong way round or a power of ten off.
    Mistake mistake;
};

// The explanation of a question and the answers typed in its boxes, one for
// each part asked (any other count is wrong, with no mistake told).
Explanation explainQuestion(const QuantityQuestion &question, const std::vector<std::string> &typed);

// An equation as a line: "1m = 100cm", the units as textbooks write them.
std::string equationText(int kind, const Equation &equation);

// The line a mistake gets, with the smaller unit as given ("cm" for the eye,
// "センチメートル" for the ear); empty for one that gets none.
std::string mistakeLine(const Mistake &mistake, const std::string &smallerUnit);

// The explanation's lines in their order: the relation, the sums, the
// answer, and the mistake's line if it has one.
std::vector<std::string> explanationLines(const Explanation &explanation);
