// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/csv_cells.h"

#include <string_view>

namespace {

// "-5", "-0.25": a number a spreadsheet reads as itself.
bool isPlainNegativeNumber(const std::string &text)
{
    if (text.size() < 2 || text[0] != '-')
        return false;
    bool digits = false;
    bool point = false;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] >= '0' && text[at] <= '9') {
            digits = true;
        } else if (text[at] == '.' && !point && digits && at + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool runsAsFormula(const std::string &text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos &&
           !isPlainNegativeNumber(text);
}

} // namespace

std::string csvCell(const std::string &text)
{
    const std::string safe = runsAsFormula(text) ? "'" + text : text;
    if (safe.find_first_of("\",\r\n") == std::string::npos)
        return safe;
    std::string quoted = "\"";
    for (const char c : safe) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void addCsvRow(std::string &table, const std::vector<std::string> &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            table += ',';
        table += csvCell(cells[i]);
    }
    table += "\r\n";
}
