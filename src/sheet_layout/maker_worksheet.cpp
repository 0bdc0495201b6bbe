// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_worksheet.h"

#include "core/number_text.h"
#include "core/program_texts.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/sheet_text_width.h"

#include <algorithm>
#include <string>

namespace {

// Texts sit this far inside their box.
constexpr std::int32_t kInset = 20;

void box(SheetCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);
}

// "( 7) " and "(12) ": the numbers line up as the questions' numbers do.
std::string questionNumber(int number)
{
    return sheetTexts::kWorksheetNumberHead + NumberText(number, 2, 0) + sheetTexts::kWorksheetNumberTail;
}

std::string rowText(const SheetEntry &entry, SheetKind kind)
{
    if (kind == SheetKind::Question)
        return entry.questionText + sheetTexts::kWorksheetAnswerRoom + entry.answerUnit;
    return entry.questionText + texts::kSheetEquals + entry.answerText + texts::kSheetUnitGap + entry.answerUnit;
}

// Where the field boxes end, from the left. The boxes of 組・番 and of the
// date hold their labels on the narrowest paper too, where they take that
// room from 名前.
struct FieldEdges {
    std::int32_t classRight;
    std::int32_t nameRight;
    std::int32_t dateRight;

    static FieldEdges of(const PageGeometry &page)
    {
        const std::int32_t left = page.M;
        const std::int32_t width = page.W - page.M - left;
        const std::int32_t em = sheetFontPixels(kSheetFontPoints, kMakerLayoutDpi);
        const auto room = [em](const char *label) { return textPixels(label, em) + 2 * kInset; };
        const std::int32_t classRight = std::max(left + width * 22 / 100, left + room(sheetTexts::kClassField));
        const std::int32_t dateRight = left + width * 84 / 100;
        const std::int32_t nameRight = std::min(left + width * 64 / 100, dateRight - room(sheetTexts::kDateField));
        return {classRight, nameRight, dateRight};
    }
};

} // namespace

WorksheetGeometry WorksheetGeometry::of(const PageGeometry &page)
{
    WorksheetGeometry geometry;
    geometry.unit = page.U / 30;
    geometry.titleY = geometry.unit;
    geometry.fieldsY = 3 * geometry.unit;
    geometry.fieldsH = 2 * geometry.unit;
    geometry.firstRowY = 7 * geometry.unit;
    geometry.rowPitch = (page.U - geometry.firstRowY) / kWorksheetQuestionsPerPage;
    return geometry;
}

void drawWorksheetPage(SheetCanvas &canvas, const PageGeometry &page, const std::vector<SheetEntry> &entries,
                       const WorksheetPage &where)
{
    const WorksheetGeometry at = WorksheetGeometry::of(page);
    const std::int32_t left = page.M;
    const std::int32_t right = page.W - page.M;

    canvas.textOut(left, at.titleY,
                   where.kind == SheetKind::Answer ? sheetTexts::kWorksheetAnswerTitle : sheetTexts::kWorksheetTitle);
    if (where.pages > 1)
        canvas.textOut(right - 8 * at.unit / 2, at.titleY, std::to_string(where.page + 1) + sheetTexts::kWorksheetPageOf + std::to_string(where.pages));

    // 組・番, 名前, the date, and the score box at the right.
    const std::int32_t top = at.fieldsY;
    const std::int32_t bottom = at.fieldsY + at.fieldsH;
    const auto [classRight, nameRight, dateRight] = FieldEdges::of(page);
    box(canvas, left, top, classRight, bottom);
    canvas.textOut(left + kInset, top + kInset, sheetTexts::kClassField);
    box(canvas, classRight, top, nameRight, bottom);
    canvas.textOut(classRight + kInset, top + kInset, sheetTexts::kNameField);
    box(canvas, nameRight, top, dateRight, bottom);
    canvas.textOut(nameRight + kInset, top + kInset, sheetTexts::kDateField);
    box(canvas, dateRight + at.unit / 2, top, right, bottom);
    canvas.textOut(right - at.unit - kInset, bottom - at.unit, sheetTexts::kScoreField);

    for (std::size_t index = 0; index < entries.size() && index < static_cast<std::size_t>(kWorksheetQuestionsPerPage);
         ++index) {
        const std::int32_t y = at.firstRowY + static_cast<std::int32_t>(index) * at.rowPitch;
        canvas.textOut(left, y, questionNumber(where.firstNumber + static_cast<int>(index)) + rowText(entries[index], where.kind));
    }
}

void drawWorksheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name)
{
    const WorksheetGeometry at = WorksheetGeometry::of(page);
    const FieldEdges edges = FieldEdges::of(page);
    const std::int32_t em = sheetFontPixels(kSheetFontPoints, kMakerLayoutDpi);
    const std::int32_t left = edges.classRight + kInset + textPixels(sheetTexts::kNameField, em) + em / 2;
    const double points = pointsToFit(name, edges.nameRight - kInset - left, kSheetFontPoints, kMakerLayoutDpi);
    canvas.setTextPoints(points);
    canvas.textOut(left, at.fieldsY + (at.fieldsH - sheetFontPixels(points, kMakerLayoutDpi)) / 2, name);
    canvas.setTextPoints(kSheetFontPoints);
}
