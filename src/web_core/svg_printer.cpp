// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/svg_printer.h"

#include "sheet_layout/sheet_text_width.h"
#include "web_core/page_imports.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

std::int32_t pixels(double millimetres)
{
    return static_cast<std::int32_t>(std::lround(millimetres / kMillimetresPerInch * kMakerLayoutDpi));
}

} // namespace

SvgPrinter::SvgPrinter(SvgCanvas::Page page) : page_(std::move(page)) {}

SvgCanvas::Page SvgPrinter::sheetPage(const PaperArea &area, double fontAscent)
{
    SvgCanvas::Page page;
    page.width = area.width;
    page.height = area.height;
    page.left = area.margin;
    page.top = area.margin;
    page.paperWidth = area.width + 2 * area.margin;
    page.paperHeight = area.height + 2 * area.margin;
    page.fontPixels = sheetFontPixels(kSheetFontPoints, kMakerLayoutDpi);
    page.dotsPerInch = kMakerLayoutDpi;
    page.fontAscent = fontAscent;
    page.fontFamily = "SoratokoSheet";
    return page;
}

SvgCanvas::Page SvgPrinter::a4Page(double fontAscent)
{
    return sheetPage({pixels(kA4WidthMm), pixels(kA4HeightMm), 0, kA4WidthMm, kA4HeightMm}, fontAscent);
}

Outcome SvgPrinter::setup()
{
    // The browser's print dialog comes at the end, with every sheet.
    return {};
}

Result<SheetPrinter::Area> SvgPrinter::printableArea()
{
    return Area{page_.width, page_.height};
}

Outcome SvgPrinter::printSheet(const std::function<void(SheetCanvas &)> &draw)
{
    SvgCanvas canvas(page_);
    draw(canvas);
    const std::string svg = canvas.svg();
    page_add_sheet(svg.data(), svg.size());
    return {};
}
