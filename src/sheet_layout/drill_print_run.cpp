// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/drill_print_run.h"

#include "core/program_texts.h"
#include "core/quiz_session.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_questions.h"
#include "sheet_layout/drill_sheet.h"

#include <algorithm>

namespace {

constexpr std::int32_t kRows = static_cast<std::int32_t>(std::tuple_size_v<SheetBuffer>);

} // namespace

PrintBox firstPrintBox(bool countChosen)
{
    return countChosen ? PrintBox::Confirmation : PrintBox::Information;
}

PrintBox printBoxAfterInformation(bool answeredOk)
{
    return answeredOk ? PrintBox::None : PrintBox::Confirmation;
}

bool printAsksConfirmation(bool countChosen, const std::function<bool()> &informationAnsweredOk)
{
    PrintBox box = firstPrintBox(countChosen);
    if (box == PrintBox::Information)
        box = printBoxAfterInformation(informationAnsweredOk());
    return box == PrintBox::Confirmation;
}

std::int32_t sheetPairs(std::int32_t questionTotal)
{
    return questionTotal <= 0 ? 1 : questionTotal / kRows + (questionTotal % kRows != 0 ? 1 : 0);
}

Outcome printQuizSheets(QuizSession &session, SheetPrinter &printer)
{
    session.face().showText(QuizField::Message, texts::kPrinting);
    if (Outcome set = printer.setup(); !set)
        return set;

    const std::int32_t total = session.state().QuestionTotal;
    // The number of pairs is known before the first: a sheet that fails to
    // print ends the run instead of leaving it to wait for a row count.
    for (std::int32_t pair = 0; pair < sheetPairs(total); ++pair) {
        const Result<SheetPrinter::Area> area = printer.printableArea();
        if (!area)
            return area.outcome();
        const PageGeometry page = PageGeometry::ofPrintableArea(area->width, area->height);
        const std::vector<SheetEntry> drawn = fillQuestions(kRows, [&session] {
            session.MakeQuestion();
            return session.question();
        });
        SheetBuffer buffer;
        std::copy(drawn.begin(), drawn.end(), buffer.begin());
        for (const SheetKind kind : {SheetKind::Question, SheetKind::Answer}) {
            std::int32_t questionCounter = pair * kRows + 1;
            const Outcome printed = printer.printSheet([&](SheetCanvas &canvas) {
                drawSheet(canvas, page, buffer, kind, total, questionCounter);
            });
            if (!printed)
                return printed;
        }
    }
    return {};
}
