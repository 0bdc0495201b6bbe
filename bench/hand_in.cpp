// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil hands in, made by the core's own code as the records page's
// module makes it: the xAPI statements, the table, the QR code's text and
// the result card of a period of so many judged answers (quizzes of 100
// questions over the kinds, one answer in five wrong and then put right).
//   hand_in_bench ANSWERS ROUNDS
// prints the median time of a round in milliseconds and the bytes made;
// its peak memory is the caller's to take (/usr/bin/time).
#include "core/kinds.h"
#include "records/period_entries.h"
#include "records/pupil.h"
#include "records/record_figures.h"
#include "records/records_csv.h"
#include "records/records_summary.h"
#include "records/result_card.h"
#include "records/xapi_statements.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<RecordEntry> recordsOf(int answers)
{
    std::vector<RecordEntry> entries;
    std::int64_t time = 1796083200000;
    int quiz = 0;
    int made = 0;
    while (made < answers) {
        RecordEntry start;
        start.quiz = "6f1c2b9e-8d3a-4e51-9b7c-" + std::to_string(100000000000 + quiz);
        start.kind = questionKind(quiz % kKindCount).name;
        start.time = time;
        start.zoneMinutes = 540;
        start.total = 100;
        entries.push_back(start);
        int step = 1;
        int right = 0;
        int number = 1;
        for (; number <= 100 && made < answers; ++number) {
            RecordEntry question = start;
            question.type = RecordEntry::Type::Question;
            question.step = step++;
            question.number = number;
            question.questionText = "  " + std::to_string(number * 7) + questionKind(quiz % kKindCount).largerUnit;
            question.answerText = "  " + std::to_string(number * 70);
            question.answerValue = number * 70;
            question.answerUnit = questionKind(quiz % kKindCount).smallerUnit;
            question.time = time += 2000;
            entries.push_back(question);
            const bool wrongFirst = number % 5 == 0;
            for (int attempt = 0; attempt < (wrongFirst ? 2 : 1) && made < answers; ++attempt) {
                RecordEntry answer = question;
                answer.type = RecordEntry::Type::Answer;
                answer.step = step++;
                answer.right = !wrongFirst || attempt == 1;
                answer.firstTry = attempt == 0;
                answer.typed = answer.right ? std::to_string(number * 70) : "=" + std::to_string(number * 7);
                answer.elapsed = 4210;
                answer.time = time += 4210;
                entries.push_back(answer);
                ++made;
                right += answer.right && answer.firstTry ? 1 : 0;
            }
        }
        RecordEntry end = start;
        end.type = RecordEntry::Type::End;
        end.step = step;
        end.time = time += 1000;
        end.correct = right;
        end.asked = number - 1;
        end.rate = right * 100 / std::max(1, number - 1);
        entries.push_back(end);
        ++quiz;
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: hand_in_bench ANSWERS ROUNDS\n");
        return 2;
    }
    const int answers = std::atoi(argv[1]);
    const int rounds = std::max(1, std::atoi(argv[2]));
    const std::vector<RecordEntry> records = recordsOf(answers);
    const Pupil pupil{"山田 花子", "3年2組 15番", "https://soratoko.example.jp", ""};
    std::vector<double> milliseconds;
    std::size_t bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<RecordEntry> period = periodEntries(records, INT64_MIN, INT64_MAX);
        const RecordFigures figures = recordFigures(records, INT64_MIN, INT64_MAX);
        bytes = xapiStatements(period, pupil).size() + recordsCsv(period, pupil).size() +
                summaryText(figures, lastScores(period), pupil).size() + resultCard(figures, pupil).size();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("answers=%d hand_in_ms=%.3f bytes=%zu\n", answers, milliseconds[milliseconds.size() / 2], bytes);
    return 0;
}
