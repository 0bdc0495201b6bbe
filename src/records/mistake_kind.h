// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// What sort of mistake a wrong answer is, told from the question's expected
// value and the text as typed, read as the drill reads answers
// (core/typed_answer.h):
// - wrongWay: the conversion done the other way (3 cm = □ mm answered 0.3;
//   300 mm = □ cm answered 3000), the typed number being the expected one
//   divided or multiplied by the kind's factor twice; which of the two comes
//   from the answer's unit, the kind's smaller or larger one;
// - powerOfTen: the expected number times 10^power, power not 0 (wrongWay
//   wins where both hold, as it always is one);
// - slip: the same size (the first digit in the same place) and digits one
//   edit apart: one digit changed, added or left out, or two neighbours
//   swapped, trailing zeros not counting (30 for 31, 12.5 for 12.55, 152
//   for 125);
// - other: anything else, and a text that is no number or a sign apart.
// The reasoning is on the decimal digits of both numbers (the shortest ones
// that read back as the very doubles the drill compares), never on a
// tolerance, which misfires on values such as 0.1.
enum class MistakeKind { WrongWay, PowerOfTen, Slip, Other };

struct Mistake {
    MistakeKind kind = MistakeKind::Other;
    int power = 0; // powerOfTen only: +1 is ten times too many
};

// `kind` indexes the table of kinds (core/kinds.h); an answer unit that is
// neither of its units tells no way round, and so no wrongWay.
Mistake mistakeOf(int kind, const std::string &answerUnit, double expected, std::string_view typed);

// The mistake's name in the figures: "wrongWay", "powerOfTen", "slip", "other".
const char *mistakeKindName(MistakeKind kind);
