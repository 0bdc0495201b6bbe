// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/question_draw.h"
#include "sheet_layout/drill_sheet.h"

#include <functional>
#include <vector>

// The one way sheets get their questions: `count` questions, each the record
// of one draw of `next`, in the order drawn, with the leading blanks of their
// number texts. The print button draws through the quiz's MakeQuestion, the
// worksheet maker from a seeded stream of its own.
std::vector<SheetEntry> fillQuestions(int count, const std::function<QuestionRecord()> &next);

// A maker's entry of a question drawn as the drill draws it: its texts, and
// its parts read from them.
SheetEntry sheetEntryOf(int kind, QuestionRecord record);

// A maker's entry of a lesson's question: its parts, and texts as the drill
// writes a question ("1m20cm", asked in "cm"); a question asked in two units
// is asked in "m　cm" and answered "1m35cm".
SheetEntry sheetEntryOf(const QuantityQuestion &question);
