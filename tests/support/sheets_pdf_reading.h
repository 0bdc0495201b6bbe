// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading worksheet PDFs back with poppler's pdftotext and pdfinfo, and
// judging their rows with arithmetic of the test's own.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A kind of question as a teacher knows it: one larger unit is `factor`
// smaller units, as the SI's prefixes make it of the units' names; numbers
// are `width` characters wide, the larger-unit one with `decimals` decimals
// before its trailing zeros go. Every kind of the table of kinds.
struct UnitKind {
    QString name;
    QString smaller;
    QString larger;
    qint64 factor;
    int width;
    int decimals;
};
const QList<UnitKind> &unitKinds();

// One row with its blanks collapsed: "number unit(answerUnit) =" on a
// question sheet, "number unit = answer answerUnit" on an answer sheet.
// A ratio asked as a decimal has an empty unit.
struct ConversionRow {
    QString number;
    QString unit;
    QString answer; // empty on a question sheet
    QString answerUnit;
};
std::optional<ConversionRow> parseQuestionRow(const QString &row);
std::optional<ConversionRow> parseAnswerRow(const QString &row);

const UnitKind *kindOfUnits(const ConversionRow &row);
// The answer is the question converted, exactly, in decimal arithmetic.
bool isExactConversion(const ConversionRow &row, const UnitKind &kind);
bool largerNumberIsWhole(const ConversionRow &row, const UnitKind &kind);
// The blanks in front of a number text of `unit` in that kind's width.
int leadingBlanksOf(const QString &number, const QString &unit, const UnitKind &kind);

// A page as pdftotext lays it out: the name box's label, the rows, the footer.
struct SheetPage {
    bool hasNameBox = false;
    QStringList rows;
    QString footer;
    QString options; // the answer page's options, "--kind …", its lines joined
};
QList<SheetPage> readSheetPages(const QString &pdf);

// The rows of a page with the blanks measured from the words' places: in
// front of the row, and between " = " and the answer on an answer sheet.
struct PlacedRow {
    QString text;
    int leadingBlanks = 0;
    int answerBlanks = 0;
};
struct PlacedPage {
    QList<PlacedRow> rows;
};
QList<PlacedPage> readPlacedPages(const QString &pdf);

QString pdfText(const QString &pdf);
QString pdfInfo(const QString &pdf);
int pdfPageCount(const QString &pdf);
