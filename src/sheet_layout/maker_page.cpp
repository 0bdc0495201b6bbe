// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_page.h"

#include "sheet_layout/maker_worksheet.h"
#include "sheet_layout/sheet_text_width.h"
#include "sheet_layout/drill_sheet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFooterPoints = 10;
// The footer stands in the reserve below the rows.
constexpr std::int32_t kFooterDrop = 50;
// The options under it, still inside the reserve. Options of many kinds
// take a second line, which lifts the first and the footer into the room
// that the last row leaves, a line's height on every paper and layout; when
// two lines do not hold them, they are set smaller.
constexpr double kOptionsPoints = 6;
constexpr double kSmallestOptionsPoints = 4;
constexpr std::int32_t kOptionsDrop = 140;
constexpr std::size_t kMostOptionLines = 2;

// The options text broken before an option where a line would grow wider
// than `width`; an option and its value stay together.
std::vector<std::string> optionLines(const std::string &text, std::int32_t width, std::int32_t fontPixels)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(" --", from + 1);
        if (end == std::string::npos)
            end = text.size();
        const std::string option = text.substr(from, end - from);
        if (!lines.empty() && textPixels(lines.back() + ' ' + option, fontPixels) <= width)
            lines.back() += ' ' + option;
        else
            lines.push_back(option);
        from = end + 1;
    }
    return lines;
}

struct OptionLines {
    double points = kOptionsPoints;
    std::int32_t pitch = 0;
    std::vector<std::string> lines;
};

OptionLines optionLinesOf(const std::string &text, std::int32_t width)
{
    OptionLines set;
    for (;; set.points -= 0.5) {
        const std::int32_t pixels = sheetFontPixels(set.points, kMakerLayoutDpi);
        // A line and a tenth: the face's lines as Qt sets them are 1.08 em.
        set.pitch = (pixels * 11 + 9) / 10;
        set.lines = optionLines(text, width, pixels);
        if (set.lines.size() <= kMostOptionLines || set.points <= kSmallestOptionsPoints)
            return set;
    }
}

} // namespace

PaperArea paperArea(Paper paper)
{
    // The papers' sizes as the PDF writer and the printers know them: A4, A3
    // and the Japanese B5 and B4 in whole points, Letter at 8.5 x 11 inches.
    double widthPoints = 595;
    double heightPoints = 842;
    if (paper == Paper::B5) {
        widthPoints = 516;
        heightPoints = 729;
    } else if (paper == Paper::Letter) {
        widthPoints = 612;
        heightPoints = 792;
    } else if (paper == Paper::B4) {
        widthPoints = 729;
        heightPoints = 1032;
    } else if (paper == Paper::A3) {
        widthPoints = 842;
        heightPoints = 1191;
    }
    // As Qt does it: the margins go to whole points first.
    const auto pixels = [](double points) { return static_cast<std::int32_t>(std::lround(points / 72 * kMakerLayoutDpi)); };
    const std::int32_t margin = pixels(std::round(kPaperMarginMillimetres / kMillimetresPerInch * 72));
    return {pixels(widthPoints) - 2 * margin, pixels(heightPoints) - 2 * margin, margin, widthPoints / 72 * kMillimetresPerInch,
            heightPoints / 72 * kMillimetresPerInch};
}

void drawMakerPage(SheetCanvas &canvas, const PageGeometry &page, const SheetOptions &options,
                   const PlannedPage &planned, const std::vector<SheetEntry> &questions, const PupilPage *pupil)
{
    canvas.setTextPoints(kSheetFontPoints);
    const auto perPage = static_cast<std::size_t>(questionsPerPage(options));
    const auto first = static_cast<std::size_t>(planned.pair) * perPage;
    const std::size_t rows = std::min(perPage, questions.size() - first);
    const auto from = questions.begin() + static_cast<std::ptrdiff_t>(first);
    if (options.layout == SheetLayout::Worksheet) {
        drawWorksheetPage(canvas, page, WorksheetLayout::of(options),
                          std::vector<SheetEntry>(from, from + static_cast<std::ptrdiff_t>(rows)),
                          {planned.kind, planned.pair, pagesPerSet(options), static_cast<int>(first) + 1});
    } else {
        SheetBuffer buffer;
        std::copy_n(from, rows, buffer.begin());
        std::int32_t questionCounter = static_cast<std::int32_t>(first) + 1;
        drawSheet(canvas, page, buffer, planned.kind, options.count, questionCounter);
    }
    if (pupil && options.layout == SheetLayout::Worksheet)
        drawWorksheetName(canvas, page, pupil->name);
    else if (pupil)
        drawSheetName(canvas, page, pupil->name);

    OptionLines again;
    // From the margin to the printable area's edge, as wide as a line ran before it broke.
    if (planned.kind == SheetKind::Answer && !pupil)
        again = optionLinesOf(optionsText(options), page.W - page.M);
    const std::int32_t lift = again.lines.empty() ? 0 : static_cast<std::int32_t>(again.lines.size() - 1) * again.pitch;
    canvas.setTextPoints(kFooterPoints);
    canvas.textOut(page.M, page.U + kFooterDrop - lift, pupil ? pupil->footer : footerText(options, planned.set, planned.kind));
    if (again.lines.empty())
        return;
    canvas.setTextPoints(again.points);
    std::int32_t y = page.U + kOptionsDrop - lift;
    for (const std::string &line : again.lines) {
        canvas.textOut(page.M, y, line);
        y += again.pitch;
    }
}
