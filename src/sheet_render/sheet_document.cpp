// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_render/sheet_document.h"

#include "sheet_layout/class_worksheet.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_render/painter_canvas.h"

#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// The layout counts in device pixels with fixed margins; a sheet is laid
// out for a 600 dpi printer and then scaled, so that it looks the same in
// a PDF and on any printer.
constexpr double kLayoutDpi = 600;
constexpr double kFooterFontPoints = 10;
// The footer stands in the reserve below the rows.
constexpr std::int32_t kFooterDrop = 50;
// The options under it, still inside the reserve.
constexpr double kOptionsFontPoints = 6;
constexpr std::int32_t kOptionsDrop = 140;
constexpr double kPrinterMarginMillimetres = 5;

} // namespace

SheetDocument::SheetDocument(SheetOptions options) : options_(std::move(options)), pages_(planPages(options_)) {}

QPageLayout SheetDocument::pageLayout(Paper paper)
{
    QPageSize::PageSizeId size = QPageSize::A4;
    if (paper == Paper::B5)
        size = QPageSize::JisB5; // the B5 of Japanese schools
    else if (paper == Paper::Letter)
        size = QPageSize::Letter;
    const double margin = kPrinterMarginMillimetres;
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

bool SheetDocument::draw(QPagedPaintDevice &device, const PageFilter &wanted, const Progress &progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scaleX = device.logicalDpiX() / kLayoutDpi;
    const double scaleY = device.logicalDpiY() / kLayoutDpi;
    const auto width = static_cast<std::int32_t>(device.width() / scaleX);
    const auto height = static_cast<std::int32_t>(device.height() / scaleY);
    const PageGeometry page = PageGeometry::ofPrintableArea(width, height);

    int drawnSet = -1;
    std::vector<SheetEntry> questions;
    bool firstPage = true;
    const int total = pageCount();
    for (int number = 1; number <= total; ++number) {
        if (wanted && !wanted(number))
            continue;
        const PlannedPage &planned = pages_[static_cast<std::size_t>(number - 1)];
        if (planned.set != drawnSet) {
            questions = drawSet(options_, planned.set);
            drawnSet = planned.set;
        }
        if (!firstPage)
            device.newPage();
        firstPage = false;

        painter.resetTransform();
        painter.scale(scaleX, scaleY);
        // Pixels of the layout, which the painter's scale turns into the device's.
        painter.setPen(sheetPen());
        painter.setFont(sheetFont(kSheetFontPoints, kLayoutDpi));

        PainterCanvas canvas(painter);
        const auto perPage = static_cast<std::size_t>(questionsPerPage(options_));
        const auto first = static_cast<std::size_t>(planned.pair) * perPage;
        const std::size_t rows = std::min(perPage, questions.size() - first);
        if (options_.layout == SheetLayout::Worksheet) {
            const std::vector<SheetEntry> entries(questions.begin() + static_cast<std::ptrdiff_t>(first),
                                                  questions.begin() + static_cast<std::ptrdiff_t>(first + rows));
            drawWorksheetPage(canvas, page, entries,
                              {planned.kind, planned.pair, pagesPerSet(options_), static_cast<int>(first) + 1});
        } else {
            SheetBuffer buffer;
            std::copy_n(questions.begin() + static_cast<std::ptrdiff_t>(first), rows, buffer.begin());
            std::int32_t questionCounter = static_cast<std::int32_t>(first) + 1;
            drawSheet(canvas, page, buffer, planned.kind, options_.count, questionCounter);
        }

        painter.setFont(sheetFont(kFooterFontPoints, kLayoutDpi));
        canvas.textOut(page.M, page.U + kFooterDrop, footerText(options_, planned.set, planned.kind));
        // The answer key says how to make its sheets again, small enough for
        // every kind on one line of the narrowest paper.
        if (planned.kind == SheetKind::Answer) {
            painter.setFont(sheetFont(kOptionsFontPoints, kLayoutDpi));
            canvas.textOut(page.M, page.U + kOptionsDrop, optionsText(options_));
        }
        if (progress)
            progress(number, total);
    }
    return painter.end();
}
