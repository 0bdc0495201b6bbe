// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_entry.h"

#include <string>
#include <string_view>
#include <vector>

// A record as the device keeps it: one JSON object of one line, whose fields
// are named as a reader of the stored data would guess.
std::string recordJson(const RecordEntry &entry);

// What reading records found.
struct RecordReading {
    std::vector<RecordEntry> entries;
    // Records written by a newer version, which this one cannot read, and
    // records that are no record of ours at all; left out of `entries`.
    int newer = 0;
    int broken = 0;
};

// The records of a JSON array of record objects, as the page passes back
// what it keeps; the same when the text is no array at all (broken = 1).
RecordReading readRecords(std::string_view json);
