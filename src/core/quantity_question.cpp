// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/quantity_question.h"

#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/typed_answer.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t powerOfTen(int places)
{
    std::int64_t power = 1;
    for (int place = 0; place < places; ++place)
        power *= 10;
    return power;
}

// n / 10^places in digits, its trailing zeros (and a bare point) left out:
// exact, as a textbook writes it.
std::string decimalText(std::int64_t n, int places)
{
    std::string digits = std::to_string(n);
    if (places == 0)
        return digits;
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (const char character : text) {
        if (character != ' ')
            kept += character;
    }
    return kept;
}


// A text of parts, "1m20cm" or "240cm", each number followed by its unit as
// the drill writes it; a number with no unit after it (the answer's, or a
// bare decimal's) is in the unit `lastLarger` says.
std::vector<QuantityPart> partsOfText(int kind, const std::string &text, bool lastLarger)
{
    const QuestionKindInfo &info = questionKind(kind);
    const auto isNumber = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    std::vector<QuantityPart> parts;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t unitAt = at;
        while (unitAt < text.size() && isNumber(text[unitAt]))
            ++unitAt;
        std::size_t next = unitAt;
        while (next < text.size() && !isNumber(text[next]))
            ++next;
        const std::string_view unit = std::string_view(text).substr(unitAt, next - unitAt);
        const bool larger = unit.empty() ? lastLarger : unit == info.largerUnit;
        parts.push_back({text.substr(at, unitAt - at), larger});
        at = next;
    }
    if (parts.empty())
        parts.push_back({{}, lastLarger});
    return parts;
}

} // namespace

std::string unitText(int kind, bool larger, UnitStyle style, bool asked)
{
    const QuestionKindInfo &info = questionKind(kind);
    if (style == UnitStyle::Textbook)
        return larger ? info.largerSymbol : info.smallerSymbol;
    if (larger && info.largerIsBareDecimal && !asked)
        return {};
    return larger ? info.largerUnit : info.smallerUnit;
}

std::string partsText(int kind, const std::vector<QuantityPart> &parts, UnitStyle style, bool asked)
{
    std::string text;
    for (const QuantityPart &part : parts)
        text += part.number + unitText(kind, part.larger, style, asked);
    return text;
}

QuantityQuestion drawLessonQuestion(int kind, int year, bool wholeOnly, RandomSource &random)
{
    const KindYearNumbers &numbers = kindYearNumbers(kind, year);
    const auto factor = static_cast<std::int64_t>(questionKind(kind).factor);

    QuantityQuestion question;
    question.kind = kind;
    const std::int32_t form = random.below(numbers.mixedHigh > 0 ? 4 : 2);
    if (form >= 2) {
        // 複名数: a larger units and b smaller ones, b never 0, so that both
        // boxes ask something.
        const std::int64_t a = random.below(numbers.mixedHigh) + 1;
        const std::int64_t b = random.below(static_cast<std::int32_t>(factor - 1)) + 1;
        const std::vector<QuantityPart> mixed{{std::to_string(a), true}, {std::to_string(b), false}};
        const std::vector<QuantityPart> smaller{{std::to_string(a * factor + b), false}};
        question.given = form == 2 ? mixed : smaller;
        question.asked = form == 2 ? smaller : mixed;
        return question;
    }

    int places = numbers.places;
    std::int64_t low = numbers.low;
    std::int64_t high = numbers.high;
    if (wholeOnly && places > 0) {
        low = std::max<std::int64_t>(1, (low + powerOfTen(places) - 1) / powerOfTen(places));
        high = std::max(low, high / powerOfTen(places));
        places = 0;
    }
    const std::int64_t n = low + random.below(static_cast<std::int32_t>(high - low + 1));
    const QuantityPart largerPart{decimalText(n, places), true};
    const QuantityPart smallerPart{std::to_string(n * factor / powerOfTen(places)), false};
    question.given = {form == 0 ? smallerPart : largerPart};
    question.asked = {form == 0 ? largerPart : smallerPart};
    return question;
}

QuantityQuestion quantityOfDrillTexts(int kind, std::string_view questionText, std::string_view answerUnit,
                                      std::string_view answerText)
{
    const bool toLarger = answerUnit == questionKind(kind).largerUnit;
    QuantityQuestion question;
    question.kind = kind;
    question.given = partsOfText(kind, withoutBlanks(questionText), !toLarger);
    question.asked = partsOfText(kind, withoutBlanks(answerText), toLarger);
    return question;
}

bool answeredRight(const QuantityQuestion &question, const std::vector<std::string> &typed)
{
    if (typed.size() != question.asked.size())
        return false;
    for (std::size_t part = 0; part < typed.size(); ++part) {
        const std::optional<double> answer = readTypedAnswer(halfWidthForms(typed[part]));
        if (!answer || *answer != readTypedAnswer(question.asked[part].number))
            return false;
    }
    return true;
}
