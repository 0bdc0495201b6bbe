// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "class_records/class_roll.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A pupil's row of the class table for one kind played, of all time: the
// questions (as the records page counts them), those right at the first
// try and their rate (truncated, as core/correct_rate.h), and when the
// kind was last played with that day on the pupil's own calendar (as the
// figures' days). A pupil of a summary has the summary's counts and no
// time: a summary tells no day of each kind.
struct ClassKindRow {
    int kind = 0; // its index in the table of kinds
    int questions = 0;
    int firstTryRight = 0;
    int rate = 0;
    std::optional<std::int64_t> lastPlayed;
    std::string lastDay; // "2026-12-30", or empty with no time
};

// The kinds played, in the table's order.
std::vector<ClassKindRow> classKindRows(const ClassPupil &pupil);
