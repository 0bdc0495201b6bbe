// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The sheet font's size on paper, as on every printer.
inline constexpr double kSheetFontPoints = 16;

// What a worksheet is drawn on: positions are device pixels of the printable
// area, x to the right and y downwards from its top-left corner.
class SheetCanvas {
public:
    virtual ~SheetCanvas() = default;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    // A line from the current position, which then moves to (x, y).
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
    // A UTF-8 text in the current font with its top-left corner at (x, y).
    virtual void textOut(std::int32_t x, std::int32_t y, const std::string &text) = 0;
    // The sheet font at this size on paper for the texts that follow.
    virtual void setTextPoints(double points) = 0;
};
