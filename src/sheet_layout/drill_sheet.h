// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_canvas.h"

#include <array>
#include <cstdint>
#include <string>

// One question as copied from the drill state right after MakeQuestion,
// with the leading blanks of its number texts.
struct SheetEntry {
    std::string questionText;
    std::string answerUnit;
    std::string answerText;
    // The same question as parts, for the maker's worksheet layout; none on
    // the drill's own sheets.
    QuantityQuestion quantity;
};

// The ten questions of a sheet pair, in the order in which they were drawn.
using SheetBuffer = std::array<SheetEntry, 10>;

enum class SheetKind { Question, Answer };

// Draws one sheet: the name box with its label, then a row for each entry
// whose question number is within questionTotal; the rows after them stay
// empty. questionCounter is the number of the run's next question; an answer
// sheet moves it on by the rows it prints.
void drawSheet(SheetCanvas &canvas, const PageGeometry &page, const SheetBuffer &buffer,
               SheetKind kind, std::int32_t questionTotal, std::int32_t &questionCounter);

// A pupil's name in the name box of a maker's page (laid out at its
// resolution), after the label, where the pupil would write it; set smaller
// when the room left in the box does not hold it.
void drawSheetName(SheetCanvas &canvas, const PageGeometry &page, const std::string &name);
