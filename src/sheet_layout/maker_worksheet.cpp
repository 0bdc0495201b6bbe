// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_worksheet.h"

#include "core/ruby_text.h"
#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/sheet_text_width.h"
#include "sheet_layout/worksheet_row.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Texts sit this far inside their box.
constexpr std::int32_t kInset = 20;
// The widest score a page shows; its box is as wide on every page.
constexpr const char *kWidestScore = "00";

std::int32_t pixelsOfMillimetres(double millimetres)
{
    return static_cast<std::int32_t>(std::lround(millimetres / kMillimetresPerInch * kMakerLayoutDpi));
}

std::int32_t fontPixels(double points)
{
    return sheetFontPixels(points, kMakerLayoutDpi);
}

void box(SheetCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);
}

std::string scoreText(const std::string &questions)
{
    return sheetTexts::kScoreOutOf + questions + sheetTexts::kScoreField;
}

// Furigana stand this far above their kanji: an eighth of their own size.
std::int32_t rubyRise(const WorksheetType &type)
{
    const std::int32_t ruby = fontPixels(type.rubyPoints);
    return ruby + ruby / 8;
}

// A line of the type's size, with furigana over its kanji that a child of
// `year` has not learned; none for no year.
void textWithRuby(SheetCanvas &canvas, std::int32_t x, std::int32_t y, const std::string &text, int year,
                  const WorksheetType &type)
{
    const std::int32_t em = fontPixels(type.points);
    canvas.setTextPoints(type.points);
    canvas.textOut(x, y, text);
    if (year == 0)
        return;
    const RubyReading reading = rubyText(text, year);
    if (reading.ruby.readings.empty())
        return;
    const std::int32_t rubyEm = fontPixels(type.rubyPoints);
    canvas.setTextPoints(type.rubyPoints);
    for (const RubyMark &mark : reading.ruby.readings) {
        const std::int32_t from = x + textPixels(text.substr(0, mark.span.begin), em);
        const std::int32_t width = textPixels(text.substr(mark.span.begin, mark.span.end - mark.span.begin), em);
        canvas.textOut(from + (width - textPixels(mark.reading, rubyEm)) / 2, y - rubyRise(type), mark.reading);
    }
    canvas.setTextPoints(type.points);
}

// Where the field boxes end, from the left. The boxes of 組・番 and of the
// date hold their labels on the narrowest paper too, where they take that
// room from 名前; the score box holds the widest score.
struct FieldEdges {
    std::int32_t classRight;
    std::int32_t nameRight;
    std::int32_t dateRight;
    std::int32_t scoreLeft;

    static FieldEdges of(const PageGeometry &page, std::int32_t unit)
    {
        const std::int32_t left = page.M;
        const std::int32_t right = page.W - page.M;
        const std::int32_t width = right - left;
        const std::int32_t em = fontPixels(kSheetFontPoints);
        const auto room = [em](const std::string &label) { return textPixels(label, em) + 2 * kInset; };
        const std::int32_t scoreLeft = std::min(right - room(scoreText(kWidestScore)), left + width * 84 / 100 + unit / 2);
        const std::int32_t classRight = std::max(left + width * 22 / 100, left + room(sheetTexts::kClassField));
        const std::int32_t dateRight = scoreLeft - unit / 2;
        const std::int32_t nameRight = std::min(left + width * 64 / 100, dateRight - room(sheetTexts::kDateField));
        return {classRight, nameRight, dateRight, scoreLeft};
    }
};

} // namespace

WorksheetGeometry WorksheetGeometry::of(const PageGeometry &page, const WorksheetType &type)
{
    WorksheetGeometry geometry;
    const std::int32_t em = fontPixels(type.points);
    geometry.unit = page.U / 30;
    geometry.titleY = geometry.unit;
    geometry.fieldsY = 3 * geometry.unit;
    geometry.fieldsH = 2 * geometry.unit;
    geometry.instructionY = geometry.fieldsY + geometry.fieldsH + geometry.unit / 3 + rubyRise(type);
    geometry.firstRowY = geometry.instructionY + em + geometry.unit / 2;
    geometry.boxHeight = pixelsOfMillimetres(type.boxMillimetres);
    geometry.columnGap = 2 * em;
    geometry.columnWidth = (page.W - 2 * page.M - geometry.columnGap) / 2;
    return geometry;
}

WorksheetLayout WorksheetLayout::of(const SheetOptions &options)
{
    WorksheetLayout layout;
    layout.year = options.year;
    layout.type = WorksheetType::ofYear(options.year);
    const PaperArea area = paperArea(options.paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    const WorksheetGeometry at = WorksheetGeometry::of(page, layout.type);
    layout.rowsPerColumn = std::max(1, (page.U - at.firstRowY) / pixelsOfMillimetres(layout.type.pitchMillimetres));
    std::int32_t widest = 0;
    for (const int kind : options.kinds)
        widest = std::max(widest, widestWorksheetRow(kind, options.year, options.wholeOnly, options.count,
                                                     fontPixels(layout.type.points)));
    layout.columns = widest <= at.columnWidth ? 2 : 1;
    return layout;
}

void drawWorksheetPage(SheetCanvas &canvas, const PageGeometry &page, const WorksheetLayout &layout,
                       const std::vector<SheetEntry> &entries, const WorksheetPage &where)
{
    const WorksheetType &type = layout.type;
    const WorksheetGeometry at = WorksheetGeometry::of(page, type);
    const std::int32_t left = page.M;
    const std::int32_t right = page.W - page.M;
    const std::int32_t em = fontPixels(type.points);
    const std::size_t count = std::min(entries.size(), static_cast<std::size_t>(layout.questionsPerPage()));

    textWithRuby(canvas, left, at.titleY,
                 where.kind == SheetKind::Answer ? sheetTexts::kWorksheetAnswerTitle : sheetTexts::kWorksheetTitle,
                 layout.year, type);
    if (where.pages > 1) {
        const std::string pageOf = std::to_string(where.page + 1) + sheetTexts::kWorksheetPageOf + std::to_string(where.pages);
        canvas.textOut(right - textPixels(pageOf, em), at.titleY, pageOf);
    }

    // 組・番, 名前, the date, and the score box at the right.
    canvas.setTextPoints(kSheetFontPoints);
    const std::int32_t fieldEm = fontPixels(kSheetFontPoints);
    const std::int32_t top = at.fieldsY;
    const std::int32_t bottom = at.fieldsY + at.fieldsH;
    const FieldEdges edges = FieldEdges::of(page, at.unit);
    box(canvas, left, top, edges.classRight, bottom);
    canvas.textOut(left + kInset, top + kInset, sheetTexts::kClassField);
    box(canvas, edges.classRight, top, edges.nameRight, bottom);
    canvas.textOut(edges.classRight + kInset, top + kInset, sheetTexts::kNameField);
    box(canvas, edges.nameRight, top, edges.dateRight, bottom);
    canvas.textOut(edges.nameRight + kInset, top + kInset, sheetTexts::kDateField);
    box(canvas, edges.scoreLeft, top, right, bottom);
    const std::string score = scoreText(std::to_string(count));
    canvas.textOut(right - kInset - textPixels(score, fieldEm), bottom - kInset - fieldEm, score);

    textWithRuby(canvas, left, at.instructionY, sheetTexts::kWorksheetInstruction, layout.year, type);

    // Down the first column, then the second, as evenly as the page's rows
    // go (20 rows as 10 and 10, not 19 and 1); the rows spread over the page.
    const std::int32_t pitch = (page.U - at.firstRowY) / layout.rowsPerColumn;
    const std::int32_t textDrop = (at.boxHeight - em) / 2;
    const auto rows = static_cast<std::int32_t>(count);
    const std::int32_t down = std::clamp((rows + layout.columns - 1) / layout.columns, 1, layout.rowsPerColumn);
    for (std::size_t index = 0; index < count; ++index) {
        const auto column = static_cast<std::int32_t>(index) / down;
        const auto line = static_cast<std::int32_t>(index) % down;
        const std::int32_t x = left + column * (at.columnWidth + at.columnGap);
        const std::int32_t y = at.firstRowY + line * pitch;
        const WorksheetRow row = worksheetRow(where.firstNumber + static_cast<int>(index), entries[index], where.kind, em);
        for (const WorksheetRowPiece &piece : row.pieces) {
            if (!piece.box) {
                canvas.textOut(x + piece.x, y + textDrop, piece.text);
                continue;
            }
            box(canvas, x + piece.x, y, x + piece.x + piece.width, y + at.boxHeight);
            if (where.kind == SheetKind::Answer)
                canvas.textOut(x + piece.x + (piece.width - textPixels(piece.text, em)) / 2, y + textDrop, piece.text);
        }
    }
    canvas.setTextPoints(kSheetFontPoints);
}

void drawWorksheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name)
{
    const WorksheetGeometry at = WorksheetGeometry::of(page, WorksheetType::ofYear(0));
    const FieldEdges edges = FieldEdges::of(page, at.unit);
    const std::int32_t em = fontPixels(kSheetFontPoints);
    const std::int32_t left = edges.classRight + kInset + textPixels(sheetTexts::kNameField, em) + em / 2;
    const double points = pointsToFit(name, edges.nameRight - kInset - left, kSheetFontPoints, kMakerLayoutDpi);
    canvas.setTextPoints(points);
    canvas.textOut(left, at.fieldsY + (at.fieldsH - sheetFontPixels(points, kMakerLayoutDpi)) / 2, name);
    canvas.setTextPoints(kSheetFontPoints);
}
