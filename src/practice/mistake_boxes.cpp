// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/mistake_boxes.h"

#include "core/kinds.h"
#include "records/local_time.h"

#include <algorithm>
#include <tuple>

namespace {

std::string withoutBlanks(const std::string &text)
{
    std::string kept;
    for (const char character : text) {
        if (character != ' ')
            kept += character;
    }
    return kept;
}

} // namespace

QuantityQuestion BoxedQuestion::question() const
{
    const std::optional<int> index = kindOfName(kind);
    if (!index)
        return {};
    return quantityOfDrillTexts(*index, questionText, answerUnit, answerText);
}

bool BoxedQuestion::sameQuestion(const RecordEntry &entry) const
{
    return entry.kind == kind && withoutBlanks(entry.questionText) == questionText && entry.answerUnit == answerUnit;
}

std::vector<RecordEntry> answersInOrder(const std::vector<RecordEntry> &entries)
{
    std::vector<RecordEntry> answers;
    for (const RecordEntry &entry : entries) {
        if (entry.type == RecordEntry::Type::Answer)
            answers.push_back(entry);
    }
    const auto order = [](const RecordEntry &a, const RecordEntry &b) {
        return std::tie(a.time, a.quiz, a.step) < std::tie(b.time, b.quiz, b.step);
    };
    std::stable_sort(answers.begin(), answers.end(), order);
    answers.erase(std::unique(answers.begin(), answers.end(),
                              [](const RecordEntry &a, const RecordEntry &b) { return a.quiz == b.quiz && a.step == b.step; }),
                  answers.end());
    return answers;
}

std::vector<BoxedQuestion> mistakeBoxes(const std::vector<RecordEntry> &entries)
{
    std::vector<BoxedQuestion> boxes;
    for (const RecordEntry &answer : answersInOrder(entries)) {
        if (!answer.firstTry || !kindOfName(answer.kind))
            continue;
        const auto boxed = std::find_if(boxes.begin(), boxes.end(),
                                        [&](const BoxedQuestion &question) { return question.sameQuestion(answer); });
        const std::int64_t day = localDay(answer.time, answer.zoneMinutes);
        if (!answer.right) {
            if (boxed == boxes.end()) {
                boxes.push_back({answer.kind, withoutBlanks(answer.questionText), withoutBlanks(answer.answerText),
                                 answer.answerUnit, 1, day, answer.time});
            } else {
                boxed->box = 1;
                boxed->lastDay = day;
                boxed->lastTime = answer.time;
            }
        } else if (boxed != boxes.end() && day >= boxed->dueDay()) {
            if (boxed->box == kBoxCount) {
                boxes.erase(boxed);
            } else {
                ++boxed->box;
                boxed->lastDay = day;
                boxed->lastTime = answer.time;
            }
        }
    }
    return boxes;
}

std::vector<BoxedQuestion> dueQuestions(const std::vector<RecordEntry> &entries, std::int64_t nowMilliseconds,
                                        std::int32_t zoneMinutes)
{
    const std::int64_t today = localDay(nowMilliseconds, zoneMinutes);
    std::vector<BoxedQuestion> due;
    for (const BoxedQuestion &question : mistakeBoxes(entries)) {
        if (question.dueDay() <= today)
            due.push_back(question);
    }
    std::stable_sort(due.begin(), due.end(), [](const BoxedQuestion &a, const BoxedQuestion &b) {
        return std::make_tuple(a.box, a.dueDay(), a.lastTime) < std::make_tuple(b.box, b.dueDay(), b.lastTime);
    });
    return due;
}

int waitingCount(const std::vector<RecordEntry> &entries, std::int64_t nowMilliseconds, std::int32_t zoneMinutes)
{
    return static_cast<int>(dueQuestions(entries, nowMilliseconds, zoneMinutes).size());
}
