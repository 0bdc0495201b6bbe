// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "core/question_draw.h"

#include <string>
#include <vector>

// A lesson question as the records keep a drill's, so that the records page,
// the hand-ins and the mistake boxes read the practice page's answers as the
// drill's: the texts in the drill's units, mixed units as their parts one
// after the other, the answer's last unit as its unit ("1m20cm" = □cm:
// answer "120" in cm; "120cm" = □m□cm: answer "1m20" in cm), and its value in
// that unit. quantityOfDrillTexts reads them back.
QuestionRecord questionRecordOf(const QuantityQuestion &question);

// The answers typed in the boxes as one text of the same form ("1m20").
std::string typedRecordText(const QuantityQuestion &question, const std::vector<std::string> &typed);
