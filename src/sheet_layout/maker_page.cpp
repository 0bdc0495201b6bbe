// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_page.h"

#include "sheet_layout/class_worksheet.h"
#include "sheet_layout/worksheet_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFooterPoints = 10;
// The footer stands in the reserve below the rows.
constexpr std::int32_t kFooterDrop = 50;
// The options under it, still inside the reserve, small enough for every
// kind on one line of the narrowest paper.
constexpr double kOptionsPoints = 6;
constexpr std::int32_t kOptionsDrop = 140;

constexpr double kMillimetresPerInch = 25.4;

} // namespace

PaperArea paperArea(Paper paper)
{
    // The papers' sizes as the PDF writer and the printers know them: A4 and
    // B5 (the Japanese one) in whole points, Letter at 8.5 x 11 inches.
    double widthPoints = 595;
    double heightPoints = 842;
    if (paper == Paper::B5) {
        widthPoints = 516;
        heightPoints = 729;
    } else if (paper == Paper::Letter) {
        widthPoints = 612;
        heightPoints = 792;
    }
    // As Qt does it: the margins go to whole points first.
    const auto pixels = [](double points) { return static_cast<std::int32_t>(std::lround(points / 72 * kMakerLayoutDpi)); };
    const std::int32_t margin = pixels(std::round(kPaperMarginMillimetres / kMillimetresPerInch * 72));
    return {pixels(widthPoints) - 2 * margin, pixels(heightPoints) - 2 * margin, widthPoints / 72 * kMillimetresPerInch,
            heightPoints / 72 * kMillimetresPerInch, margin / kMakerLayoutDpi * kMillimetresPerInch};
}

void drawMakerPage(SheetCanvas &canvas, const PageGeometry &page, const SheetOptions &options,
                   const PlannedPage &planned, const std::vector<SheetEntry> &questions)
{
    canvas.setTextPoints(kSheetFontPoints);
    const auto perPage = static_cast<std::size_t>(questionsPerPage(options));
    const auto first = static_cast<std::size_t>(planned.pair) * perPage;
    const std::size_t rows = std::min(perPage, questions.size() - first);
    const auto from = questions.begin() + static_cast<std::ptrdiff_t>(first);
    if (options.layout == SheetLayout::Worksheet) {
        drawWorksheetPage(canvas, page, std::vector<SheetEntry>(from, from + static_cast<std::ptrdiff_t>(rows)),
                          {planned.kind, planned.pair, pagesPerSet(options), static_cast<int>(first) + 1});
    } else {
        SheetBuffer buffer;
        std::copy_n(from, rows, buffer.begin());
        std::int32_t questionCounter = static_cast<std::int32_t>(first) + 1;
        drawSheet(canvas, page, buffer, planned.kind, options.count, questionCounter);
    }

    canvas.setTextPoints(kFooterPoints);
    canvas.textOut(page.M, page.U + kFooterDrop, footerText(options, planned.set, planned.kind));
    if (planned.kind == SheetKind::Answer) {
        canvas.setTextPoints(kOptionsPoints);
        canvas.textOut(page.M, page.U + kOptionsDrop, optionsText(options));
    }
}
