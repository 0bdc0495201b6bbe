// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/class_figures_json.h"

#include "class_records/class_figures.h"
#include "core/kinds.h"
#include "records/json.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"

#include <limits>

namespace {

// Keys in the order a reader of the page's data would look for them.
using Object = nlohmann::ordered_json;

// One line without indentation, Japanese kept as UTF-8. With the replace handler a broken byte
// sequence in a text becomes U+FFFD; the strict handler would throw, and one bad name would cost
// the whole result.
std::string dumped(const Object &object)
{
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string classFiguresJson(const ClassRoll &roll)
{
    // Made an array at once: a default Object is null, and an empty roll would then dump as null
    // instead of [].
    Object pupils = Object::array();
    for (const ClassPupil &pupil : roll.pupils()) {
        Object kinds = Object::array();
        for (const ClassKindRow &row : classKindRows(pupil)) {
            // A braced list whose items are all pairs starting with a string becomes an object,
            // not an array.
            kinds.push_back({{"kind", questionKind(row.kind).name},
                             {"label", questionKind(row.kind).label},
                             {"questions", row.questions},
                             {"firstTryRight", row.firstTryRight},
                             {"rate", row.rate},
                             {"lastPlayed", row.lastPlayed ? Object(*row.lastPlayed) : Object(nullptr)},
                             {"lastDay", row.lastDay.empty() ? Object(nullptr) : Object(row.lastDay)}});
        }
        pupils.push_back({{"who", pupil.pupil.who()},
                          {"name", pupil.pupil.name},
                          {"group", pupil.pupil.group},
                          {"fromSummary", pupil.fromSummary},
                          {"kinds", kinds}});
    }
    // recordFiguresJson returns finished text. Put into an Object it would be quoted as a string,
    // so the outer braces are joined by hand below.
    const std::string everyone = recordFiguresJson(recordFigures(roll.everyEntry(), INT64_MIN, INT64_MAX));
    return "{\"pupils\":" + dumped(pupils) + ",\"class\":" + everyone + "}";
}

std::string wrongQuestionsJson(const ClassPupil &pupil)
{
    // A summary's pupil has no entries, so nothing is expected in this list, which still has to
    // dump as [].
    Object questions = Object::array();
    const RecordFigures figures =
        recordFigures(pupil.entries, INT64_MIN, INT64_MAX, std::numeric_limits<std::size_t>::max());
    for (const MissedQuestion &missed : figures.missed) {
        questions.push_back({{"kind", questionKind(missed.kind).name},
                             {"questionText", missed.question},
                             {"answerUnit", missed.unit},
                             {"answerText", missed.answer},
                             {"wrong", missed.wrong}});
    }
    const std::string name = pupil.pupil.name.empty() ? pupil.pupil.who() : pupil.pupil.name;
    return dumped(Object{{"name", name}, {"questions", questions}});
}
