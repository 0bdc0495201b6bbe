// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records module's exports, for the records page: the page passes what
// it keeps back as one JSON array through records_buffer() and
// records_read(); texts made from them come back through records_text().
#include "core/kinds.h"
#include "records/period_entries.h"
#include "records/pupil.h"
#include "records/record_json.h"
#include "records/hand_in_figures.h"
#include "records/json.h"
#include "records/records_csv.h"
#include "records/records_summary.h"
#include "records/result_card.h"
#include "records/xapi_statements.h"
#include "web_core/page_text.h"

#include <cstddef>
#include <optional>
#include <string>

namespace {

std::string recordsInput;
RecordReading reading;
std::string recordsOutput;
Pupil pupil;

} // namespace

// Room for `size` bytes of records' JSON, to be read by records_read.
SORATOKO_EXPORT("records_buffer") char *records_buffer(std::size_t size)
{
    recordsInput.assign(size, '\0');
    return recordsInput.data();
}

// Reads the records in the buffer: the number of records read; the number
// left out, written by a newer version or broken, in records_left_out.
SORATOKO_EXPORT("records_read") int records_read()
{
    reading = readRecords(recordsInput);
    recordsInput = std::string();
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

SORATOKO_EXPORT("records_text") const char *records_text()
{
    return recordsOutput.data();
}

SORATOKO_EXPORT("records_text_size") std::size_t records_text_size()
{
    return recordsOutput.size();
}

// The pupil, as JSON in the text buffer (see records/pupil.h), for what is
// handed in after; 1, keeping the pupil before, when it is refused.
SORATOKO_EXPORT("records_pupil") int records_pupil(std::size_t length)
{
    const std::optional<Pupil> read = readPupil(typedText(length));
    if (!read)
        return 1;
    pupil = *read;
    return 0;
}

// The period's xAPI statements; 1 without a pupil's site or a name for the
// actor (no name, group nor device).
SORATOKO_EXPORT("records_statements") int records_statements(double from, double to)
{
    if (pupil.homePage.empty() || pupil.who().empty())
        return 1;
    recordsOutput = xapiStatements(periodEntries(reading.entries, from, to), pupil);
    return 0;
}

// The period's answers as a table for a spreadsheet (see records/records_csv.h).
SORATOKO_EXPORT("records_csv") int records_csv(double from, double to)
{
    recordsOutput = recordsCsv(periodEntries(reading.entries, from, to), pupil);
    return 0;
}

// The period's summary, the text of the QR code (see records/records_summary.h).
SORATOKO_EXPORT("records_summary") int records_summary(double from, double to)
{
    recordsOutput = summaryText(handInFigures(periodEntries(reading.entries, from, to)), pupil);
    return 0;
}

// The period's result card, as drawing commands (see records/result_card.h).
SORATOKO_EXPORT("records_card") int records_card(double from, double to)
{
    recordsOutput = resultCard(handInFigures(periodEntries(reading.entries, from, to)), pupil);
    return 0;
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
        result = {{"status", "read"},         {"name", read.summary.name},         {"group", read.summary.group},
                  {"firstDay", read.summary.firstDay}, {"lastDay", read.summary.lastDay}, {"kinds", kinds},
                  {"leftOut", read.summary.leftOut}};
    }
    recordsOutput = result.dump(-1, ' ', false, Json::error_handler_t::replace);
    return 0;
}
