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
