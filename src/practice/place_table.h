// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The place-value table (位取りの表) of a question: one column for each power
// of ten of the smaller unit, so that both numbers' digits stand where they
// are worth the same. The columns run from the larger unit's ones place to
// the smaller unit's, with the places between them, and further out only as
// far as a number's digits go (10m above m, 0.1cm below cm):
//   mm-cm, dL-L: cm | mm;              cm-m, m²-a, a-ha, mL-dL: m | (10cm) | cm;
//   mm-m, m-km, g-kg, kg-t, mL-L, cm³-L: m | (100mm) | (10mm) | mm;
//   cm²-m², m²-ha: m² | (1000cm²) | (100cm²) | (10cm²) | cm²;
//   m²-km², cm³-m³: km² | (100000m²) | … | (10m²) | m²;
//   percent: 1 | (10%) | %.
struct PlaceColumn {
    std::string label; // "m", "(10cm)", "cm"
    int place = 0;     // the power of ten of the smaller unit that a digit here counts
    bool unit = false; // a unit's own ones place
    bool operator==(const PlaceColumn &) const = default;
};

// What a row of the table holds: the question's given number, the right
// answer, or the answer typed when it is wrong.
enum class PlaceRowRole { Given, Answer, Typed };

struct PlaceRow {
    PlaceRowRole role = PlaceRowRole::Given;
    std::string text;                // the number with its units, "2.5m"
    std::vector<std::string> digits; // one for each column: a digit as written, or empty
    int pointAfter = -1;             // the column whose digit the decimal point follows, or -1
    bool operator==(const PlaceRow &) const = default;
};

struct PlaceTable {
    std::vector<PlaceColumn> columns; // the highest place first
    std::vector<PlaceRow> rows;
};

// The numbers' table: each a number as parts (1m20cm is one number of two
// parts), each part's digits as written, with no blanks ("2.5", "0.48"). A
// number whose parts would put two digits in one place (1m and 350cm typed
// in the boxes of □m□cm) cannot be shown in a row and has none.
struct PlaceNumber {
    PlaceRowRole role = PlaceRowRole::Given;
    std::vector<QuantityPart> parts;
};
PlaceTable placeTable(int kind, const std::vector<PlaceNumber> &numbers);

// The digits of a typed answer, read as the pages read one (full-width forms
// as their keys, blanks around it left out), when they are plain digits with
// at most one point; nothing for any other text.
std::optional<std::string> plainDigits(std::string_view typed);
