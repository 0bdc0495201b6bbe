// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_figures.h"

#include "core/correct_rate.h"
#include "core/kinds.h"
#include "records/local_time.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using Type = RecordEntry::Type;

std::string withoutLeadingBlanks(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// One question of a quiz, from its steps in the period.
struct Question {
    int kind = 0;
    const RecordEntry *firstJudged = nullptr;
    std::vector<const RecordEntry *> wrongAnswers; // in step order
    bool firstTryRight() const
    {
        return firstJudged->type == Type::Answer && firstJudged->right && firstJudged->firstTry;
    }
};

bool newerFirst(const RecordEntry *a, const RecordEntry *b)
{
    return std::tie(b->time, b->quiz, b->step) < std::tie(a->time, a->quiz, a->step);
}

std::optional<Trend> trendOf(std::vector<const Question *> questions)
{
    if (questions.size() < 2 * static_cast<std::size_t>(kTrendQuestions))
        return std::nullopt;
    std::sort(questions.begin(), questions.end(), [](const Question *a, const Question *b) {
        return std::tie(a->firstJudged->time, a->firstJudged->quiz, a->firstJudged->step) <
               std::tie(b->firstJudged->time, b->firstJudged->quiz, b->firstJudged->step);
    });
    const auto rightAmong = [&](std::size_t begin) {
        int right = 0;
        for (std::size_t i = begin; i < begin + kTrendQuestions; ++i)
            right += questions[i]->firstTryRight() ? 1 : 0;
        return correctRate(right, kTrendQuestions);
    };
    const int latest = rightAmong(questions.size() - kTrendQuestions);
    const int before = rightAmong(questions.size() - 2 * kTrendQuestions);
    if (latest - before >= kTrendPoints)
        return Trend::Up;
    if (before - latest >= kTrendPoints)
        return Trend::Down;
    return Trend::Steady;
}

} // namespace

const char *trendName(Trend trend)
{
    switch (trend) {
    case Trend::Up:
        return "up";
    case Trend::Down:
        return "down";
    case Trend::Steady:
        return "steady";
    }
    return "steady";
}


RecordFigures recordFigures(const std::vector<RecordEntry> &entries, std::int64_t from, std::int64_t to,
                            std::size_t missedAtMost)
{
    // The period's steps of known kinds, each once, in the order of their quiz.
    std::map<std::pair<std::string, std::int32_t>, std::pair<const RecordEntry *, int>> steps;
    for (const RecordEntry &entry : entries) {
        if (entry.time < from || entry.time >= to)
            continue;
        if (const std::optional<int> kind = kindOfName(entry.kind))
            steps.emplace(std::pair(entry.quiz, entry.step), std::pair(&entry, *kind));
    }

    std::map<std::pair<std::string, std::int32_t>, Question> questions;
    std::map<int, std::set<std::string>> quizzesOfKind;
    std::map<int, std::int64_t> lastPlayed;
    std::vector<std::pair<const RecordEntry *, int>> ends;
    std::vector<std::pair<const RecordEntry *, int>> wrongAnswers;
    for (const auto &[key, step] : steps) {
        const auto &[entry, kind] = step;
        quizzesOfKind[kind].insert(entry->quiz);
        const auto last = lastPlayed.find(kind);
        if (last == lastPlayed.end() || last->second < entry->time)
            lastPlayed[kind] = entry->time;
        if (entry->type == Type::End)
            ends.emplace_back(entry, kind);
        if (entry->type != Type::Answer && entry->type != Type::Reveal)
            continue;
        Question &question = questions[std::pair(entry->quiz, entry->number)];
        if (!question.firstJudged) {
            question.kind = kind;
            question.firstJudged = entry;
        }
        if (entry->type == Type::Answer && !entry->right) {
            question.wrongAnswers.push_back(entry);
            wrongAnswers.emplace_back(entry, kind);
        }
    }

    RecordFigures figures;
    std::map<int, std::vector<const Question *>> questionsOfKind;
    for (const auto &[key, question] : questions)
        questionsOfKind[question.kind].push_back(&question);
    for (const auto &[kind, quizzes] : quizzesOfKind) {
        KindFigures each;
        each.kind = kind;
        each.quizzes = static_cast<int>(quizzes.size());
        const std::vector<const Question *> &asked = questionsOfKind[kind];
        each.questions = static_cast<int>(asked.size());
        each.firstTryRight = static_cast<int>(std::count_if(asked.begin(), asked.end(), [](const Question *question) {
            return question->firstTryRight();
        }));
        each.firstTryRate = correctRate(each.firstTryRight, each.questions);
        each.lastPlayed = lastPlayed[kind];
        each.trend = trendOf(asked);
        figures.kinds.push_back(each);
    }

    std::map<std::string, DayFigures> days;
    std::map<std::string, std::set<int>> kindsOfDay;
    for (const auto &[key, question] : questions) {
        const std::string day = localDate(question.firstJudged->time, question.firstJudged->zoneMinutes);
        DayFigures &figuresOfDay = days[day];
        ++figuresOfDay.questions;
        figuresOfDay.firstTryRight += question.firstTryRight() ? 1 : 0;
        kindsOfDay[day].insert(question.kind);
    }
    std::sort(ends.begin(), ends.end(), [](const auto &a, const auto &b) { return newerFirst(b.first, a.first); });
    for (const auto &[end, kind] : ends) {
        const std::string day = localDate(end->time, end->zoneMinutes);
        days[day].scores.push_back(end->rate);
        kindsOfDay[day].insert(kind);
    }
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        DayFigures each = std::move(day->second);
        each.day = day->first;
        each.kinds.assign(kindsOfDay[day->first].begin(), kindsOfDay[day->first].end());
        each.firstTryRate = correctRate(each.firstTryRight, each.questions);
        figures.days.push_back(std::move(each));
    }

    std::map<std::pair<int, std::string>, MissedQuestion> missed;
    for (const auto &[key, question] : questions) {
        const RecordEntry &asked = *question.firstJudged;
        MissedQuestion &group = missed[std::pair(question.kind, withoutLeadingBlanks(asked.questionText))];
        if (group.asked == 0) {
            group.kind = question.kind;
            group.question = withoutLeadingBlanks(asked.questionText);
            group.answer = withoutLeadingBlanks(asked.answerText);
            group.unit = asked.answerUnit;
        }
        ++group.asked;
        if (question.firstTryRight())
            continue;
        ++group.wrong;
        if (!question.wrongAnswers.empty()) {
            const RecordEntry &first = *question.wrongAnswers.front();
            const Mistake mistake = mistakeOf(question.kind, first.answerUnit, first.answerValue, first.typed);
            ++group.mistakes[static_cast<std::size_t>(mistake.kind)];
        }
    }
    for (auto &[key, group] : missed) {
        if (group.wrong > 0)
            figures.missed.push_back(std::move(group));
    }
    // The map has them in the table's order and by text already.
    std::stable_sort(figures.missed.begin(), figures.missed.end(), [](const MissedQuestion &a, const MissedQuestion &b) {
        return a.wrong != b.wrong ? a.wrong > b.wrong : a.asked < b.asked;
    });
    if (figures.missed.size() > missedAtMost)
        figures.missed.resize(missedAtMost);

    std::sort(wrongAnswers.begin(), wrongAnswers.end(), [](const auto &a, const auto &b) {
        return newerFirst(a.first, b.first);
    });
    for (const auto &[entry, kind] : wrongAnswers) {
        WrongAnswer wrong;
        wrong.time = entry->time;
        wrong.kind = kind;
        wrong.question = withoutLeadingBlanks(entry->questionText);
        wrong.answer = withoutLeadingBlanks(entry->answerText);
        wrong.unit = entry->answerUnit;
        wrong.typed = entry->typed;
        wrong.mistake = mistakeOf(kind, entry->answerUnit, entry->answerValue, entry->typed);
        figures.wrong.push_back(std::move(wrong));
    }
    return figures;
}
