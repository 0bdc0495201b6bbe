// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page's choice of the next question, made by the core's own
// code as the practice module makes it, from records kept as the module
// keeps them: a pupil of year 3 who practised on so many days, each day
// three of the year's kinds in turn, 20 first tries of each, its due
// mistakes asked first and every fifth first try wrong and then put right
// (60 first tries and 72 answers a day).
//   practice_next_bench DAYS CALLS
// prints the median time of a call the next day in milliseconds, the
// records' entries and the mistakes in the boxes then.
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/seeded_random.h"
#include "practice/mistake_boxes.h"
#include "practice/practice_course.h"
#include "practice/practice_record.h"
#include "records/record_keeper.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kYear = 3;
constexpr std::int32_t kZoneMinutes = 540;
constexpr std::int64_t kDay = 86400000;
// 16:00 in Japan on the first school day of April 2026.
constexpr std::int64_t kFirstDay = 1775458800000;

std::vector<RecordEntry> practiceOf(int days, RandomSource &random)
{
    std::vector<RecordEntry> entries;
    RecordTime now{kFirstDay, kZoneMinutes, 0};
    int quizzes = 0;
    RecordKeeper keeper([&](const RecordEntry &entry) { entries.push_back(entry); },
                        [&] { return "00000000-0000-4000-8000-" + std::to_string(100000000000 + quizzes++); },
                        [&] { return now; });
    const std::vector<int> kinds = kindsOfGrade(kYear);
    int firstTries = 0;
    for (int day = 0; day < days; ++day) {
        now.utcMilliseconds = kFirstDay + day * kDay;
        // A kind's answers move only its own questions in the boxes.
        const std::vector<BoxedQuestion> dueToday = dueQuestions(entries, now.utcMilliseconds, kZoneMinutes);
        for (int turn = 0; turn < 3; ++turn) {
            const int kind = kinds[static_cast<std::size_t>(day * 3 + turn) % kinds.size()];
            std::vector<BoxedQuestion> due;
            for (const BoxedQuestion &question : dueToday) {
                if (question.kind == questionKind(kind).name)
                    due.push_back(question);
            }
            keeper.quizStarted(kind, 0, false);
            for (int number = 1; number <= 20; ++number) {
                const std::size_t at = static_cast<std::size_t>(number - 1);
                const QuantityQuestion question =
                    at < due.size() ? due[at].question() : drawLessonQuestion(kind, kYear, false, random);
                const QuestionRecord record = questionRecordOf(question);
                now.utcMilliseconds += 5000;
                keeper.questionAsked(kind, number, record);
                now.utcMilliseconds += 8000;
                if (++firstTries % 5 == 0) {
                    keeper.answerJudged(record.answerText + "0", false, true);
                    now.utcMilliseconds += 8000;
                    keeper.answerJudged(record.answerText, true, false);
                } else {
                    keeper.answerJudged(record.answerText, true, true);
                }
            }
        }
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: practice_next_bench DAYS CALLS\n");
        return 2;
    }
    const int days = std::max(0, std::atoi(argv[1]));
    const int calls = std::max(1, std::atoi(argv[2]));
    SeededRandom random(1);
    const std::vector<RecordEntry> entries = practiceOf(days, random);
    const std::int64_t nextDay = kFirstDay + days * kDay;
    const int kind = kindsOfGrade(kYear).front();
    std::vector<double> milliseconds;
    int mistakes = 0;
    for (int call = 0; call < calls; ++call) {
        const auto start = std::chrono::steady_clock::now();
        const PracticeQuestion next = nextPracticeQuestion(entries, kind, kYear, nextDay, kZoneMinutes, random);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        mistakes += next.mistake ? 1 : 0;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("days=%d entries=%zu boxed=%zu next_ms=%.6f mistake_first=%s\n", days, entries.size(),
                mistakeBoxes(entries).size(), milliseconds[milliseconds.size() / 2], mistakes == calls ? "yes" : "no");
    return 0;
}
