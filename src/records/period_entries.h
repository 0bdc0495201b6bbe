// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_entry.h"

#include <cstdint>
#include <vector>

// The entries of a period [from, to) (UTC milliseconds, as recordFigures
// takes it), by time, then quiz, then step, each step once however often it
// was handed in (the class page merges files). Entries of a kind this
// program does not know, or of a clock no device has (an offset beyond
// -12:00 to +14:00, a year past 9999), are left out: nothing handed in
// could name them.
std::vector<RecordEntry> periodEntries(const std::vector<RecordEntry> &entries, std::int64_t from, std::int64_t to);
