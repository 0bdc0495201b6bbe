// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The cells of the tables handed to a spreadsheet (the pupil's and the
// class's): RFC 4180 quoting, CRLF line ends. A cell that a spreadsheet
// would run as a formula (one starting with = + - @, a tab or a carriage
// return) gets a ' in front, which Excel and LibreOffice show as text,
// unless it is a plain negative number.

// One cell as the table writes it: made safe, then quoted where needed.
std::string csvCell(const std::string &text);

// A row of cells, ended by CRLF, added to the table.
void addCsvRow(std::string &table, const std::vector<std::string> &cells);

// The byte order mark a table starts with, so that Excel reads it as UTF-8.
inline constexpr const char *kCsvByteOrderMark = "\xEF\xBB\xBF";
