// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_render/painter_canvas.h"

#include "sheet_layout/sheet_text_width.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

QFont sheetFont(double points, double dotsPerInch)
{
    QFont font(QString::fromUtf8(kSheetFontName));
    font.setPixelSize(sheetFontPixels(points, dotsPerInch));
    return font;
}

QPen sheetPen()
{
    QPen pen(Qt::black, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

PainterCanvas::PainterCanvas(QPainter &painter, double dotsPerInch) : painter_(painter), dotsPerInch_(dotsPerInch) {}

void PainterCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    position_ = QPoint(x, y);
}

void PainterCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    painter_.drawLine(position_, to);
    position_ = to;
}

void PainterCanvas::textOut(std::int32_t x, std::int32_t y, const std::string &text)
{
    // Qt places a text by its baseline; the sheet gives its top-left corner.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), QString::fromStdString(text));
}

void PainterCanvas::setTextPoints(double points)
{
    painter_.setFont(sheetFont(points, dotsPerInch_));
}

bool paintSheet(QPaintDevice &device, const std::function<void(SheetCanvas &)> &draw)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Points scale with the device's resolution, as on the printer itself.
    painter.setPen(sheetPen());
    PainterCanvas canvas(painter, device.logicalDpiY());
    canvas.setTextPoints(kSheetFontPoints);
    draw(canvas);
    return painter.end();
}
