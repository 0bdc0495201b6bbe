// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page's explanation of a question (どうして？) and its texts
// for the ear: written out by hand for questions of every kind and the mixed
// units, and for drawn questions of every school year checked against the
// place values worked out here on the digits.
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/ruby_spans.h"
#include "core/seeded_random.h"
#include "practice/explanation.h"
#include "practice/practice_texts.h"
#include "practice/spoken_text.h"

#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Parts as "1+ 20-": each number with + for the larger unit, - for the smaller.
std::vector<QuantityPart> partsOf(const QString &text)
{
    std::vector<QuantityPart> parts;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts.push_back({part.chopped(1).toStdString(), part.endsWith(QLatin1Char('+'))});
    return parts;
}

QuantityQuestion questionOf(const QString &kind, const QString &given, const QString &asked)
{
    return {*kindOfName(kind.toStdString()), partsOf(given), partsOf(asked)};
}

std::vector<std::string> typedOf(const QStringList &typed)
{
    std::vector<std::string> answers;
    for (const QString &each : typed)
        answers.push_back(each.toStdString());
    return answers;
}

QStringList listOf(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list;
}

QString columnsOf(const PlaceTable &table)
{
    QStringList labels;
    for (const PlaceColumn &column : table.columns)
        labels << QString::fromStdString(column.label);
    return labels.join(QLatin1Char('|'));
}

// Each row's digits by column, "2.|5|", a point after the digit it follows.
QStringList rowsOf(const PlaceTable &table)
{
    QStringList rows;
    for (const PlaceRow &row : table.rows) {
        QStringList cells;
        for (std::size_t column = 0; column < row.digits.size(); ++column)
            cells << QString::fromStdString(row.digits[column]) +
                         (row.pointAfter == static_cast<int>(column) ? QStringLiteral(".") : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

int placesOf(double factor)
{
    int places = 0;
    for (std::int64_t power = 1; power < static_cast<std::int64_t>(factor); power *= 10)
        ++places;
    return places;
}

// A number's value in the smaller unit times 10^-lowest, worked out on its
// digits: the larger unit's number moved by the factor's places.
std::int64_t scaledValue(const std::vector<QuantityPart> &parts, int largerPlaces, int lowest)
{
    std::int64_t sum = 0;
    for (const QuantityPart &part : parts) {
        std::string digits = part.number;
        int shift = (part.larger ? largerPlaces : 0) - lowest;
        if (const std::size_t point = digits.find('.'); point != std::string::npos) {
            shift -= static_cast<int>(digits.size() - point - 1);
            digits.erase(point, 1);
        }
        std::int64_t value = std::stoll(digits);
        for (int i = 0; i < shift; ++i)
            value *= 10;
        sum += value;
    }
    return sum;
}

// The same from the table's row: each digit times its column's place.
std::int64_t scaledRow(const PlaceTable &table, const PlaceRow &row, int lowest)
{
    std::int64_t sum = 0;
    for (std::size_t column = 0; column < row.digits.size(); ++column) {
        if (row.digits[column].empty())
            continue;
        std::int64_t value = row.digits[column][0] - '0';
        for (int i = lowest; i < table.columns[column].place; ++i)
            value *= 10;
        sum += value;
    }
    return sum;
}

// Ten times a number, on its digits: "2.5" → "25", "30" → "300".
std::string tenTimes(const std::string &number)
{
    std::string digits = number;
    const std::size_t point = digits.find('.');
    if (point == std::string::npos)
        return digits + "0";
    std::string whole = digits.substr(0, point) + digits.substr(point + 1, 1);
    const std::string rest = digits.substr(point + 2);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return rest.empty() ? whole : whole + "." + rest;
}

} // namespace

class ExplanationTest : public QObject {
    Q_OBJECT
private slots:
    void explanations_data();
    void explanations();
    void columnsOfEachKind_data();
    void columnsOfEachKind();
    void drawnQuestions_data();
    void drawnQuestions();
    void spokenQuestions_data();
    void spokenQuestions();
    void textsForYearTwo();
};

void ExplanationTest::explanations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("rows"); // given, answer, and the typed answer when wrong
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("2.5m right") << "cm-m" << "2.5+" << "250-" << QStringList{"250"} << "m|(10cm)|cm"
                                << QStringList{"2.|5|", "2|5|0"} << QStringList{"1m = 100cm", "2.5m = 250cm"}
                                << QStringList{"1メートルは 100センチメートルです。", "2.5メートルは 250センチメートルです。"};
    QTest::newRow("2.5m, ten times too few") << "cm-m" << "2.5+" << "250-" << QStringList{"25"} << "m|(10cm)|cm"
        << QStringList{"2.|5|", "2|5|0", "|2|5"}
        << QStringList{"1m = 100cm", "2.5m = 250cm", "こたえが 10ばい 少なすぎます。"}
        << QStringList{"1メートルは 100センチメートルです。", "2.5メートルは 250センチメートルです。",
                       "こたえが 10ばい 少なすぎます。"};
    QTest::newRow("2.5m, ten times too many, full-width") << "cm-m" << "2.5+" << "250-" << QStringList{"２５００"}
        << "(10m)|m|(10cm)|cm" << QStringList{"|2.|5|", "|2|5|0", "2|5|0|0"}
        << QStringList{"1m = 100cm", "2.5m = 250cm", "こたえが 10ばい 多すぎます。"}
        << QStringList{"1メートルは 100センチメートルです。", "2.5メートルは 250センチメートルです。",
                       "こたえが 10ばい 多すぎます。"};
    QTest::newRow("3m, the wrong way") << "cm-m" << "3+" << "300-" << QStringList{"0.03"}
        << "m|(10cm)|cm|(0.1cm)|(0.01cm)" << QStringList{"3||||", "3|0|0||", "||0.|0|3"}
        << QStringList{"1m = 100cm", "3m = 300cm", "むきが ぎゃくです。cmの かずの ほうが 大きく なります。"}
        << QStringList{"1メートルは 100センチメートルです。", "3メートルは 300センチメートルです。",
                       "むきが ぎゃくです。センチメートルの かずの ほうが 大きく なります。"};
    QTest::newRow("300cm, the wrong way") << "cm-m" << "300-" << "3+" << QStringList{"30000"}
        << "(10000m)|(1000m)|(100m)|(10m)|m|(10cm)|cm" << QStringList{"||||3|0|0", "||||3||", "3|0|0|0|0||"}
        << QStringList{"1m = 100cm", "300cm = 3m", "むきが ぎゃくです。cmの かずの ほうが 大きく なります。"}
        << QStringList{"1メートルは 100センチメートルです。", "300センチメートルは 3メートルです。",
                       "むきが ぎゃくです。センチメートルの かずの ほうが 大きく なります。"};
    QTest::newRow("47mm, a slip has no line") << "mm-cm" << "47-" << "4.7+" << QStringList{"4.6"} << "cm|mm"
        << QStringList{"4|7", "4.|7", "4.|6"} << QStringList{"1cm = 10mm", "47mm = 4.7cm"}
        << QStringList{"1センチメートルは 10ミリメートルです。", "47ミリメートルは 4.7センチメートルです。"};
    QTest::newRow("0.48, no number typed") << "percent" << "0.48+" << "48-" << QStringList{"よんじゅうはち"}
        << "1|(10%)|%" << QStringList{"0.|4|8", "|4|8"} << QStringList{"1 = 100%", "0.48 = 48%"}
        << QStringList{"1は 100パーセントです。", "0.48は 48パーセントです。"};
    QTest::newRow("58%, ten times too many") << "percent" << "58-" << "0.58+" << QStringList{"5.8"} << "1|(10%)|%"
        << QStringList{"|5|8", "0.|5|8", "5.|8|"} << QStringList{"1 = 100%", "58% = 0.58", "こたえが 10ばい 多すぎます。"}
        << QStringList{"1は 100パーセントです。", "58パーセントは 0.58です。", "こたえが 10ばい 多すぎます。"};
    QTest::newRow("1.5L, a thousand times too few") << "cm3-l" << "1.5+" << "1500-" << QStringList{"1.5"}
        << "L|(100cm³)|(10cm³)|cm³|(0.1cm³)" << QStringList{"1.|5|||", "1|5|0|0|", "|||1.|5"}
        << QStringList{"1L = 1000cm³", "1.5L = 1500cm³", "こたえが 1000ばい 少なすぎます。"}
        << QStringList{"1リットルは 1000立方センチメートルです。", "1.5リットルは 1500立方センチメートルです。",
                       "こたえが 1000ばい 少なすぎます。"};
    QTest::newRow("1m20cm") << "cm-m" << "1+ 20-" << "120-" << QStringList{"120"} << "m|(10cm)|cm"
        << QStringList{"1|2|0", "1|2|0"} << QStringList{"1m = 100cm", "100cm + 20cm = 120cm", "1m20cm = 120cm"}
        << QStringList{"1メートルは 100センチメートルです。", "100センチメートル たす 20センチメートルは 120センチメートルです。",
                       "1メートル20センチメートルは 120センチメートルです。"};
    QTest::newRow("2L3dL, wrong") << "dl-l" << "2+ 3-" << "23-" << QStringList{"5"} << "L|dL"
        << QStringList{"2|3", "2|3", "|5"} << QStringList{"1L = 10dL", "2L = 20dL", "20dL + 3dL = 23dL", "2L3dL = 23dL"}
        << QStringList{"1リットルは 10デシリットルです。", "2リットルは 20デシリットルです。",
                       "20デシリットル たす 3デシリットルは 23デシリットルです。", "2リットル3デシリットルは 23デシリットルです。"};
    QTest::newRow("1m5cm") << "cm-m" << "1+ 5-" << "105-" << QStringList{"15"} << "m|(10cm)|cm"
        << QStringList{"1||5", "1|0|5", "|1|5"} << QStringList{"1m = 100cm", "100cm + 5cm = 105cm", "1m5cm = 105cm"}
        << QStringList{"1メートルは 100センチメートルです。", "100センチメートル たす 5センチメートルは 105センチメートルです。",
                       "1メートル5センチメートルは 105センチメートルです。"};
    QTest::newRow("135cm in m and cm") << "cm-m" << "135-" << "1+ 35-" << QStringList{"1", "35"} << "m|(10cm)|cm"
        << QStringList{"1|3|5", "1|3|5"}
        << QStringList{"1m = 100cm", "135cm = 100cm + 35cm", "100cm = 1m", "135cm = 1m35cm"}
        << QStringList{"1メートルは 100センチメートルです。", "135センチメートルは 100センチメートル たす 35センチメートルです。",
                       "100センチメートルは 1メートルです。", "135センチメートルは 1メートル35センチメートルです。"};
    QTest::newRow("135cm, the boxes' digits in the same place") << "cm-m" << "135-" << "1+ 35-" << QStringList{"1", "350"}
        << "m|(10cm)|cm" << QStringList{"1|3|5", "1|3|5"}
        << QStringList{"1m = 100cm", "135cm = 100cm + 35cm", "100cm = 1m", "135cm = 1m35cm"}
        << QStringList{"1メートルは 100センチメートルです。", "135センチメートルは 100センチメートル たす 35センチメートルです。",
                       "100センチメートルは 1メートルです。", "135センチメートルは 1メートル35センチメートルです。"};
    QTest::newRow("135cm, ten metres too many") << "cm-m" << "135-" << "1+ 35-" << QStringList{"10", "35"}
        << "(10m)|m|(10cm)|cm" << QStringList{"|1|3|5", "|1|3|5", "1|0|3|5"}
        << QStringList{"1m = 100cm", "135cm = 100cm + 35cm", "100cm = 1m", "135cm = 1m35cm"}
        << QStringList{"1メートルは 100センチメートルです。", "135センチメートルは 100センチメートル たす 35センチメートルです。",
                       "100センチメートルは 1メートルです。", "135センチメートルは 1メートル35センチメートルです。"};
    QTest::newRow("1km200m, one box left empty") << "m-km" << "1200-" << "1+ 200-" << QStringList{"1"}
        << "km|(100m)|(10m)|m" << QStringList{"1|2|0|0", "1|2|0|0"}
        << QStringList{"1km = 1000m", "1200m = 1000m + 200m", "1000m = 1km", "1200m = 1km200m"}
        << QStringList{"1キロメートルは 1000メートルです。", "1200メートルは 1000メートル たす 200メートルです。",
                       "1000メートルは 1キロメートルです。", "1200メートルは 1キロメートル200メートルです。"};
}

void ExplanationTest::explanations()
{
    QFETCH(QString, kind);
    QFETCH(QString, given);
    QFETCH(QString, asked);
    QFETCH(QStringList, typed);
    QFETCH(QString, columns);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, spoken);

    const Explanation explanation = explainQuestion(questionOf(kind, given, asked), typedOf(typed));
    QCOMPARE(columnsOf(explanation.places), columns);
    QCOMPARE(rowsOf(explanation.places), rows);
    QCOMPARE(listOf(explanationLines(explanation)), lines);
    QCOMPARE(listOf(spokenExplanation(explanation)), spoken);
}

void ExplanationTest::columnsOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("mm-cm") << "mm-cm" << "cm|mm" << "1cm = 10mm" << "1センチメートルは 10ミリメートルです。";
    QTest::newRow("cm-m") << "cm-m" << "m|(10cm)|cm" << "1m = 100cm" << "1メートルは 100センチメートルです。";
    QTest::newRow("mm-m") << "mm-m" << "m|(100mm)|(10mm)|mm" << "1m = 1000mm" << "1メートルは 1000ミリメートルです。";
    QTest::newRow("m-km") << "m-km" << "km|(100m)|(10m)|m" << "1km = 1000m" << "1キロメートルは 1000メートルです。";
    QTest::newRow("g-kg") << "g-kg" << "kg|(100g)|(10g)|g" << "1kg = 1000g" << "1キログラムは 1000グラムです。";
    QTest::newRow("cm2-m2") << "cm2-m2" << "m²|(1000cm²)|(100cm²)|(10cm²)|cm²" << "1m² = 10000cm²"
                            << "1平方メートルは 10000平方センチメートルです。";
    QTest::newRow("m2-km2") << "m2-km2" << "km²|(100000m²)|(10000m²)|(1000m²)|(100m²)|(10m²)|m²"
                            << "1km² = 1000000m²" << "1平方キロメートルは 1000000平方メートルです。";
    QTest::newRow("m2-ha") << "m2-ha" << "ha|(1000m²)|(100m²)|(10m²)|m²" << "1ha = 10000m²"
                           << "1ヘクタールは 10000平方メートルです。";
    QTest::newRow("cm3-m3") << "cm3-m3" << "m³|(100000cm³)|(10000cm³)|(1000cm³)|(100cm³)|(10cm³)|cm³"
                            << "1m³ = 1000000cm³" << "1立方メートルは 1000000立方センチメートルです。";
    QTest::newRow("cm3-l") << "cm3-l" << "L|(100cm³)|(10cm³)|cm³" << "1L = 1000cm³" << "1リットルは 1000立方センチメートルです。";
    QTest::newRow("percent") << "percent" << "1|(10%)|%" << "1 = 100%" << "1は 100パーセントです。";
    QTest::newRow("dl-l") << "dl-l" << "L|dL" << "1L = 10dL" << "1リットルは 10デシリットルです。";
    QTest::newRow("ml-dl") << "ml-dl" << "dL|(10mL)|mL" << "1dL = 100mL" << "1デシリットルは 100ミリリットルです。";
    QTest::newRow("ml-l") << "ml-l" << "L|(100mL)|(10mL)|mL" << "1L = 1000mL" << "1リットルは 1000ミリリットルです。";
    QTest::newRow("kg-t") << "kg-t" << "t|(100kg)|(10kg)|kg" << "1t = 1000kg" << "1トンは 1000キログラムです。";
    QTest::newRow("m2-a") << "m2-a" << "a|(10m²)|m²" << "1a = 100m²" << "1アールは 100平方メートルです。";
    QTest::newRow("a-ha") << "a-ha" << "ha|(10a)|a" << "1ha = 100a" << "1ヘクタールは 100アールです。";
}

// The columns run from the larger unit's ones place to the smaller unit's;
// a question of 1 larger unit fills them all.
void ExplanationTest::columnsOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, columns);
    QFETCH(QString, relation);
    QFETCH(QString, spoken);

    const int index = *kindOfName(kind.toStdString());
    const std::string factor = std::to_string(static_cast<std::int64_t>(questionKind(index).factor));
    const Explanation explanation = explainQuestion({index, {{"1", true}}, {{factor, false}}}, {factor});
    QCOMPARE(columnsOf(explanation.places), columns);
    QCOMPARE(QString::fromStdString(equationText(index, explanation.relation)), relation);
    QCOMPARE(QString::fromStdString(spokenEquation(index, explanation.relation)), spoken);
}

void ExplanationTest::drawnQuestions_data()
{
    QTest::addColumn<int>("row"); // of kKindYears
    for (std::size_t row = 0; row < kKindYears.size(); ++row)
        QTest::addRow("%s year %d", kKindYears[row].kind, kKindYears[row].year) << static_cast<int>(row);
}

// Every digit of the given number, the answer and a wrong answer ten times
// too many stands in the column of its place, and the answers' lines are
// what the answer tells.
void ExplanationTest::drawnQuestions()
{
    QFETCH(int, row);
    const KindYearNumbers &numbers = kKindYears[static_cast<std::size_t>(row)];
    const int kind = *kindOfName(numbers.kind);
    const int largerPlaces = placesOf(questionKind(kind).factor);
    SeededRandom random(4711, static_cast<std::uint32_t>(row));
    for (int draw = 0; draw < 40; ++draw) {
        const QuantityQuestion question = drawLessonQuestion(kind, numbers.year, false, random);
        std::vector<std::string> right;
        for (const QuantityPart &part : question.asked)
            right.push_back(part.number);
        std::vector<std::string> wrong = right;
        wrong.front() = tenTimes(wrong.front());

        for (const auto &typed : {right, wrong}) {
            const bool answeredWrong = typed != right;
            const Explanation explanation = explainQuestion(question, typed);
            const PlaceTable &table = explanation.places;
            const int lowest = table.columns.back().place;
            const int highest = table.columns.front().place;
            QVERIFY(highest >= largerPlaces && lowest <= 0);
            for (std::size_t column = 0; column < table.columns.size(); ++column)
                QCOMPARE(table.columns[column].place, highest - static_cast<int>(column));
            const std::string largerSymbol = questionKind(kind).largerSymbol;
            QCOMPARE(table.columns[static_cast<std::size_t>(highest - largerPlaces)].label,
                     largerSymbol.empty() ? std::string("1") : largerSymbol);
            QCOMPARE(table.columns[static_cast<std::size_t>(highest)].label, std::string(questionKind(kind).smallerSymbol));
            QCOMPARE(table.rows.size(), std::size_t{answeredWrong ? 3u : 2u});
            QCOMPARE(scaledRow(table, table.rows[0], lowest), scaledValue(question.given, largerPlaces, lowest));
            QCOMPARE(scaledRow(table, table.rows[1], lowest), scaledValue(question.asked, largerPlaces, lowest));
            QCOMPARE(scaledValue(question.given, largerPlaces, lowest), scaledValue(question.asked, largerPlaces, lowest));
            if (!answeredWrong)
                continue;
            std::vector<QuantityPart> typedParts = question.asked;
            typedParts.front().number = wrong.front();
            QCOMPARE(scaledRow(table, table.rows[2], lowest), scaledValue(typedParts, largerPlaces, lowest));
            const std::vector<std::string> lines = explanationLines(explanation);
            if (question.asked.size() == 1)
                QCOMPARE(lines.back(), std::string("こたえが 10ばい 多すぎます。"));
            else
                QVERIFY(lines.back().find("ばい") == std::string::npos);
        }
    }
}

void ExplanationTest::spokenQuestions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("3.5m") << "cm-m" << "3.5+" << "350-" << "3.5メートルは なんセンチメートルですか。";
    QTest::newRow("47mm") << "mm-cm" << "47-" << "4.7+" << "47ミリメートルは なんセンチメートルですか。";
    QTest::newRow("2L3dL") << "dl-l" << "2+ 3-" << "23-" << "2リットル3デシリットルは なんデシリットルですか。";
    QTest::newRow("135cm") << "cm-m" << "135-" << "1+ 35-" << "135センチメートルは なんメートル なんセンチメートルですか。";
    QTest::newRow("3m²") << "cm2-m2" << "3+" << "30000-" << "3平方メートルは なん平方センチメートルですか。";
    QTest::newRow("2ha") << "m2-ha" << "2+" << "20000-" << "2ヘクタールは なん平方メートルですか。";
    QTest::newRow("2m³") << "cm3-m3" << "2+" << "2000000-" << "2立方メートルは なん立方センチメートルですか。";
    QTest::newRow("0.48") << "percent" << "0.48+" << "48-" << "0.48は なんパーセントですか。";
    QTest::newRow("58%") << "percent" << "58-" << "0.58+" << "58パーセントは いくつですか。";
    QTest::newRow("2t300kg") << "kg-t" << "2+ 300-" << "2300-" << "2トン300キログラムは なんキログラムですか。";
    QTest::newRow("850g") << "g-kg" << "850-" << "0.85+" << "850グラムは なんキログラムですか。";
    QTest::newRow("1L200mL") << "ml-l" << "1+ 200-" << "1200-" << "1リットル200ミリリットルは なんミリリットルですか。";
    QTest::newRow("3a") << "m2-a" << "3+" << "300-" << "3アールは なん平方メートルですか。";
    QTest::newRow("42.195km") << "m-km" << "42.195+" << "42195-" << "42.195キロメートルは なんメートルですか。";
}

void ExplanationTest::spokenQuestions()
{
    QFETCH(QString, kind);
    QFETCH(QString, given);
    QFETCH(QString, asked);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(spokenQuestion(questionOf(kind, given, asked))), spoken);
}

// A child of year 2 reads every text with no furigana.
void ExplanationTest::textsForYearTwo()
{
    using namespace practice_texts;
    for (const char *text : {kPowerHead, kPowerTooMany, kPowerTooFew, kWrongWayHead, kWrongWayTail, kSpokenIs, kSpokenPlus,
                             kSpokenStatementEnd, kSpokenQuestionEnd, kSpokenBoxBeforeUnit, kSpokenBoxForNumber}) {
        QVERIFY2(rubySpans(text, 2).empty(), text);
    }
    // 多 is a kanji of year 2: a child of year 1 would get furigana.
    QVERIFY(!rubySpans(kPowerTooMany, 1).empty());
}

QTEST_APPLESS_MAIN(ExplanationTest)
#include "test_explanation.moc"
