// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets_pdf_reading.h"

#include "core/kinds.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A decimal text in millionths, exactly; the sheets have six decimals at most.
std::optional<qint64> millionths(const QString &number)
{
    const QStringList parts = number.split(QLatin1Char('.'));
    if (parts.size() > 2 || (parts.size() == 2 && parts[1].size() > 6))
        return std::nullopt;
    bool ok = false;
    const qint64 whole = parts[0].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    qint64 fraction = 0;
    if (parts.size() == 2) {
        fraction = parts[1].leftJustified(6, QLatin1Char('0')).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return whole * 1000000 + fraction;
}

bool isLarger(const QString &unit, const UnitKind &kind)
{
    // A ratio asked as a decimal carries no unit.
    return unit == kind.larger || (unit.isEmpty() && kind.larger == QStringLiteral("小数"));
}

// Margin of the PDF (5 mm) and the sheet's own 200 pixels at 600 dpi, in
// points, and the advance of a half-width character of the 16 point face.
constexpr double kRowLeft = 38.1;
constexpr double kCharacterAdvance = 7.98;

// A unit's size as a power of ten of its dimension's base (m, m², m³, g, or
// a plain number), read from how the unit is written by the rules of the SI
// prefixes, and not from the table of kinds: a kind's factor in the table is
// checked against it.
struct UnitSize {
    QString dimension;
    int power;
};

std::optional<UnitSize> unitSize(QString unit)
{
    if (unit == QStringLiteral("％"))
        return UnitSize{QStringLiteral("ratio"), -2};
    if (unit == QStringLiteral("小数"))
        return UnitSize{QStringLiteral("ratio"), 0};
    if (unit == QStringLiteral("ﾘｯﾄﾙ"))
        unit = QStringLiteral("L");
    if (unit == QStringLiteral("t")) // a tonne is a megagram
        unit = QStringLiteral("Mg");
    int exponent = 1;
    if (unit.startsWith(QStringLiteral("平方")))
        exponent = 2;
    else if (unit.startsWith(QStringLiteral("立方")))
        exponent = 3;
    if (exponent > 1)
        unit = unit.mid(2);
    // The base units: the metre, the litre (a cubic decimetre), the are
    // (a square decametre) and the gram.
    static const QMap<QString, UnitSize> bases{{"m", {"length", 0}},
                                               {"L", {"volume", -3}},
                                               {"a", {"area", 2}},
                                               {"g", {"mass", 0}}};
    static const QMap<QString, int> prefixes{{"", 0}, {"m", -3}, {"c", -2}, {"d", -1}, {"h", 2}, {"k", 3}, {"M", 6}};
    for (auto base = bases.cbegin(); base != bases.cend(); ++base) {
        if (!unit.endsWith(base.key()))
            continue;
        const QString prefix = unit.chopped(base.key().size());
        if (!prefixes.contains(prefix))
            continue;
        UnitSize size = base.value();
        size.power += prefixes.value(prefix);
        if (size.dimension == QStringLiteral("length") && exponent > 1) {
            size.dimension = exponent == 2 ? QStringLiteral("area") : QStringLiteral("volume");
            size.power *= exponent;
        } else if (exponent > 1) {
            return std::nullopt; // a square litre is no unit
        }
        return size;
    }
    return std::nullopt;
}

} // namespace

const QList<UnitKind> &unitKinds()
{
    static const QList<UnitKind> kinds = [] {
        QList<UnitKind> kinds;
        for (const QuestionKindInfo &info : kKinds) {
            const auto smaller = unitSize(QString::fromUtf8(info.smallerUnit));
            const auto larger = unitSize(QString::fromUtf8(info.largerUnit));
            if (!smaller || !larger || smaller->dimension != larger->dimension || larger->power <= smaller->power)
                qFatal("the units of %s are no smaller and larger unit of one measure", info.name);
            qint64 factor = 1;
            for (int power = smaller->power; power < larger->power; ++power)
                factor *= 10;
            if (static_cast<double>(factor) != info.factor)
                qFatal("%s: the table's factor %g is not the units' %lld", info.name, info.factor, factor);
            kinds.append({QString::fromLatin1(info.name), QString::fromUtf8(info.smallerUnit),
                          QString::fromUtf8(info.largerUnit), factor, info.width, info.largerDecimals});
        }
        return kinds;
    }();
    return kinds;
}

std::optional<ConversionRow> parseQuestionRow(const QString &row)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(?:\\.\\d+)?)(\\S*)\\((\\S+)\\) =$"));
    const QRegularExpressionMatch match = pattern.match(row);
    if (!match.hasMatch())
        return std::nullopt;
    return ConversionRow{match.captured(1), match.captured(2), QString(), match.captured(3)};
}

std::optional<ConversionRow> parseAnswerRow(const QString &row)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(?:\\.\\d+)?)(\\S*) = (\\d+(?:\\.\\d+)?) (\\S+)$"));
    const QRegularExpressionMatch match = pattern.match(row);
    if (!match.hasMatch())
        return std::nullopt;
    return ConversionRow{match.captured(1), match.captured(2), match.captured(3), match.captured(4)};
}

const UnitKind *kindOfUnits(const ConversionRow &row)
{
    for (const UnitKind &kind : unitKinds()) {
        if ((row.unit == kind.smaller && row.answerUnit == kind.larger) ||
            (isLarger(row.unit, kind) && row.answerUnit == kind.smaller))
            return &kind;
    }
    return nullptr;
}

bool isExactConversion(const ConversionRow &row, const UnitKind &kind)
{
    const auto question = millionths(row.number);
    const auto answer = millionths(row.answer);
    if (!question || !answer)
        return false;
    if (isLarger(row.unit, kind))
        return *answer == *question * kind.factor;
    return *question == *answer * kind.factor;
}

bool largerNumberIsWhole(const ConversionRow &row, const UnitKind &kind)
{
    const QString &larger = isLarger(row.unit, kind) ? row.number : row.answer;
    return !larger.contains(QLatin1Char('.'));
}

int leadingBlanksOf(const QString &number, const QString &unit, const UnitKind &kind)
{
    int rendered = static_cast<int>(number.size());
    if (isLarger(unit, kind) && kind.decimals > 0)
        rendered = static_cast<int>(number.section(QLatin1Char('.'), 0, 0).size()) + 1 + kind.decimals;
    return std::max(0, kind.width - rendered);
}

QList<SheetPage> readSheetPages(const QString &pdf)
{
    QList<SheetPage> pages;
    QStringList texts = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    texts.removeLast(); // after the last page's form feed
    for (const QString &text : texts) {
        SheetPage page;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QString row = line.simplified();
            if (row.isEmpty())
                continue;
            if (row == QStringLiteral("なまえ"))
                page.hasNameBox = true;
            else if (row.startsWith(QStringLiteral("セット ")) || row.startsWith(QStringLiteral("こたえ ")))
                page.footer = row;
            else if (row.startsWith(QStringLiteral("--")))
                page.options += (page.options.isEmpty() ? QString() : QStringLiteral(" ")) + row; // on a line or two
            else
                page.rows << row;
        }
        pages << page;
    }
    return pages;
}

QList<PlacedPage> readPlacedPages(const QString &pdf)
{
    static const QRegularExpression wordPattern(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    struct Word {
        double xMin;
        double xMax;
        QString text;
    };
    QList<PlacedPage> pages;
    const QStringList pageTexts =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).split(QStringLiteral("<page "));
    for (qsizetype index = 1; index < pageTexts.size(); ++index) {
        QMap<qint64, QList<Word>> lines; // by the words' top, in hundredths of a point
        auto matches = wordPattern.globalMatch(pageTexts[index]);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const auto top = static_cast<qint64>(std::lround(match.captured(2).toDouble() * 100));
            lines[top] << Word{match.captured(1).toDouble(), match.captured(3).toDouble(), match.captured(4)};
        }
        PlacedPage page;
        for (QList<Word> words : lines) {
            std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
            // The name box, the footer and the answer key's options are no rows.
            if (words.first().text == QStringLiteral("なまえ") || words.first().text == QStringLiteral("セット") ||
                words.first().text == QStringLiteral("こたえ") || words.first().text.startsWith(QStringLiteral("--")))
                continue;
            PlacedRow row;
            QStringList texts;
            for (const Word &word : words)
                texts << word.text;
            row.text = texts.join(QLatin1Char(' '));
            row.leadingBlanks = static_cast<int>(std::lround((words.first().xMin - kRowLeft) / kCharacterAdvance));
            const auto equals = std::find_if(words.begin(), words.end(), [](const Word &w) { return w.text == "="; });
            if (equals != words.end() && equals + 1 != words.end())
                row.answerBlanks = static_cast<int>(std::lround(((equals + 1)->xMin - equals->xMax) / kCharacterAdvance)) - 1;
            page.rows << row;
        }
        pages << page;
    }
    return pages;
}

QString pdfText(const QString &pdf)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfInfo(const QString &pdf)
{
    return runTool(QStringLiteral("pdfinfo"), {pdf});
}

int pdfPageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(pdfInfo(pdf)).captured(1).toInt();
}
