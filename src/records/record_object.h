// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/json.h"
#include "records/record_entry.h"

// A record as a JSON value with the fields the device keeps (recordJson's),
// for the readers of records and for what carries a record whole inside
// another document (a statement's extension).
Json recordObject(const RecordEntry &entry);

// What reading one record object found: the entry, a record of a newer
// version (which this one cannot read), or no record of ours; a record is
// whole or not read at all.
struct RecordObjectReading {
    enum class Status { Read, Newer, Broken };
    Status status = Status::Broken;
    RecordEntry entry;
};
RecordObjectReading readRecordObject(const Json &object);
