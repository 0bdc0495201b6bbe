// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/class_csv.h"

#include "class_records/class_figures.h"
#include "class_records/class_texts.h"
#include "core/kinds.h"
#include "records/csv_cells.h"

// Turns the roll into one CSV text: the byte order mark, a header row, then a row for each entry
// that classKindRows gives for a pupil, so a pupil with nothing played leaves no line.
std::string classCsv(const ClassRoll &roll)
{
    namespace texts = class_texts;
    std::string table = kCsvByteOrderMark;
    addCsvRow(table, {texts::kClassCsvGroup, texts::kClassCsvName, texts::kClassCsvKind,
                      texts::kClassCsvQuestions, texts::kClassCsvFirstTryRight, texts::kClassCsvRate,
                      texts::kClassCsvLastDay});
    for (const ClassPupil &pupil : roll.pupils()) {
        for (const ClassKindRow &row : classKindRows(pupil)) {
            // The cells keep the order of the header row above; a new column goes into both lists
            // at the same place.
            addCsvRow(table, {pupil.pupil.group, pupil.pupil.name, questionKind(row.kind).label,
                              std::to_string(row.questions), std::to_string(row.firstTryRight),
                              std::to_string(row.rate), row.lastDay});
        }
    }
    return table;
}
