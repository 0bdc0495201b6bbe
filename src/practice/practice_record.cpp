// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_record.h"

#include "core/kinds.h"
#include "core/typed_answer.h"

namespace {

// The texts of the boxes, each but the last followed by its unit.
std::string answerParts(const QuantityQuestion &question, const std::vector<std::string> &numbers)
{
    std::string text;
    for (std::size_t part = 0; part < numbers.size(); ++part) {
        text += numbers[part];
        if (part + 1 < numbers.size() && part < question.asked.size())
            text += unitText(question.kind, question.asked[part].larger, UnitStyle::Drill, true);
    }
    return text;
}

} // namespace

QuestionRecord questionRecordOf(const QuantityQuestion &question)
{
    QuestionRecord record;
    std::vector<std::string> numbers;
    for (const QuantityPart &part : question.asked)
        numbers.push_back(part.number);
    record.questionText = partsText(question.kind, question.given, UnitStyle::Drill);
    record.answerText = answerParts(question, numbers);
    if (!question.asked.empty()) {
        const bool larger = question.asked.back().larger;
        record.answerUnit = unitText(question.kind, larger, UnitStyle::Drill, true);
        // A larger part before a smaller last one counts factor of its units.
        const double factor = questionKind(question.kind).factor;
        for (const QuantityPart &part : question.asked)
            record.answerValue += readTypedAnswer(part.number).value_or(0) * (part.larger && !larger ? factor : 1);
    }
    return record;
}

std::string typedRecordText(const QuantityQuestion &question, const std::vector<std::string> &typed)
{
    return answerParts(question, typed);
}
