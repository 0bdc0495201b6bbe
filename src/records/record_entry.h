// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// The version of the records this program writes; it reads its own and
// every older one, and refuses a newer one without touching it.
inline constexpr int kRecordVersion = 1;

// One step of a quiz as the pupil's device keeps it. Each step stands on its
// own (an answer carries its question and kind), so that a record is whole
// however the quiz ended: finished, left for another kind, or the tab closed
// in the middle.
struct RecordEntry {
    enum class Type { Start, Question, Answer, Reveal, End };

    int version = kRecordVersion;
    // The quiz: an id made on the device, unique among every pupil's
    // quizzes, and the step's place in it, from 0. Together they name the
    // step wherever it goes, so that a step handed in twice counts once.
    std::string quiz;
    std::int32_t step = 0;
    Type type = Type::Start;
    // When the step was done: milliseconds since 1970 (UTC), and the
    // device's offset from UTC in minutes then (540 in Japan).
    std::int64_t time = 0;
    std::int32_t zoneMinutes = 0;
    // The kind by its command-line name, which stays when kinds are added.
    std::string kind;

    // Start: the number of questions and the whole-numbers option.
    std::int32_t total = 0;
    bool wholeOnly = false;

    // Question, Answer, Reveal: the question's number in the quiz (from 1),
    // its text, the expected answer's text and value, and the answer's unit,
    // as the quiz showed them.
    std::int32_t number = 0;
    std::string questionText;
    std::string answerText;
    double answerValue = 0;
    std::string answerUnit;

    // Answer: the text as typed, its verdict, whether it was the first try
    // at the question, and the milliseconds since the question was put.
    std::string typed;
    bool right = false;
    bool firstTry = false;
    std::int64_t elapsed = 0;

    // End: first-try right answers of so many questions, and the score.
    std::int32_t correct = 0;
    std::int32_t asked = 0;
    std::int32_t rate = 0;

    bool operator==(const RecordEntry &) const = default;
};
