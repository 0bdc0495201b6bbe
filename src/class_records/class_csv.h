// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "class_records/class_roll.h"

#include <string>

// The class table for a spreadsheet: UTF-8 with its byte order mark, one row
// for each pupil (in the roll's order) and kind played (in the table's),
// cells as records/csv_cells.h writes them, formulas guarded. Headers
// (class_texts.h): 組・番, 名前, 種類 (the kind's label), 問題数, 一回目で正解,
// 正解率(%), 最後に解いた日 (the pupil's own local day; empty for a summary's
// pupil, whose code tells no day of each kind).
std::string classCsv(const ClassRoll &roll);
