// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_csv.h"

#include "core/kinds.h"
#include "records/local_time.h"
#include "records/record_text.h"
#include "records/records_texts.h"

#include <algorithm>

namespace {

using Type = RecordEntry::Type;
namespace texts = records_texts;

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

std::string seconds(std::int64_t milliseconds)
{
    milliseconds = std::max<std::int64_t>(milliseconds, 0);
    std::string text = std::to_string(milliseconds / 1000);
    if (const std::int64_t fraction = milliseconds % 1000) {
        std::string digits = std::to_string(1000 + fraction).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

void addRow(std::string &table, const std::vector<std::string> &cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            table += ',';
        table += csvCell(cells[i]);
    }
    table += "\r\n";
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

std::string recordsCsv(const std::vector<RecordEntry> &entries, const Pupil &pupil)
{
    std::string table = "\xEF\xBB\xBF";
    addRow(table, {texts::kTableName, texts::kTableGroup, texts::kTableTime, texts::kTableKind, texts::kTableNumber,
                   texts::kTableQuestion, texts::kTableRightAnswer, texts::kTableUnit, texts::kTableTyped,
                   texts::kTableVerdict, texts::kTableFirstTry, texts::kTableSeconds});
    for (const RecordEntry &entry : entries) {
        if (entry.type != Type::Answer && entry.type != Type::Reveal)
            continue;
        const bool answer = entry.type == Type::Answer;
        addRow(table, {pupil.name, pupil.group, dateAndTime(entry.time, entry.zoneMinutes),
                       questionKind(*kindOfName(entry.kind)).label, std::to_string(entry.number),
                       trimmedBlanks(entry.questionText), trimmedBlanks(entry.answerText),
                       trimmedBlanks(entry.answerUnit), answer ? entry.typed : std::string(),
                       answer ? (entry.right ? texts::kTableRight : texts::kTableWrong) : texts::kTableRevealed,
                       answer ? (entry.firstTry ? texts::kTableYes : texts::kTableNo) : std::string(),
                       answer ? seconds(entry.elapsed) : std::string()});
    }
    return table;
}
