// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_canvas.h"

#include <QPoint>
#include <functional>

class QPainter;
class QPaintDevice;

// A sheet drawn with a QPainter on a printer, in its device pixels.
class PainterCanvas final : public SheetCanvas {
public:
    explicit PainterCanvas(QPainter &painter);

    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override;

private:
    QPainter &painter_;
    QPoint position_;
};

// Paints one sheet on a page of the device, in the sheet font and with a
// hairline pen. False when the device could not be painted on.
bool paintSheet(QPaintDevice &device, const std::function<void(SheetCanvas &)> &draw);
