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
        entries.push_back({std::move(record.questionText), std::move(record.answerUnit), std::move(record.answerText)});
    }
    return entries;
}
