// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/drill_sheet.h"

#include <cstdint>
#include <string>
#include <vector>

// A question's row on a classroom worksheet, "( 7) 12.5m² = □cm²", from its
// parts with the units as textbooks write them: texts and an answer box for
// each part asked, placed across the row in device pixels of the sheet font
// at `fontPixels`. An entry without parts keeps the row text of the maker's
// first worksheets, with room for the answer in the text itself.
struct WorksheetRowPiece {
    std::string text; // a text, or the answer in a box (drawn on the answer key only)
    std::int32_t x = 0; // from the row's left
    std::int32_t width = 0;
    bool box = false;
};

struct WorksheetRow {
    std::vector<WorksheetRowPiece> pieces;
    std::int32_t width = 0;
};

// "( 7) ": the numbers line up as the questions' numbers do.
std::string worksheetNumberText(int number);

WorksheetRow worksheetRow(int number, const SheetEntry &entry, SheetKind kind, std::int32_t fontPixels);

// The widest row that `kind` gives, numbered up to `lastNumber`: with the
// numbers of a lesson of `year` (kinds.h), or the maker's own numbers for
// year 0.
std::int32_t widestWorksheetRow(int kind, int year, bool wholeOnly, int lastNumber, std::int32_t fontPixels);
