// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_canvas.h"
#include "sheet_layout/drill_sheet.h"

#include <cstdint>
#include <string>
#include <vector>

// The maker's worksheet layout (--layout worksheet), beside the drill's own
// sheet: a page for a lesson, with a title line, fields for 組・番, 名前 and
// the date, a score box, and 24 numbered questions down the page, each on a
// line of its own: the longest rows (areas and volumes) need the width.
// A set with more questions runs over several pages, numbered "1/3".
inline constexpr int kWorksheetQuestionsPerPage = 24;

struct WorksheetPage {
    SheetKind kind = SheetKind::Question;
    int page = 0;        // counted from 0 among the set's pages of this kind
    int pages = 1;       // the set's pages of this kind
    int firstNumber = 1; // the number of the page's first question
};

// Where the parts of a worksheet page stand, from the printable area alone.
struct WorksheetGeometry {
    std::int32_t unit = 0;      // a thirtieth of the usable height
    std::int32_t titleY = 0;    // the title line
    std::int32_t fieldsY = 0;   // the top of the field boxes
    std::int32_t fieldsH = 0;   // their height
    std::int32_t firstRowY = 0; // the first row of questions
    std::int32_t rowPitch = 0;

    static WorksheetGeometry of(const PageGeometry &page);
};

// Draws one page: `entries` are its questions, at most a page's worth.
void drawWorksheetPage(SheetCanvas &canvas, const PageGeometry &page, const std::vector<SheetEntry> &entries,
                       const WorksheetPage &where);

// A pupil's name in the 名前 box, after its label, where the pupil would
// write it; set smaller when the box does not hold it.
void drawWorksheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name);
