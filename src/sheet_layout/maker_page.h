// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_canvas.h"
#include "sheet_layout/sheet_options.h"
#include "sheet_layout/maker_job_plan.h"

#include <cstdint>
#include <string>
#include <vector>

// The printable area of a paper in the maker's layout pixels: the paper less
// the margins of a common office printer (5 mm each side).
struct PaperArea {
    std::int32_t width;
    std::int32_t height;
    std::int32_t margin; // where the area begins, from the paper's left and top edges
    double widthMillimetres; // the whole paper
    double heightMillimetres;
};
PaperArea paperArea(Paper paper);
inline constexpr double kPaperMarginMillimetres = 5;

// What a page of a set made for one pupil (mistake_sheets.h) has in place
// of the maker's own: the pupil's name where the pupil writes a name, and a
// footer of its own with no options under it, since no command line makes
// such a set again.
struct PupilPage {
    std::string name;
    std::string footer;
};

// One page of a job: its questions or answers in the options' layout, the
// footer with the set and the seed, and on an answer page the options that
// make the sheets again; or a pupil's page. `questions` are the whole set's
// (drawSet).
void drawMakerPage(SheetCanvas &canvas, const PageGeometry &page, const SheetOptions &options,
                   const PlannedPage &planned, const std::vector<SheetEntry> &questions,
                   const PupilPage *pupil = nullptr);
