// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_canvas.h"

#include <QPoint>

class QPainter;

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
