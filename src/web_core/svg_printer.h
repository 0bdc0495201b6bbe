// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/maker_page.h"
#include "sheet_layout/drill_print_run.h"
#include "sheet_svg/svg_canvas.h"

// The page's printer: each sheet of a run becomes an SVG page handed to the
// page, which prints them all through the browser's print dialog at the end.
// The paper is A4 at the worksheet maker's resolution, printable to its edges
// as on the PDF printer.
class SvgPrinter final : public SheetPrinter {
public:
    explicit SvgPrinter(SvgCanvas::Page page);

    Outcome setup() override;
    Result<Area> printableArea() override;
    Outcome printSheet(const std::function<void(SheetCanvas &)> &draw) override;

    // A paper's printable area at the layout's resolution, in the page's sheet
    // font (SoratokoSheet, whose ascent as a share of its size is given).
    static SvgCanvas::Page sheetPage(const PaperArea &area, double fontAscent);
    // The drill's sheets: A4, printable to its edges.
    static SvgCanvas::Page a4Page(double fontAscent);

private:
    SvgCanvas::Page page_;
};
