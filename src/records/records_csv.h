// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/pupil.h"
#include "records/record_entry.h"

#include <string>
#include <vector>

// A period's answers as a table for a spreadsheet: UTF-8 with its byte
// order mark (so that Excel reads it as UTF-8), CRLF line ends, RFC 4180
// quoting. One row for each judged answer and each revealed one (marked
// 答えを見た), the pupil's name and 組・番 on every row so that a teacher can
// put a class's files into one table. Headers in Japanese (records_texts.h):
// 名前, 組・番, 日時 (the record's own local time, "2026-12-30 09:15:02"),
// 種類 (the kind's label), 番号, 問題, 正しい答え, 単位, こたえ (as typed),
// 正誤, 1回目, かかった秒数.
// Cells as csv_cells.h writes them, formulas guarded.
std::string recordsCsv(const std::vector<RecordEntry> &periodEntries, const Pupil &pupil);
