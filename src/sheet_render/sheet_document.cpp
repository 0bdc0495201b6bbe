// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_render/sheet_document.h"

#include "sheet_layout/maker_page.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_render/painter_canvas.h"

#include <QFont>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

SheetDocument::SheetDocument(SheetOptions options) : options_(std::move(options)), pages_(planPages(options_)) {}

QPageLayout SheetDocument::pageLayout(Paper paper)
{
    QPageSize::PageSizeId size = QPageSize::A4;
    if (paper == Paper::B5)
        size = QPageSize::JisB5; // the B5 of Japanese schools
    else if (paper == Paper::Letter)
        size = QPageSize::Letter;
    else if (paper == Paper::B4)
        size = QPageSize::JisB4;
    else if (paper == Paper::A3)
        size = QPageSize::A3;
    const double margin = kPaperMarginMillimetres;
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

bool SheetDocument::draw(QPagedPaintDevice &device, const PageFilter &wanted, const Progress &progress) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A page laid out for a 600 dpi printer, scaled to the device's pixels.
    const double scaleX = device.logicalDpiX() / kMakerLayoutDpi;
    const double scaleY = device.logicalDpiY() / kMakerLayoutDpi;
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
        painter.setPen(sheetPen());
        PainterCanvas canvas(painter, kMakerLayoutDpi);
        drawMakerPage(canvas, page, options_, planned, questions);
        if (progress)
            progress(number, total);
    }
    return painter.end();
}
