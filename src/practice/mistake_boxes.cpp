// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/mistake_boxes.h"

#include "core/kinds.h"
#include "records/local_time.h"
#include "records/record_text.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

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

std::vector<const RecordEntry *> answersInOrder(const std::vector<RecordEntry> &entries)
{
    // Pointers, not copies: a year of records is tens of thousands of steps,
    // and the page asks for them at every answer.
    std::vector<const RecordEntry *> answers;
    for (const RecordEntry &entry : entries) {
        if (entry.type == RecordEntry::Type::Answer)
            answers.push_back(&entry);
    }
    const auto order = [](const RecordEntry *a, const RecordEntry *b) {
        return std::tie(a->time, a->quiz, a->step) < std::tie(b->time, b->quiz, b->step);
    };
    std::stable_sort(answers.begin(), answers.end(), order);
    answers.erase(std::unique(answers.begin(), answers.end(),
                              [](const RecordEntry *a, const RecordEntry *b) { return a->quiz == b->quiz && a->step == b->step; }),
                  answers.end());
    return answers;
}

std::vector<BoxedQuestion> mistakeBoxes(const std::vector<RecordEntry> &entries)
{
    // The boxes in the order their questions were first missed (again, once
    // out of the last box); a question found by its key, as sameQuestion
    // compares, in one look-up rather than a search of every box.
    std::vector<BoxedQuestion> boxes;
    std::vector<bool> out;
    std::unordered_map<std::string, std::size_t> boxOf;
    for (const RecordEntry *step : answersInOrder(entries)) {
        const RecordEntry &answer = *step;
        if (!answer.firstTry || !kindOfName(answer.kind))
            continue;
        const std::string questionText = withoutBlanks(answer.questionText);
        const std::string key = answer.kind + '\t' + questionText + '\t' + answer.answerUnit;
        const auto found = boxOf.find(key);
        const std::int64_t day = localDay(answer.time, answer.zoneMinutes);
        if (!answer.right) {
            if (found == boxOf.end()) {
                boxOf.emplace(key, boxes.size());
                boxes.push_back({answer.kind, questionText, withoutBlanks(answer.answerText), answer.answerUnit, 1, day,
                                 answer.time});
                out.push_back(false);
            } else {
                BoxedQuestion &boxed = boxes[found->second];
                boxed.box = 1;
                boxed.lastDay = day;
                boxed.lastTime = answer.time;
            }
        } else if (found != boxOf.end() && day >= boxes[found->second].dueDay()) {
            BoxedQuestion &boxed = boxes[found->second];
            if (boxed.box == kBoxCount) {
                out[found->second] = true;
                boxOf.erase(found);
            } else {
                ++boxed.box;
                boxed.lastDay = day;
                boxed.lastTime = answer.time;
            }
        }
    }
    std::vector<BoxedQuestion> kept;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (!out[index])
            kept.push_back(std::move(boxes[index]));
    }
    return kept;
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
