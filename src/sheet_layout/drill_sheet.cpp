// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/drill_sheet.h"

#include "core/program_texts.h"
#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/sheet_text_width.h"

namespace {

constexpr std::int32_t kLabelDrop = 20;

std::string rowText(const SheetEntry &entry, SheetKind kind)
{
    if (kind == SheetKind::Question)
        return entry.questionText + texts::kSheetUnitHead + entry.answerUnit + texts::kSheetUnitTail;
    // A maker's answer in two units (3L6dL) carries its units.
    if (entry.quantity.asked.size() > 1)
        return entry.questionText + texts::kSheetEquals + entry.answerText;
    return entry.questionText + texts::kSheetEquals + entry.answerText + texts::kSheetUnitGap + entry.answerUnit;
}

} // namespace

void drawSheet(SheetCanvas &canvas, const PageGeometry &page, const SheetBuffer &buffer,
               SheetKind kind, std::int32_t questionTotal, std::int32_t &questionCounter)
{
    const auto [W, U, R, B, M] = page;
    canvas.moveTo(M, R);
    canvas.lineTo(W - M, R);
    canvas.lineTo(W - M, R + B);
    canvas.lineTo(M, R + B);
    canvas.lineTo(M, R);
    canvas.textOut(W / 2, R + kLabelDrop, texts::kNameLabel);

    std::int32_t lineNumber = questionCounter;
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(buffer.size()); ++row) {
        if (lineNumber > questionTotal)
            continue;
        if (kind == SheetKind::Answer)
            ++questionCounter;
        canvas.textOut(M, (row + 1) * R, rowText(buffer[row - 1], kind));
        ++lineNumber;
    }
}

void drawSheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name)
{
    const std::int32_t em = sheetFontPixels(kSheetFontPoints, kMakerLayoutDpi);
    const std::int32_t left = page.W / 2 + textPixels(texts::kNameLabel, em) + em / 2;
    const double points = pointsToFit(name, page.W - page.M - em / 2 - left, kSheetFontPoints, kMakerLayoutDpi);
    canvas.setTextPoints(points);
    canvas.textOut(left, page.R + kLabelDrop, name);
    canvas.setTextPoints(kSheetFontPoints);
}
