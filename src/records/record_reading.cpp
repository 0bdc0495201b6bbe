// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_json.h"

#include "records/json.h"
#include "records/record_object.h"

#include <utility>

RecordReading readRecords(std::string_view json)
{
    RecordReading reading;
    const Json array = Json::parse(json.begin(), json.end(), nullptr, false);
    if (!array.is_array()) {
        reading.broken = 1;
        return reading;
    }
    reading.entries.reserve(array.size());
    for (const Json &object : array) {
        RecordObjectReading read = readRecordObject(object);
        if (read.status == RecordObjectReading::Status::Newer)
            ++reading.newer;
        else if (read.status == RecordObjectReading::Status::Broken)
            ++reading.broken;
        else
            reading.entries.push_back(std::move(read.entry));
    }
    return reading;
}
