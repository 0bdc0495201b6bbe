// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/page_records.h"

#include "records/record_json.h"
#include "records/record_keeper.h"
#include "web_core/page_imports.h"

#include <string>

namespace {

std::int32_t zone = 0;

RecordKeeper keeper(
    [](const RecordEntry &entry) {
        const std::string json = recordJson(entry);
        page_keep_record(json.data(), json.size());
    },
    randomQuizId, [] { return systemRecordTime(zone); });

} // namespace

QuizRecorder &pageRecorder(std::int32_t zoneMinutes)
{
    zone = zoneMinutes;
    return keeper;
}
