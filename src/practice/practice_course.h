// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "core/random_source.h"
#include "records/record_entry.h"

#include <cstdint>
#include <vector>

// The course of a day's practice of one kind, from the pupil's records and
// the moment given (ms since 1970, the device's offset in minutes); no clock
// is read here.

// The next question: the first due mistake of the kind (mistake_boxes.h),
// but not the question answered last if that was today, so that a miss does
// not come back at once; else a fresh lesson question of the year.
struct PracticeQuestion {
    QuantityQuestion question;
    bool mistake = false; // from the boxes
};
PracticeQuestion nextPracticeQuestion(const std::vector<RecordEntry> &entries, int kind, int year,
                                      std::int64_t nowMilliseconds, std::int32_t zoneMinutes, RandomSource &random);

// A kind is done for the day when its last first tries of the day are this
// many right ones in a row and none of its mistakes is due.
inline constexpr int kRightInARowForTheDay = 5;
// The kind's last first tries of the day that are right, in a row: its
// progress towards the day's end.
int rightInARowToday(const std::vector<RecordEntry> &entries, int kind, std::int64_t nowMilliseconds,
                     std::int32_t zoneMinutes);
bool doneForTheDay(const std::vector<RecordEntry> &entries, int kind, std::int64_t nowMilliseconds,
                   std::int32_t zoneMinutes);
