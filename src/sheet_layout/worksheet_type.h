// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The type and the room of a worksheet's rows by school year (0 for none,
// set as years 4 and up): children of years 1 to 3 write larger figures,
// so their rows are set larger, with taller boxes further apart. Sizes on
// paper, the same on every paper.
struct WorksheetType {
    double points;            // the rows, the title and the instruction line
    double boxMillimetres;    // an answer box's height
    double pitchMillimetres;  // rows at least this far apart, top to top
    double rubyPoints;        // furigana over the title and the instruction line

    static constexpr WorksheetType ofYear(int year)
    {
        if (year >= 1 && year <= 3)
            return {20, 11, 14, 10};
        return {16, 9, 11, 8};
    }
};

// An answer box holds its answer with half an em of room each side, and is
// never narrower than this many digits, so that it tells nothing of a short
// answer and leaves a child room.
inline constexpr int kFewestBoxDigits = 4;
