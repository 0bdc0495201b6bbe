// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

PainterCanvas::PainterCanvas(QPainter &painter) : painter_(painter) {}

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
