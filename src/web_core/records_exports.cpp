// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records module's exports, for the records page: the page passes what
// it keeps back as one JSON array in the text buffer (text_room) to
// records_read(); texts made from them come back as given texts
// (page_text.h), and each export answers with a PageStatus.
#include "core/kinds.h"
#include "records/json.h"
#include "records/period_entries.h"
#include "records/pupil.h"
#include "records/record_chart.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/record_json.h"
#include "records/records_csv.h"
#include "records/records_summary.h"
#include "records/result_card.h"
#include "records/xapi_statements.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

RecordReading reading;
Pupil pupil;

// A bound of a period as the page gives it: a time < bound holds for an
// integer time exactly when time < ceil(bound); the infinities are the ends
// of time. No bound at all (NaN) is a bad call.
std::optional<std::int64_t> periodBound(double bound)
{
    if (std::isnan(bound))
        return std::nullopt;
    constexpr double kEnd = 9223372036854775808.0; // 2^63
    if (bound <= -kEnd)
        return INT64_MIN;
    if (bound >= kEnd)
        return INT64_MAX;
    return static_cast<std::int64_t>(std::ceil(bound));
}

// The period last asked for, with what was made of the records read for it:
// the page asks for the figures, the chart and the summary of one period in
// turn, and each would cost a pass over a year of records.
struct PeriodMade {
    std::int64_t first = 0;
    std::int64_t end = 0;
    std::optional<RecordFigures> figures;
    std::optional<std::vector<RecordEntry>> entries;
};
std::optional<PeriodMade> lastPeriod;

// The period [from, to) as made for, or nothing for a bad call.
PeriodMade *periodOf(double from, double to)
{
    const std::optional<std::int64_t> first = periodBound(from);
    const std::optional<std::int64_t> end = periodBound(to);
    if (!first || !end || from > to)
        return nullptr;
    if (!lastPeriod || lastPeriod->first != *first || lastPeriod->end != *end)
        lastPeriod = PeriodMade{*first, *end, std::nullopt, std::nullopt};
    return &*lastPeriod;
}

// The figures of the records read, over the period [from, to), or nothing
// for a bad call.
const RecordFigures *figuresOf(double from, double to)
{
    PeriodMade *period = periodOf(from, to);
    if (!period)
        return nullptr;
    if (!period->figures)
        period->figures = recordFigures(reading.entries, period->first, period->end);
    return &*period->figures;
}

// The entries of the period [from, to) as what is handed in takes them, or
// nothing for a bad call.
const std::vector<RecordEntry> *entriesOf(double from, double to)
{
    PeriodMade *period = periodOf(from, to);
    if (!period)
        return nullptr;
    if (!period->entries)
        period->entries = periodEntries(reading.entries, period->first, period->end);
    return &*period->entries;
}

} // namespace

// Reads the records, `length` bytes of JSON in the text buffer: the number
// of records read; those left out, written by a newer version or broken, in
// records_newer and records_broken.
SORATOKO_EXPORT("records_read") int records_read(std::size_t length)
{
    reading = readRecords(takeTypedText(length));
    lastPeriod.reset();
    return static_cast<int>(reading.entries.size());
}

SORATOKO_EXPORT("records_newer") int records_newer()
{
    return reading.newer;
}

SORATOKO_EXPORT("records_broken") int records_broken()
{
    return reading.broken;
}

// The figures of the period [from, to) as JSON (records/record_figures_json.h).
SORATOKO_EXPORT("records_figures") int records_figures(double from, double to)
{
    const RecordFigures *figures = figuresOf(from, to);
    return figures ? answerWith(recordFiguresJson(*figures)) : answerRefused();
}

// The chart of the period [from, to): one <svg> element (records/record_chart.h).
SORATOKO_EXPORT("records_chart") int records_chart(double from, double to)
{
    const RecordFigures *figures = figuresOf(from, to);
    return figures ? answerWith(recordChart(*figures)) : answerRefused();
}

// The pupil, as JSON in the text buffer (see records/pupil.h), for what is
// handed in after; 1, keeping the pupil before, when it is refused.
SORATOKO_EXPORT("records_pupil") int records_pupil(std::size_t length)
{
    const std::optional<Pupil> read = readPupil(typedText(length));
    if (!read)
        return status(PageStatus::Failed);
    pupil = *read;
    return status(PageStatus::Done);
}

// The period's xAPI statements (records/xapi_statements.h); 1 for a bad
// period, or without a pupil's site or a name for the actor (no name, group
// nor device).
SORATOKO_EXPORT("records_statements") int records_statements(double from, double to)
{
    const auto entries = entriesOf(from, to);
    if (!entries || pupil.homePage.empty() || pupil.who().empty())
        return answerRefused();
    return answerWith(xapiStatements(*entries, pupil));
}

// The period's answers as a table for a spreadsheet (records/records_csv.h).
SORATOKO_EXPORT("records_csv") int records_csv(double from, double to)
{
    const auto entries = entriesOf(from, to);
    if (!entries)
        return answerRefused();
    return answerWith(recordsCsv(*entries, pupil));
}

// The period's summary, the text of the QR code (records/records_summary.h).
SORATOKO_EXPORT("records_summary") int records_summary(double from, double to)
{
    const auto figures = figuresOf(from, to);
    if (!figures)
        return answerRefused();
    return answerWith(summaryText(*figures, lastScores(*entriesOf(from, to)), pupil));
}

// The period's result card, as drawing commands (records/result_card.h).
SORATOKO_EXPORT("records_card") int records_card(double from, double to)
{
    const auto figures = figuresOf(from, to);
    if (!figures)
        return answerRefused();
    return answerWith(resultCard(*figures, pupil));
}

// A scanned code's text, in the text buffer, read back for the class page:
// {"status":"read","name":…,"group":…,"firstDay":"2026-12-01","lastDay":…,
// "kinds":[{"kind":"cm-m","questions":25,"firstTryRight":20,"lastScore":90|null}],
// "leftOut":0}, or {"status":"newer"} or {"status":"notOurs"}.
SORATOKO_EXPORT("records_read_summary") int records_read_summary(std::size_t length)
{
    const SummaryReading read = readSummary(typedText(length));
    Json result;
    if (read.status == SummaryReading::Status::Newer) {
        result = {{"status", "newer"}};
    } else if (read.status == SummaryReading::Status::NotOurs) {
        result = {{"status", "notOurs"}};
    } else {
        Json kinds = Json::array();
        for (const SummaryKind &kind : read.summary.kinds) {
            kinds.push_back({{"kind", questionKind(kind.kind).name},
                             {"questions", kind.questions},
                             {"firstTryRight", kind.firstTryRight},
                             {"lastScore", kind.lastScore ? Json(*kind.lastScore) : Json(nullptr)}});
        }
        result = {{"status", "read"},
                  {"name", read.summary.name},
                  {"group", read.summary.group},
                  {"firstDay", read.summary.firstDay},
                  {"lastDay", read.summary.lastDay},
                  {"kinds", kinds},
                  {"leftOut", read.summary.leftOut}};
    }
    return answerWith(result.dump(-1, ' ', false, Json::error_handler_t::replace));
}
