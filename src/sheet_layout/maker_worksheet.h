// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/drill_sheet.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_canvas.h"
#include "sheet_layout/sheet_options.h"
#include "sheet_layout/worksheet_type.h"

#include <cstdint>
#include <string>
#include <vector>

// The maker's worksheet layout (--layout worksheet), beside the drill's own
// sheet: a classroom worksheet, with a title line, fields for 組・番, 名前 and
// the date, a score box "　／24点", the instruction line, and the questions
// numbered down the page, each answer part a box to write in ("12.5m² =
// □cm²"); on the answer key each answer stands in its box. The type and
// the rows' room follow the school year (worksheet_type.h); the questions
// go in two columns when the widest row the job's kinds can give fits in
// half the width. A set with more questions than a page holds runs over
// several pages, numbered "1/3". Furigana go over the title's and the
// instruction's kanji of later years than the one chosen.

// How a job's worksheet pages hold their questions, from its paper, school
// year and kinds: the same on every page of the job.
struct WorksheetLayout {
    int year = 0;
    WorksheetType type = WorksheetType::ofYear(0);
    int columns = 1;
    int rowsPerColumn = 1;

    int questionsPerPage() const { return columns * rowsPerColumn; }
    static WorksheetLayout of(const SheetOptions &options);
};

struct WorksheetPage {
    SheetKind kind = SheetKind::Question;
    int page = 0;        // counted from 0 among the set's pages of this kind
    int pages = 1;       // the set's pages of this kind
    int firstNumber = 1; // the number of the page's first question
};

// Where the parts of a worksheet page stand, from the printable area and
// the type.
struct WorksheetGeometry {
    std::int32_t unit = 0;          // a thirtieth of the usable height
    std::int32_t titleY = 0;        // the title line
    std::int32_t fieldsY = 0;       // the top of the field boxes
    std::int32_t fieldsH = 0;       // their height
    std::int32_t instructionY = 0;  // the instruction line
    std::int32_t firstRowY = 0;     // the top of the first row's boxes
    std::int32_t boxHeight = 0;     // an answer box's
    std::int32_t columnWidth = 0;   // of each of two columns
    std::int32_t columnGap = 0;     // between them

    static WorksheetGeometry of(const PageGeometry &page, const WorksheetType &type);
};

// Draws one page: `entries` are its questions, at most a page's worth.
void drawWorksheetPage(SheetCanvas &canvas, const PageGeometry &page, const WorksheetLayout &layout,
                       const std::vector<SheetEntry> &entries, const WorksheetPage &where);

// A pupil's name in the 名前 box, after its label, where the pupil would
// write it; set smaller when the box does not hold it.
void drawWorksheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name);
