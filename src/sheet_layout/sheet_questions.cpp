// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/sheet_questions.h"

std::vector<SheetEntry> fillQuestions(int count, const std::function<QuestionRecord()> &next)
{
    std::vector<SheetEntry> entries;
    entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int question = 0; question < count; ++question) {
        QuestionRecord record = next();
        entries.push_back({std::move(record.questionText), std::move(record.answerUnit), std::move(record.answerText), {}});
    }
    return entries;
}

SheetEntry sheetEntryOf(int kind, QuestionRecord record)
{
    QuantityQuestion quantity =
        quantityOfDrillTexts(kind, record.questionText, record.answerUnit, record.answerText);
    return {std::move(record.questionText), std::move(record.answerUnit), std::move(record.answerText),
            std::move(quantity)};
}

SheetEntry sheetEntryOf(const QuantityQuestion &question)
{
    SheetEntry entry;
    entry.questionText = partsText(question.kind, question.given, UnitStyle::Drill);
    if (question.asked.size() == 1) {
        entry.answerUnit = unitText(question.kind, question.asked.front().larger, UnitStyle::Drill, true);
        entry.answerText = question.asked.front().number;
    } else {
        for (const QuantityPart &part : question.asked)
            entry.answerUnit += (entry.answerUnit.empty() ? "" : "\u3000") + unitText(question.kind, part.larger, UnitStyle::Drill, true);
        entry.answerText = partsText(question.kind, question.asked, UnitStyle::Drill, true);
    }
    entry.quantity = question;
    return entry;
}
