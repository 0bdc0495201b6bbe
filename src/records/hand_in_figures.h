// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_entry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the QR summary and the result card tell of a period's entries (as
// periodEntries gives them).
struct HandInKind {
    int kind = 0; // its index in the table of kinds
    // Questions answered or revealed, each (quiz, number) once, and those
    // whose first judged step was a right answer at the first try.
    std::int32_t questions = 0;
    std::int32_t firstTryRight = 0;
    // The score of the kind's last finished quiz, if one was finished.
    std::optional<std::int32_t> lastScore;
    std::int64_t lastPlayed = 0;
};

// A question got wrong: not right at its first try, or its answer revealed.
struct HandInMissed {
    int kind = 0;
    std::string question; // without its blanks around
    std::string answer;
    std::string unit;
    std::int32_t wrong = 0; // how many times it was got wrong
};

struct HandInFigures {
    std::vector<HandInKind> kinds;    // played kinds, in the table's order
    std::vector<HandInMissed> missed; // most often wrong first, at most ten
    // The first and the last entry's moments, with their own offsets.
    std::int64_t firstTime = 0;
    std::int32_t firstZone = 0;
    std::int64_t lastTime = 0;
    std::int32_t lastZone = 0;
};

HandInFigures handInFigures(const std::vector<RecordEntry> &periodEntries);
