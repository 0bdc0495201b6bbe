// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/explanation.h"

#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/typed_answer.h"
#include "practice/practice_texts.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace {

std::int64_t wholeOf(const std::string &number)
{
    std::int64_t value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

QuantityPart smallerPart(std::int64_t value)
{
    return {std::to_string(value), false};
}

// Mixed units (1m20cm) to or from the smaller unit, each larger unit as
// smaller ones first.
std::vector<Equation> mixedSums(const QuantityQuestion &question, std::int64_t factor)
{
    const bool fromMixed = question.given.size() == 2;
    const std::vector<QuantityPart> &mixed = fromMixed ? question.given : question.asked;
    const std::vector<QuantityPart> &single = fromMixed ? question.asked : question.given;
    if (mixed.size() != 2 || single.size() != 1)
        return {};
    const std::vector<QuantityPart> larger{mixed[0]};
    const std::vector<QuantityPart> largerInSmaller{smallerPart(wholeOf(mixed[0].number) * factor)};
    const std::vector<QuantityPart> rest{mixed[1]};
    if (fromMixed)
        return {{{larger}, {largerInSmaller}}, {{largerInSmaller, rest}, {single}}};
    return {{{single}, {largerInSmaller, rest}}, {{largerInSmaller}, {larger}}};
}

std::string sideText(int kind, const std::vector<std::vector<QuantityPart>> &side)
{
    std::string text;
    for (const std::vector<QuantityPart> &term : side)
        text += (text.empty() ? "" : practice_texts::kPlus) + partsText(kind, term, UnitStyle::Textbook, true);
    return text;
}

} // namespace

Explanation explainQuestion(const QuantityQuestion &question, const std::vector<std::string> &typed)
{
    const QuestionKindInfo &info = questionKind(question.kind);
    const auto factor = static_cast<std::int64_t>(info.factor);
    Explanation explanation;
    explanation.kind = question.kind;
    explanation.relation = {{{{"1", true}}}, {{smallerPart(factor)}}};
    explanation.answer = {{question.given}, {question.asked}};
    if (question.given.size() + question.asked.size() > 2)
        explanation.sums = mixedSums(question, factor);
    // 1m = 100cm is said once, as the relation.
    std::erase(explanation.sums, explanation.relation);
    explanation.right = answeredRight(question, typed);

    std::vector<PlaceNumber> numbers{{PlaceRowRole::Given, question.given}, {PlaceRowRole::Answer, question.asked}};
    if (!explanation.right && typed.size() == question.asked.size()) {
        PlaceNumber typedNumber{PlaceRowRole::Typed, {}};
        for (std::size_t part = 0; part < typed.size(); ++part) {
            if (const std::optional<std::string> digits = plainDigits(typed[part]))
                typedNumber.parts.push_back({*digits, question.asked[part].larger});
        }
        if (typedNumber.parts.size() == typed.size())
            numbers.push_back(typedNumber);
    }
    explanation.places = placeTable(question.kind, numbers);

    if (!explanation.right && typed.size() == 1 && question.asked.size() == 1) {
        const QuantityPart &asked = question.asked.front();
        const std::optional<double> expected = readTypedAnswer(asked.number);
        if (expected)
            explanation.mistake = mistakeOf(question.kind, asked.larger ? info.largerUnit : info.smallerUnit, *expected,
                                            halfWidthForms(typed.front()));
    }
    return explanation;
}

std::string equationText(int kind, const Equation &equation)
{
    return sideText(kind, equation.left) + practice_texts::kEquals + sideText(kind, equation.right);
}

std::string mistakeLine(const Mistake &mistake, const std::string &smallerUnit)
{
    using namespace practice_texts;
    if (mistake.kind == MistakeKind::WrongWay)
        return kWrongWayHead + smallerUnit + kWrongWayTail;
    if (mistake.kind != MistakeKind::PowerOfTen || mistake.power == 0)
        return {};
    const int power = mistake.power > 0 ? mistake.power : -mistake.power;
    return kPowerHead + std::string("1") + std::string(static_cast<std::size_t>(power), '0') +
           (mistake.power > 0 ? kPowerTooMany : kPowerTooFew);
}

std::vector<std::string> explanationLines(const Explanation &explanation)
{
    std::vector<std::string> lines{equationText(explanation.kind, explanation.relation)};
    for (const Equation &sum : explanation.sums)
        lines.push_back(equationText(explanation.kind, sum));
    lines.push_back(equationText(explanation.kind, explanation.answer));
    const std::string mistake = mistakeLine(explanation.mistake, questionKind(explanation.kind).smallerSymbol);
    if (!mistake.empty())
        lines.push_back(mistake);
    return lines;
}
