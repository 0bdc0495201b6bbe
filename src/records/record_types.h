// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_entry.h"

#include <optional>
#include <string>

// A record's type as its JSON names it, and back.
const char *recordTypeName(RecordEntry::Type type);
std::optional<RecordEntry::Type> recordTypeOfName(const std::string &name);

// Whether a record of this type carries its question.
bool recordAsksAQuestion(RecordEntry::Type type);
