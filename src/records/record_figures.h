// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/mistake_kind.h"
#include "records/record_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The figures of a pupil's records over a period [from, to) of times in
// milliseconds since 1970 (UTC), as the records page shows them.
//
// A step is counted once, however often it comes (the class page merges
// files that may hold the same step): steps are told apart by quiz and step.
// Steps of a kind this program does not know are left out. A question is a
// quiz's question number answered or revealed in the period; it is right at
// the first try when its first judged step (answer or reveal) is a right
// answer at the first try, and wrong otherwise, a reveal included.
//
// The trend of a kind sets the first-try rate of its latest 10 questions
// against that of the 10 before them: "up" or "down" when they differ by 20
// points or more (two questions of ten), else "steady"; none with fewer than
// 20 questions. A difference of a single question of ten is chance as often
// as not, and would turn the arrow back and forth from one day to the next.
enum class Trend { Up, Down, Steady };
const char *trendName(Trend trend);

inline constexpr int kTrendQuestions = 10;
inline constexpr int kTrendPoints = 20;
inline constexpr std::size_t kMostMissed = 10;

struct KindFigures {
    int kind = 0; // its index in the table of kinds (core/kinds.h)
    int quizzes = 0;
    int questions = 0;
    int firstTryRight = 0;
    int firstTryRate = 0; // truncated, as core/correct_rate.h
    std::int64_t lastPlayed = 0;
    std::optional<Trend> trend;
};

// A day as the pupil's device counted it then, by each record's own offset
// from UTC: the questions whose first judged step was that day, and the
// scores of the quizzes that ended that day, in the order they ended.
struct DayFigures {
    std::string day; // "2026-12-30"
    std::vector<int> kinds; // in the table's order
    int questions = 0;
    int firstTryRight = 0;
    int firstTryRate = 0;
    std::vector<std::int32_t> scores;
};

// A question (its kind and its text without leading blanks) got wrong: how
// often wrong and asked, and the sort of each wrong question's first wrong
// answer (a question only revealed has none), by MistakeKind.
struct MissedQuestion {
    int kind = 0;
    std::string question;
    std::string answer;
    std::string unit;
    int wrong = 0;
    int asked = 0;
    std::array<int, 4> mistakes{};
};

struct WrongAnswer {
    std::int64_t time = 0;
    int kind = 0;
    std::string question; // without leading blanks, as the answer
    std::string answer;
    std::string unit;
    std::string typed;
    Mistake mistake;
};

struct RecordFigures {
    std::vector<KindFigures> kinds;    // played kinds, in the table's order
    std::vector<DayFigures> days;      // newest first
    // At most missedAtMost, most wrong first; of as many wrong, the fewer
    // asked first, then in the table's order and by question text.
    std::vector<MissedQuestion> missed;
    std::vector<WrongAnswer> wrong;    // every wrong answer, newest first
};

// `missedAtMost` bounds the missed questions: the records page shows the
// first kMostMissed, the class page's mistake sheets take every one.
RecordFigures recordFigures(const std::vector<RecordEntry> &entries, std::int64_t from, std::int64_t to,
                            std::size_t missedAtMost = kMostMissed);

