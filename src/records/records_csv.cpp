// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_csv.h"

#include "core/kinds.h"
#include "records/csv_cells.h"
#include "records/local_time.h"
#include "records/record_text.h"
#include "records/records_texts.h"

#include <algorithm>

namespace {

using Type = RecordEntry::Type;
namespace texts = records_texts;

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

} // namespace

std::string recordsCsv(const std::vector<RecordEntry> &entries, const Pupil &pupil)
{
    std::string table = kCsvByteOrderMark;
    addCsvRow(table, {texts::kTableName, texts::kTableGroup, texts::kTableTime, texts::kTableKind, texts::kTableNumber,
                   texts::kTableQuestion, texts::kTableRightAnswer, texts::kTableUnit, texts::kTableTyped,
                   texts::kTableVerdict, texts::kTableFirstTry, texts::kTableSeconds});
    for (const RecordEntry &entry : entries) {
        if (entry.type != Type::Answer && entry.type != Type::Reveal)
            continue;
        const bool answer = entry.type == Type::Answer;
        addCsvRow(table, {pupil.name, pupil.group, dateAndTime(entry.time, entry.zoneMinutes),
                       questionKind(*kindOfName(entry.kind)).label, std::to_string(entry.number),
                       trimmedBlanks(entry.questionText), trimmedBlanks(entry.answerText),
                       trimmedBlanks(entry.answerUnit), answer ? entry.typed : std::string(),
                       answer ? (entry.right ? texts::kTableRight : texts::kTableWrong) : texts::kTableRevealed,
                       answer ? (entry.firstTry ? texts::kTableYes : texts::kTableNo) : std::string(),
                       answer ? seconds(entry.elapsed) : std::string()});
    }
    return table;
}
