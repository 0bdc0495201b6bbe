// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/spoken_text.h"

#include "practice/practice_texts.h"

#include <string_view>

namespace {

// Joins the terms of one side of an equation with たす; the parts inside a term follow each other
// without it.
std::string spokenSide(int kind, const std::vector<std::vector<QuantityPart>> &side)
{
    std::string text;
    for (const std::vector<QuantityPart> &term : side)
        text += (text.empty() ? "" : practice_texts::kSpokenPlus) + spokenParts(kind, term);
    return text;
}

} // namespace

// Looks the textbook symbol up by exact match. A symbol absent from kUnitReadings gives an empty
// reading, which spokenQuestion treats as a plain decimal, so a new unit needs its entry there.
std::string unitReading(int kind, bool larger)
{
    const std::string symbol = unitText(kind, larger, UnitStyle::Textbook);
    for (const practice_texts::UnitReading &unit : practice_texts::kUnitReadings) {
        if (symbol == unit.symbol)
            return unit.reading;
    }
    return {};
}

std::string spokenParts(int kind, const std::vector<QuantityPart> &parts)
{
    std::string text;
    for (const QuantityPart &part : parts)
        text += part.number + unitReading(kind, part.larger);
    return text;
}

std::string spokenQuestion(const QuantityQuestion &question)
{
    using namespace practice_texts;
    std::string asked;
    for (const QuantityPart &part : question.asked) {
        const std::string reading = unitReading(question.kind, part.larger);
        // The reading decides the box's form: □m□cm becomes "なんメートル なんセンチメートル", while a box
        // without a reading becomes いくつ. The std::string gives both branches one type.
        asked += (asked.empty() ? "" : kSpokenPartsGap) +
                 (reading.empty() ? std::string(kSpokenBoxForNumber) : kSpokenBoxBeforeUnit + reading);
    }
    return spokenParts(question.kind, question.given) + kSpokenIs + asked + kSpokenQuestionEnd;
}

std::string spokenEquation(int kind, const Equation &equation)
{
    using namespace practice_texts;
    return spokenSide(kind, equation.left) + kSpokenIs + spokenSide(kind, equation.right) + kSpokenStatementEnd;
}

// Keeps the order of the reasoning: how the units relate, the sums if there are some, then the
// answer, and last the remark on the mistake.
std::vector<std::string> spokenExplanation(const Explanation &explanation)
{
    std::vector<std::string> lines{spokenEquation(explanation.kind, explanation.relation)};
    for (const Equation &sum : explanation.sums)
        lines.push_back(spokenEquation(explanation.kind, sum));
    lines.push_back(spokenEquation(explanation.kind, explanation.answer));
    // The remark gets the smaller unit's reading in place of its symbol, so that センチメートル is said
    // rather than cm. An empty remark adds no line.
    const std::string mistake = mistakeLine(explanation.mistake, unitReading(explanation.kind, false));
    if (!mistake.empty())
        lines.push_back(mistake);
    return lines;
}
