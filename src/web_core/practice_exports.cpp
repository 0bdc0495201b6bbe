// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice module's exports, for the practice page (れんしゅう): the page
// passes the kept records once (practice_read) and the moment of each step
// (ms since 1970 and the device's offset in minutes, read from its clock by
// the page alone); the module chooses the questions, judges the answers,
// explains them and keeps each step through the page's keep_record as the
// drill page's module does. Texts come back as given texts (page_text.h),
// JSON where they are data; each export answers with a PageStatus.
#include "core/kanji_years.h"
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/ruby_text.h"
#include "core/seeded_random.h"
#include "practice/explanation.h"
#include "practice/mistake_boxes.h"
#include "practice/practice_course.h"
#include "practice/practice_record.h"
#include "practice/spoken_text.h"
#include "records/json.h"
#include "records/record_json.h"
#include "records/record_keeper.h"
#include "web_core/page_imports.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<RecordEntry> entries;
RecordTime moment;
std::unique_ptr<SeededRandom> draws;

// Each step goes to the page and into the records the course is chosen from.
RecordKeeper keeper(
    [](const RecordEntry &entry) {
        entries.push_back(entry);
        const std::string json = recordJson(entry);
        page_keep_record(json.data(), json.size());
    },
    randomQuizId, [] { return moment; });

// The kind and year under way and the question on show.
int kind = -1;
int year = 0;
std::int32_t number = 0;
std::optional<QuantityQuestion> question;
std::vector<std::string> lastTyped;
bool answered = false;
bool solved = false;

bool setMoment(double nowMilliseconds, int zoneMinutes)
{
    if (!std::isfinite(nowMilliseconds) || zoneMinutes < -24 * 60 || zoneMinutes > 24 * 60)
        return false;
    const auto now = static_cast<std::int64_t>(nowMilliseconds);
    moment = {now, zoneMinutes, now};
    return true;
}

bool lessonKindOfYear(int chosenKind, int chosenYear)
{
    for (const int lessonKind : kindsOfGrade(chosenYear)) {
        if (lessonKind == chosenKind)
            return true;
    }
    return false;
}

int waitingOfKind(int ofKind)
{
    int waiting = 0;
    for (const BoxedQuestion &due : dueQuestions(entries, moment.utcMilliseconds, moment.zoneMinutes))
        waiting += due.kind == questionKind(ofKind).name ? 1 : 0;
    return waiting;
}

Json partsJson(int ofKind, const std::vector<QuantityPart> &parts, bool withNumbers)
{
    Json made = Json::array();
    for (const QuantityPart &part : parts) {
        Json one = {{"unit", unitText(ofKind, part.larger, UnitStyle::Textbook, true)}, {"larger", part.larger}};
        if (withNumbers)
            one["number"] = part.number;
        made.push_back(one);
    }
    return made;
}

const char *roleName(PlaceRowRole role)
{
    switch (role) {
    case PlaceRowRole::Given:
        return "given";
    case PlaceRowRole::Answer:
        return "answer";
    case PlaceRowRole::Typed:
        return "typed";
    }
    return "given";
}

Json tableJson(const PlaceTable &table)
{
    Json columns = Json::array();
    for (const PlaceColumn &column : table.columns)
        columns.push_back({{"label", column.label}, {"place", column.place}, {"unit", column.unit}});
    Json rows = Json::array();
    for (const PlaceRow &row : table.rows)
        rows.push_back({{"role", roleName(row.role)}, {"text", row.text}, {"digits", row.digits}, {"pointAfter", row.pointAfter}});
    return {{"columns", columns}, {"rows", rows}};
}

int answerJson(const Json &json)
{
    return answerWith(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

// Reads the kept records, `length` bytes of a JSON array in the text buffer;
// the number read. The seed draws the fresh questions of this visit.
SORATOKO_EXPORT("practice_read") int practice_read(std::size_t length, double seed)
{
    entries = readRecords(takeTypedText(length)).entries;
    draws = std::make_unique<SeededRandom>(static_cast<std::uint64_t>(std::fabs(seed)));
    return static_cast<int>(entries.size());
}

// The school years with lessons: [{"year":2,"label":"2年"}, …].
SORATOKO_EXPORT("practice_years") int practice_years()
{
    Json years = Json::array();
    for (const int lessonYear : lessonYears())
        years.push_back({{"year", lessonYear}, {"label", std::to_string(lessonYear) + "年"}});
    return answerJson(years);
}

// The kinds of a year's lessons at the moment given, each with its label,
// the mistakes of it waiting and whether it is done for the day.
SORATOKO_EXPORT("practice_kinds") int practice_kinds(int chosenYear, double nowMilliseconds, int zoneMinutes)
{
    if (kindsOfGrade(chosenYear).empty() || !setMoment(nowMilliseconds, zoneMinutes))
        return answerRefused();
    Json kinds = Json::array();
    for (const int lessonKind : kindsOfGrade(chosenYear)) {
        kinds.push_back({{"kind", lessonKind},
                         {"name", questionKind(lessonKind).name},
                         {"label", questionKind(lessonKind).label},
                         {"waiting", waitingOfKind(lessonKind)},
                         {"done", doneForTheDay(entries, lessonKind, moment.utcMilliseconds, moment.zoneMinutes)}});
    }
    return answerJson(kinds);
}

// Where the practice of the kind stands: {"waiting": every kind's mistakes
// due, "waitingOfKind", "rightInARow", "goal", "done"}.
SORATOKO_EXPORT("practice_status") int practice_status(double nowMilliseconds, int zoneMinutes)
{
    if (kind < 0 || !setMoment(nowMilliseconds, zoneMinutes))
        return answerRefused();
    return answerJson({{"waiting", waitingCount(entries, moment.utcMilliseconds, moment.zoneMinutes)},
                       {"waitingOfKind", waitingOfKind(kind)},
                       {"rightInARow", rightInARowToday(entries, kind, moment.utcMilliseconds, moment.zoneMinutes)},
                       {"goal", kRightInARowForTheDay},
                       {"done", doneForTheDay(entries, kind, moment.utcMilliseconds, moment.zoneMinutes)}});
}

// The next question of a kind of the year's lessons, put and kept:
// {"given":[{"number","unit","larger"}], "asked":[{"unit","larger"}],
// "mistake": from the boxes, "spoken": the question for the ear}. A new kind
// or year starts a quiz of its own in the records.
SORATOKO_EXPORT("practice_next") int practice_next(int chosenKind, int chosenYear, double nowMilliseconds, int zoneMinutes)
{
    if (!draws || !lessonKindOfYear(chosenKind, chosenYear) || !setMoment(nowMilliseconds, zoneMinutes))
        return answerRefused();
    if (chosenKind != kind || chosenYear != year) {
        kind = chosenKind;
        year = chosenYear;
        number = 0;
        keeper.quizStarted(kind, 0, false);
    }
    const PracticeQuestion next =
        nextPracticeQuestion(entries, kind, year, moment.utcMilliseconds, moment.zoneMinutes, *draws);
    question = next.question;
    lastTyped.clear();
    answered = false;
    solved = false;
    keeper.questionAsked(kind, ++number, questionRecordOf(*question));
    return answerJson({{"given", partsJson(kind, question->given, true)},
                       {"asked", partsJson(kind, question->asked, false)},
                       {"mistake", next.mistake},
                       {"spoken", spokenQuestion(*question)}});
}

// The answers typed in the boxes, a JSON array of texts in the text buffer,
// judged and kept: {"right", "firstTry"}. Refused when no question is on
// show, it is answered right already, or the boxes do not match it.
SORATOKO_EXPORT("practice_answer") int practice_answer(std::size_t length, double nowMilliseconds, int zoneMinutes)
{
    const Json typed = Json::parse(typedText(length), nullptr, false);
    if (!question || solved || !typed.is_array() || typed.size() != question->asked.size() ||
        !setMoment(nowMilliseconds, zoneMinutes))
        return answerRefused();
    std::vector<std::string> boxes;
    for (const Json &box : typed) {
        if (!box.is_string())
            return answerRefused();
        boxes.push_back(box.get<std::string>());
    }
    const bool right = answeredRight(*question, boxes);
    const bool firstTry = !answered;
    keeper.answerJudged(typedRecordText(*question, boxes), right, firstTry);
    lastTyped = boxes;
    answered = true;
    solved = right;
    return answerJson({{"right", right}, {"firstTry", firstTry}});
}

// The explanation of the question on show with the answers last typed
// (どうして？): {"lines": [the relation, the sums, the answer, the mistake's
// line], "table": {"columns":[{"label","place","unit"}], "rows":[{"role":
// "given"|"answer"|"typed","text","digits","pointAfter"}]}, "spoken": the
// lines for the ear, "mistake": "wrongWay"|"powerOfTen"|"slip"|"other"|null
// for a right answer, "power"}.
SORATOKO_EXPORT("practice_explain") int practice_explain()
{
    if (!question || !answered)
        return answerRefused();
    const Explanation explanation = explainQuestion(*question, lastTyped);
    return answerJson({{"lines", explanationLines(explanation)},
                       {"table", tableJson(explanation.places)},
                       {"spoken", spokenExplanation(explanation)},
                       {"mistake", explanation.right ? Json(nullptr) : Json(mistakeKindName(explanation.mistake.kind))},
                       {"power", explanation.mistake.power}});
}

// A text in the text buffer as runs for the page to show in a school year:
// [{"text": "平方", "ruby": "へいほう"}, {"text": "ｃｍ"}], furigana over
// every kanji of a later year that a word of ours reads.
SORATOKO_EXPORT("practice_ruby") int practice_ruby(std::size_t length, int schoolYear)
{
    if (schoolYear < kFirstSchoolYear || schoolYear > kLastSchoolYear)
        return answerRefused();
    const std::string text = typedText(length);
    const RubyReading reading = rubyText(text, schoolYear);
    Json runs = Json::array();
    std::size_t at = 0;
    for (const RubyMark &mark : reading.ruby.readings) {
        if (mark.span.begin > at)
            runs.push_back({{"text", text.substr(at, mark.span.begin - at)}});
        runs.push_back({{"text", text.substr(mark.span.begin, mark.span.end - mark.span.begin)}, {"ruby", mark.reading}});
        at = mark.span.end;
    }
    if (at < text.size())
        runs.push_back({{"text", text.substr(at)}});
    return answerJson(runs);
}
