// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/sheet_canvas.h"

#include <cstdint>
#include <string>

// A sheet drawn as one SVG page, the size of its paper: its user units are
// the device pixels of the printable area, counted from that area's corner.
// Lines are hairlines, as on the printer; texts stand with their top-left
// corner where the sheet puts them, in the sheet font at its pixel size,
// every blank kept.
class SvgCanvas final : public SheetCanvas {
public:
    struct Page {
        std::int32_t width = 0;  // printable area, device pixels
        std::int32_t height = 0;
        std::int32_t left = 0; // where that area begins on the paper
        std::int32_t top = 0;
        std::int32_t paperWidth = 0; // the whole paper
        std::int32_t paperHeight = 0;
        std::int32_t fontPixels = 0; // the sheet font's first size
        double dotsPerInch = kMakerLayoutDpi;
        double fontAscent = 0; // the font's ascent as a share of its pixel size
        std::string fontFamily;
    };

    explicit SvgCanvas(Page page);

    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override;
    void setTextPoints(double points) override;

    // The whole page: an <svg> element with its size in CSS pixels.
    std::string svg() const;

private:
    Page page_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t textPixels_;
    std::string lines_; // path data
    std::string texts_;
};
