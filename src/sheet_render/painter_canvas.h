// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_canvas.h"

#include <QFont>
#include <QPen>
#include <QPoint>
#include <functional>

class QPainter;
class QPaintDevice;

// The sheets' one face and pen, for the print button's sheets and the
// worksheet maker's alike. The face is named without the blank of the
// window's face name; both names map to the same installed gothic face.
inline constexpr const char *kSheetFontName = "ＭＳゴシック";
// The face at `points` on paper, for a painter whose unit is one dot of
// `dotsPerInch`.
QFont sheetFont(double points, double dotsPerInch);
// Solid black, one device pixel wide whatever the painter's scale: the
// printer's own finest line, in the print button's sheets and the maker's.
QPen sheetPen();

// A sheet drawn with a QPainter on a printer, in its device pixels.
class PainterCanvas final : public SheetCanvas {
public:
    // dotsPerInch: the painter's unit, for the sizes of texts.
    PainterCanvas(QPainter &painter, double dotsPerInch);

    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override;
    void setTextPoints(double points) override;

private:
    QPainter &painter_;
    double dotsPerInch_;
    QPoint position_;
};

// Paints one sheet on a page of the device, in its pixels, with the sheets'
// face and pen. False when the device could not be painted on.
bool paintSheet(QPaintDevice &device, const std::function<void(SheetCanvas &)> &draw);
