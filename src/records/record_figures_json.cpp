// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_figures_json.h"

#include "core/kinds.h"
#include "records/json.h"

namespace {

// Keys in the order a reader of the page's data would look for them.
using Object = nlohmann::ordered_json;

} // namespace

std::string recordFiguresJson(const RecordFigures &figures)
{
    Object kinds = Object::array();
    for (const KindFigures &kind : figures.kinds) {
        kinds.push_back({{"kind", questionKind(kind.kind).name},
                         {"label", questionKind(kind.kind).label},
                         {"quizzes", kind.quizzes},
                         {"questions", kind.questions},
                         {"firstTryRight", kind.firstTryRight},
                         {"firstTryRate", kind.firstTryRate},
                         {"lastPlayed", kind.lastPlayed},
                         {"trend", kind.trend ? Object(trendName(*kind.trend)) : Object(nullptr)}});
    }
    Object days = Object::array();
    for (const DayFigures &day : figures.days) {
        Object names = Object::array();
        for (const int kind : day.kinds)
            names.push_back(questionKind(kind).name);
        days.push_back({{"day", day.day},
                        {"kinds", names},
                        {"questions", day.questions},
                        {"firstTryRate", day.firstTryRate},
                        {"scores", day.scores}});
    }
    Object missed = Object::array();
    for (const MissedQuestion &question : figures.missed) {
        const auto count = [&](MistakeKind kind) { return question.mistakes[static_cast<std::size_t>(kind)]; };
        missed.push_back({{"kind", questionKind(question.kind).name},
                          {"label", questionKind(question.kind).label},
                          {"question", question.question},
                          {"answer", question.answer},
                          {"unit", question.unit},
                          {"wrong", question.wrong},
                          {"asked", question.asked},
                          {"mistakes",
                           {{"powerOfTen", count(MistakeKind::PowerOfTen)},
                            {"wrongWay", count(MistakeKind::WrongWay)},
                            {"slip", count(MistakeKind::Slip)},
                            {"other", count(MistakeKind::Other)}}}});
    }
    Object wrong = Object::array();
    for (const WrongAnswer &answer : figures.wrong) {
        Object each = {{"time", answer.time},
                       {"kind", questionKind(answer.kind).name},
                       {"question", answer.question},
                       {"answer", answer.answer},
                       {"unit", answer.unit},
                       {"typed", answer.typed},
                       {"mistake", mistakeKindName(answer.mistake.kind)}};
        if (answer.mistake.kind == MistakeKind::PowerOfTen)
            each["power"] = answer.mistake.power;
        wrong.push_back(std::move(each));
    }
    const Object object = {{"kinds", kinds}, {"days", days}, {"missed", missed}, {"wrong", wrong}};
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
