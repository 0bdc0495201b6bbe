// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quantity_question.h"
#include "records/record_entry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A pupil's mistakes asked again in boxes (Leitner), from the records alone:
// a question answered wrong at its first try goes to box 1, whatever box it
// was in; answered right at its first try on or after its day, it goes one
// box up, and out of the boxes from the last one. A right answer before its
// day leaves it where it is, so that a question drawn twice in a day does not
// climb twice. Only first tries count: the second try comes with the
// question still in mind. Days are the device's local days (records'
// localDay), each answer's by its own offset and "now" by the one given; no
// clock is read here.

// Days from a question's last first try to its next, by box (1 to 5): a
// miss comes back the same day, then after a day, three, a week, two weeks.
inline constexpr std::array<int, 5> kBoxDays{0, 1, 3, 7, 14};
inline constexpr int kBoxCount = static_cast<int>(kBoxDays.size());

// A question in the boxes, as its records name it. A question is its kind,
// its text and its answer's unit, blanks left out.
struct BoxedQuestion {
    std::string kind; // the command line's name
    std::string questionText;
    std::string answerText;
    std::string answerUnit;
    int box = 1;
    std::int64_t lastDay = 0;  // the local day of its last first try
    std::int64_t lastTime = 0; // and its moment, ms since 1970
    std::int64_t dueDay() const { return lastDay + kBoxDays[static_cast<std::size_t>(box - 1)]; }
    // The question as parts, for asking it again; its kind -1 for a kind this
    // program does not know.
    QuantityQuestion question() const;
    bool sameQuestion(const RecordEntry &entry) const;
    bool operator==(const BoxedQuestion &) const = default;
};

// The questions in the boxes after every answer of the records, in the
// order of their first mistakes. The records may come in any order and a
// step twice (a hand-in read again): each step counts once, by its time.
std::vector<BoxedQuestion> mistakeBoxes(const std::vector<RecordEntry> &entries);

// The questions due at `nowMilliseconds` (local day by zoneMinutes), the
// lowest box first, then the longest due, then the longest unasked.
std::vector<BoxedQuestion> dueQuestions(const std::vector<RecordEntry> &entries, std::int64_t nowMilliseconds,
                                        std::int32_t zoneMinutes);

// How many questions are due then.
int waitingCount(const std::vector<RecordEntry> &entries, std::int64_t nowMilliseconds, std::int32_t zoneMinutes);

// The answers of the records, each step once, in the order they were given:
// pointers into `entries`, which must outlive them.
std::vector<const RecordEntry *> answersInOrder(const std::vector<RecordEntry> &entries);
