// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/hand_in_figures.h"

#include "core/kinds.h"
#include "records/record_text.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using Type = RecordEntry::Type;

struct QuestionSeen {
    int kind = 0;
    bool rightAtFirst = false;
    std::string question;
    std::string answer;
    std::string unit;
};

} // namespace

HandInFigures handInFigures(const std::vector<RecordEntry> &entries)
{
    HandInFigures figures;
    if (entries.empty())
        return figures;
    figures.firstTime = entries.front().time;
    figures.firstZone = entries.front().zoneMinutes;
    figures.lastTime = entries.back().time;
    figures.lastZone = entries.back().zoneMinutes;

    std::map<int, HandInKind> kinds;
    // Each question by (quiz, number), at its first judged step in step order.
    std::map<std::pair<std::string, std::int32_t>, std::pair<std::int32_t, QuestionSeen>> questions;
    std::map<int, std::pair<std::int64_t, std::int32_t>> lastEnds;
    for (const RecordEntry &entry : entries) {
        const int kind = *kindOfName(entry.kind);
        HandInKind &figure = kinds[kind];
        figure.kind = kind;
        figure.lastPlayed = std::max(figure.lastPlayed, entry.time);
        if (entry.type == Type::End) {
            auto [found, added] = lastEnds.try_emplace(kind, entry.time, entry.rate);
            if (!added && found->second.first <= entry.time)
                found->second = {entry.time, entry.rate};
        }
        if (entry.type != Type::Answer && entry.type != Type::Reveal)
            continue;
        QuestionSeen seen{kind, entry.type == Type::Answer && entry.right && entry.firstTry,
                          trimmedBlanks(entry.questionText), trimmedBlanks(entry.answerText),
                          trimmedBlanks(entry.answerUnit)};
        auto [found, added] = questions.try_emplace({entry.quiz, entry.number}, entry.step, seen);
        if (!added && entry.step < found->second.first)
            found->second = {entry.step, seen};
    }
    std::map<std::tuple<int, std::string, std::string, std::string>, std::int32_t> wrong;
    for (const auto &[key, stepAndSeen] : questions) {
        const QuestionSeen &seen = stepAndSeen.second;
        HandInKind &figure = kinds[seen.kind];
        ++figure.questions;
        if (seen.rightAtFirst)
            ++figure.firstTryRight;
        else
            ++wrong[{seen.kind, seen.question, seen.answer, seen.unit}];
    }
    for (auto &[kind, figure] : kinds) {
        if (const auto end = lastEnds.find(kind); end != lastEnds.end())
            figure.lastScore = end->second.second;
        if (figure.questions > 0 || figure.lastScore)
            figures.kinds.push_back(figure);
    }
    for (const auto &[key, count] : wrong)
        figures.missed.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), count});
    std::stable_sort(figures.missed.begin(), figures.missed.end(),
                     [](const HandInMissed &a, const HandInMissed &b) { return a.wrong > b.wrong; });
    if (figures.missed.size() > 10)
        figures.missed.resize(10);
    return figures;
}
