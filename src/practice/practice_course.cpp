// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_course.h"

#include "core/kinds.h"
#include "practice/mistake_boxes.h"
#include "records/local_time.h"

namespace {

// Filters by the kind's name, as records carry it, and keeps the order of dueQuestions, so the
// first element is the most pressing of this kind.
std::vector<BoxedQuestion> dueOfKind(const std::vector<RecordEntry> &entries, int kind, std::int64_t nowMilliseconds,
                                     std::int32_t zoneMinutes)
{
    std::vector<BoxedQuestion> due;
    for (const BoxedQuestion &question : dueQuestions(entries, nowMilliseconds, zoneMinutes)) {
        if (question.kind == questionKind(kind).name)
            due.push_back(question);
    }
    return due;
}

} // namespace

PracticeQuestion nextPracticeQuestion(const std::vector<RecordEntry> &entries, int kind, int year,
                                      std::int64_t nowMilliseconds, std::int32_t zoneMinutes, RandomSource &random)
{
    const std::vector<const RecordEntry *> answers = answersInOrder(entries);
    // Each side is turned into a day by its own offset. The last answer may be of another kind or
    // a second try; it still decides which question is held back.
    const bool answeredToday = !answers.empty() && localDay(answers.back()->time, answers.back()->zoneMinutes) ==
                                                       localDay(nowMilliseconds, zoneMinutes);
    for (const BoxedQuestion &due : dueOfKind(entries, kind, nowMilliseconds, zoneMinutes)) {
        // answeredToday is false for empty records, so back() is not reached then. A held-back
        // question gives way to the next due one, or to a fresh one if it was alone.
        if (!answeredToday || !due.sameQuestion(*answers.back()))
            return {due.question(), true};
    }
    return {drawLessonQuestion(kind, year, false, random), false};
}

int rightInARowToday(const std::vector<RecordEntry> &entries, int kind, std::int64_t nowMilliseconds,
                     std::int32_t zoneMinutes)
{
    const std::int64_t today = localDay(nowMilliseconds, zoneMinutes);
    const std::string name = questionKind(kind).name;
    int rightInARow = 0;
    for (const RecordEntry *answer : answersInOrder(entries)) {
        // Second tries and other kinds neither lengthen nor break the row.
        if (!answer->firstTry || answer->kind != name || localDay(answer->time, answer->zoneMinutes) != today)
            continue;
        // Answers come oldest first, so a miss restarts the count: right, right, wrong, right
        // gives 1.
        rightInARow = answer->right ? rightInARow + 1 : 0;
    }
    return rightInARow;
}

// Unlike the choice of the next question, this does not pass over the one just answered: a miss
// still due today keeps the day open however long the row is.
bool doneForTheDay(const std::vector<RecordEntry> &entries, int kind, std::int64_t nowMilliseconds,
                   std::int32_t zoneMinutes)
{
    return rightInARowToday(entries, kind, nowMilliseconds, zoneMinutes) >= kRightInARowForTheDay &&
           dueOfKind(entries, kind, nowMilliseconds, zoneMinutes).empty();
}
