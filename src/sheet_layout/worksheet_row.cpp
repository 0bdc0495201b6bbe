// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/worksheet_row.h"

#include "core/kinds.h"
#include "core/number_text.h"
#include "core/program_texts.h"
#include "core/quantity_question.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/sheet_text_width.h"
#include "sheet_layout/worksheet_type.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

std::string rowTextWithoutParts(const SheetEntry &entry, SheetKind kind)
{
    if (kind == SheetKind::Question)
        return entry.questionText + sheetTexts::kWorksheetAnswerRoom + entry.answerUnit;
    return entry.questionText + texts::kSheetEquals + entry.answerText + texts::kSheetUnitGap + entry.answerUnit;
}

// A box stands a quarter em clear of the texts beside it, which a face's own
// widths may make a little wider than the sheet font's rule.
class RowBuilder {
public:
    explicit RowBuilder(std::int32_t fontPixels) : em_(fontPixels) {}

    void text(const std::string &text)
    {
        if (text.empty())
            return;
        if (!row_.pieces.empty() && row_.pieces.back().box)
            row_.width += em_ / 4;
        add({text, row_.width, textPixels(text, em_), false});
    }
    void box(const std::string &answer)
    {
        if (!row_.pieces.empty())
            row_.width += em_ / 4;
        const std::int32_t inside = std::max(textPixels(answer, em_), textPixels(std::string(kFewestBoxDigits, '0'), em_));
        add({answer, row_.width, inside + em_, true});
    }
    const WorksheetRow &row() const { return row_; }

private:
    void add(WorksheetRowPiece piece)
    {
        row_.width += piece.width;
        row_.pieces.push_back(std::move(piece));
    }

    std::int32_t em_;
    WorksheetRow row_;
};

std::int64_t digitsOf(std::int64_t n)
{
    std::int64_t digits = 1;
    for (; n >= 10; n /= 10)
        ++digits;
    return digits;
}

std::int64_t powerOfTen(int places)
{
    std::int64_t power = 1;
    for (int place = 0; place < places; ++place)
        power *= 10;
    return power;
}

// The longest number texts of a kind's parts: a plain question's larger and
// smaller numbers, and a mixed one's (0 where the kind has none).
struct LongestNumbers {
    std::int64_t larger = 1;
    std::int64_t smaller = 1;
    std::int64_t mixedLarger = 0;
    std::int64_t mixedSmaller = 0;
    std::int64_t mixedAsOne = 0;
};

LongestNumbers longestNumbers(int kind, int year, bool wholeOnly)
{
    const QuestionKindInfo &info = questionKind(kind);
    const auto factor = static_cast<std::int64_t>(info.factor);
    LongestNumbers longest;
    if (year == 0) {
        // As the drill draws: the smaller number, or the whole larger one.
        const std::int64_t smaller = std::max<std::int64_t>(info.normalBound - 1 + info.normalOffset,
                                                            static_cast<std::int64_t>(info.wholeBound) * factor);
        longest.smaller = digitsOf(smaller);
        longest.larger = digitsOf(std::max<std::int64_t>(info.wholeBound, smaller / factor)) +
                         (wholeOnly || info.largerDecimals == 0 ? 0 : 1 + info.largerDecimals);
        return longest;
    }
    const KindYearNumbers &numbers = kindYearNumbers(kind, year);
    int places = numbers.places;
    std::int64_t high = numbers.high;
    if (wholeOnly && places > 0) {
        high = std::max<std::int64_t>(1, high / powerOfTen(places));
        places = 0;
    }
    longest.larger = std::max<std::int64_t>(digitsOf(high), places + 1) + (places > 0 ? 1 : 0);
    longest.smaller = digitsOf(high * factor / powerOfTen(places));
    if (numbers.mixedHigh > 0) {
        longest.mixedLarger = digitsOf(numbers.mixedHigh);
        longest.mixedSmaller = digitsOf(factor - 1);
        longest.mixedAsOne = digitsOf(numbers.mixedHigh * factor + factor - 1);
    }
    return longest;
}

std::string digits(std::int64_t count)
{
    return std::string(static_cast<std::size_t>(count), '0');
}

} // namespace

std::string worksheetNumberText(int number)
{
    return sheetTexts::kWorksheetNumberHead + NumberText(number, 2, 0) + sheetTexts::kWorksheetNumberTail;
}

WorksheetRow worksheetRow(int number, const SheetEntry &entry, SheetKind kind, std::int32_t fontPixels)
{
    RowBuilder row(fontPixels);
    const QuantityQuestion &question = entry.quantity;
    if (question.kind < 0) {
        row.text(worksheetNumberText(number) + rowTextWithoutParts(entry, kind));
        return row.row();
    }
    row.text(worksheetNumberText(number) + partsText(question.kind, question.given, UnitStyle::Textbook) +
             texts::kSheetEquals);
    for (const QuantityPart &part : question.asked) {
        row.box(part.number);
        row.text(unitText(question.kind, part.larger, UnitStyle::Textbook, true));
    }
    return row.row();
}

std::int32_t widestWorksheetRow(int kind, int year, bool wholeOnly, int lastNumber, std::int32_t fontPixels)
{
    const LongestNumbers longest = longestNumbers(kind, year, wholeOnly);
    const QuantityPart larger{digits(longest.larger), true};
    const QuantityPart smaller{digits(longest.smaller), false};
    std::vector<QuantityQuestion> forms{{kind, {larger}, {smaller}}, {kind, {smaller}, {larger}}};
    if (longest.mixedAsOne > 0) {
        const std::vector<QuantityPart> mixed{{digits(longest.mixedLarger), true}, {digits(longest.mixedSmaller), false}};
        const std::vector<QuantityPart> asOne{{digits(longest.mixedAsOne), false}};
        forms.push_back({kind, mixed, asOne});
        forms.push_back({kind, asOne, mixed});
    }
    std::int32_t widest = 0;
    for (const QuantityQuestion &form : forms) {
        SheetEntry entry;
        entry.quantity = form;
        widest = std::max(widest, worksheetRow(lastNumber, entry, SheetKind::Answer, fontPixels).width);
    }
    return widest;
}
