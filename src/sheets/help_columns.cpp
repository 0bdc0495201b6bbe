// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/help_columns.h"

#include <QChar>

#include <algorithm>
#include <utility>

namespace {

constexpr int kIndent = 2;

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The wide and full-width characters of East Asian Width: Hangul, the CJK
// blocks with their punctuation, kana and ideographs, and the full-width
// forms. The pictographs scattered among the symbols are left out; no help
// has them.
constexpr CodeRange kWide[] = {
    {0x1100, 0x115F},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x3247}, {0x3250, 0x4DBF},
    {0x4E00, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF}, {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF01, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x18D08}, {0x1AFF0, 0x1B2FF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

bool isWide(char32_t c)
{
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const CodeRange &range) { return c >= range.first && c <= range.last; });
}

int columnsOf(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
        return 0;
    return isWide(c) ? 2 : 1;
}

// Japanese lines neither start with closing punctuation and small kana nor
// end with an opening bracket; 〜 keeps a range such as 1〜100 together.
const QString kNoLineStart = QStringLiteral("、。，．・：；？！）」』】〕〉》］｝〜ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.:;?!)]}");
const QString kNoLineEnd = QStringLiteral("（「『【〔〈《［｛〜([{");

bool listed(const QString &characters, char32_t c)
{
    return c <= 0xFFFF && characters.contains(QChar(static_cast<char16_t>(c)));
}

// After a space, or between two characters of which one is Japanese.
bool breaksBetween(char32_t before, char32_t after)
{
    if (before == U' ')
        return true;
    if (after == U' ')
        return false;
    return (isWide(before) || isWide(after)) && !listed(kNoLineEnd, before) && !listed(kNoLineStart, after);
}

QString textOf(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// The text cut where a line may end; a space stays with the piece before it.
QStringList piecesOf(QStringView text)
{
    const QList<uint> codes = text.toUcs4();
    QStringList pieces;
    QString piece;
    for (qsizetype at = 0; at < codes.size(); ++at) {
        piece += textOf(codes[at]);
        if (at + 1 < codes.size() && breaksBetween(codes[at], codes[at + 1])) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// As much of the text as fits in the columns, and the rest.
std::pair<QString, QString> cutToFit(const QString &text, int columns)
{
    const QList<uint> codes = QStringView(text).toUcs4();
    QString head;
    int used = 0;
    qsizetype at = 0;
    // At least one character, however narrow the columns.
    for (; at < codes.size() && (at == 0 || used + columnsOf(codes[at]) <= columns); ++at) {
        used += columnsOf(codes[at]);
        head += textOf(codes[at]);
    }
    QString rest;
    for (; at < codes.size(); ++at)
        rest += textOf(codes[at]);
    return {head, rest};
}

QStringList linesOf(QStringView paragraph, int columns)
{
    QStringList lines;
    QString line;
    for (QString piece : piecesOf(paragraph)) {
        if (!line.isEmpty() && terminalColumns(line) + terminalColumns(withoutTrailingSpaces(piece)) > columns) {
            lines << withoutTrailingSpaces(line);
            line.clear();
        }
        // A piece longer than a whole line, such as a long name, is cut where it must be.
        while (line.isEmpty() && terminalColumns(withoutTrailingSpaces(piece)) > columns) {
            auto [head, rest] = cutToFit(piece, columns);
            lines << head;
            piece = rest;
        }
        line += piece;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << withoutTrailingSpaces(line);
    return lines;
}

} // namespace

int terminalColumns(QStringView text)
{
    int columns = 0;
    for (const uint c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

QString helpColumns(const QList<HelpRow> &rows, int lineColumns)
{
    // One column more than the longest names, as QCommandLineParser leaves.
    int namesColumns = 0;
    for (const HelpRow &row : rows)
        namesColumns = std::max(namesColumns, terminalColumns(row.names));
    ++namesColumns;
    const int descriptionColumns = lineColumns - (kIndent + namesColumns + 1);
    const QString indent(kIndent, u' ');

    QString text;
    for (const HelpRow &row : rows) {
        if (row.description.isEmpty()) {
            text += indent + row.names + u'\n';
            continue;
        }
        QStringList lines;
        for (const QString &paragraph : row.description.split(u'\n'))
            lines << linesOf(paragraph, descriptionColumns);
        for (qsizetype at = 0; at < lines.size(); ++at) {
            const QString names = at == 0 ? row.names : QString();
            text += indent + names + QString(namesColumns - terminalColumns(names), u' ') + u' ' + lines[at] + u'\n';
        }
    }
    return text;
}
