// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "sheet_layout/sheet_canvas.h"

#include <cstdint>
#include <functional>

class QuizSession;

// What a print run needs of the printer in use.
class SheetPrinter {
public:
    struct Area {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    virtual ~SheetPrinter() = default;
    // The printer's setup dialog; its answer is not looked at.
    virtual Outcome setup() = 0;
    // The printable area in device pixels.
    virtual Result<Area> printableArea() = 0;
    // One job with one page; draw puts the sheet on it. Fails when the sheet
    // could not be printed, painted included.
    virtual Outcome printSheet(const std::function<void(SheetCanvas &)> &draw) = 0;
};

// The print button's boxes: the confirmation box when the count was chosen;
// otherwise the information box comes first, and only a box closed other
// than by OK goes on to the confirmation. The page asks for them one at a
// time (its numbers cross the page's seam, page_seam.h).
enum class PrintBox { None = 0, Information = 1, Confirmation = 2 };
PrintBox firstPrintBox(bool countChosen);
PrintBox printBoxAfterInformation(bool answeredOk);

// Whether the print button goes on to its confirmation box, asking the
// information box first when it comes.
bool printAsksConfirmation(bool countChosen, const std::function<bool()> &informationAnsweredOk);

// The sheet pairs a run prints for a quiz of questionTotal questions: one for
// every ten, and one with only its name boxes when there are none.
std::int32_t sheetPairs(std::int32_t questionTotal);

// The print button's run once it is confirmed, after the session has begun
// printing: "印刷中です", the setup dialog, then for every ten questions of the
// quiz ten questions drawn by the session's MakeQuestion and printed on a
// question sheet and an answer sheet, each page measured afresh. The run
// stops at a step that fails.
Outcome printQuizSheets(QuizSession &session, SheetPrinter &printer);
