// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/class_figures.h"

#include "core/correct_rate.h"
#include "core/kinds.h"
#include "records/local_time.h"
#include "records/record_figures.h"

#include <map>

// Builds a pupil's rows by one of two paths. A summary's ready counts are copied and get only a
// rate worked out. Hand-in entries go to recordFigures for their counts, while a pass over the
// same entries finds the last step of each kind for its date.
std::vector<ClassKindRow> classKindRows(const ClassPupil &pupil)
{
    std::vector<ClassKindRow> rows;
    if (pupil.fromSummary) {
        for (const SummaryKind &kind : pupil.summary.kinds)
            rows.push_back({kind.kind, kind.questions, kind.firstTryRight, correctRate(kind.firstTryRight, kind.questions),
                            std::nullopt, {}});
        return rows;
    }
    // The latest step of each kind, whose own offset from UTC names its day.
    std::map<int, const RecordEntry *> latest;
    for (const RecordEntry &entry : pupil.entries) {
        const std::optional<int> kind = kindOfName(entry.kind);
        if (!kind)
            continue;
        // A kind met for the first time gets a null pointer here, hence the test below.
        const RecordEntry *&last = latest[*kind];
        if (!last || last->time < entry.time)
            last = &entry;
    }
    for (const KindFigures &kind : recordFigures(pupil.entries, INT64_MIN, INT64_MAX, 0).kinds) {
        // This needs the loop above to have met each kind that recordFigures reports.
        const RecordEntry &last = *latest[kind.kind];
        rows.push_back({kind.kind, kind.questions, kind.firstTryRight, kind.firstTryRate, kind.lastPlayed,
                        localDate(last.time, last.zoneMinutes)});
    }
    return rows;
}
