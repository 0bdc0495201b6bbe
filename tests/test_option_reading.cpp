// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's readings of what a teacher types, as every face
// takes them: the set lists ("3,7-9") and the options' values, each taken or
// refused with its message and arguments.
#include "core/kinds.h"
#include "sheet_layout/option_names.h"
#include "sheet_layout/option_reading.h"
#include "sheet_layout/set_list.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// A reading as one line: the value taken, or the message with its arguments.
template <typename T>
QString shown(const OptionReading<T> &reading, const std::function<QString(const T &)> &value)
{
    if (const auto *taken = std::get_if<T>(&reading))
        return value(*taken);
    const auto &message = std::get<OptionMessage>(reading);
    QStringList arguments;
    for (const std::string &argument : message.arguments)
        arguments << QString::fromStdString(argument);
    return QString::fromStdString(message.text) + " | " + arguments.join(" | ");
}

QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(',');
}

QString wholeText(const int &number)
{
    return QString::number(number);
}

QString seedText(const std::uint32_t &seed)
{
    return QString::number(seed);
}

} // namespace

class OptionReadingTest : public QObject {
    Q_OBJECT

private slots:
    void setList_data();
    void setList();
    void questionAndSetCounts_data();
    void questionAndSetCounts();
    void seed_data();
    void seed();
    void onlySets_data();
    void onlySets();
    void grade_data();
    void grade();
    void papers_data();
    void papers();
};

void OptionReadingTest::setList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("chosen"); // counted from 0; "refused" when none
    QTest::newRow("one set") << "3" << 10 << "2";
    QTest::newRow("the first and the last") << "1,10" << 10 << "0,9";
    QTest::newRow("a range") << "7-9" << 10 << "6,7,8";
    QTest::newRow("a range of one") << "5-5" << 10 << "4";
    QTest::newRow("ascending, each once") << "9, 3,7-9" << 10 << "2,6,7,8";
    QTest::newRow("blanks and tabs around numbers") << " 1 -\t2 , 4 " << 10 << "0,1,3";
    QTest::newRow("every set") << "1-100" << 100 << numbersText([] {
        std::vector<int> all;
        for (int set = 0; set < 100; ++set)
            all.push_back(set);
        return all;
    }());
    QTest::newRow("leading zeros") << "007" << 10 << "6";
    for (const char *text : {"", " ", "0", "11", "3-", "-3", "9-7", "a", "3,,4", "1,", ",1", "3-4-5", "+3", "1000",
                             "0003", "1 2", "3.5"}) {
        QTest::addRow("refused \"%s\"", text) << text << 10 << "refused";
    }
    QTest::newRow("no sets at all") << "1" << 0 << "refused";
}

void OptionReadingTest::setList()
{
    QFETCH(QString, text);
    QFETCH(int, sets);
    QFETCH(QString, chosen);
    const auto read = readSetList(text.toStdString(), sets);
    QCOMPARE(read ? numbersText(*read) : QStringLiteral("refused"), chosen);
}

void OptionReadingTest::questionAndSetCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sets");
    QTest::newRow("one") << "1" << "1" << "1";
    QTest::newRow("the most") << "100" << "100" << "100";
    QTest::newRow("leading zeros") << "010" << "10" << "10";
    const QString count = "--count must be a whole number from 1 to %1, not \"%2\" | 100 | ";
    const QString sets = "--sets must be a whole number from 1 to %1, not \"%2\" | 100 | ";
    for (const char *typed : {"0", "101", "ten", "-1", "1.5", "+5", " 5", "5 ", "", "99999999999999999999", "１０"})
        QTest::addRow("refused \"%s\"", typed) << typed << count + typed << sets + typed;
}

void OptionReadingTest::questionAndSetCounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(QString, sets);
    QCOMPARE(shown<int>(readQuestionCount(typed.toStdString()), wholeText), count);
    QCOMPARE(shown<int>(readSetCount(typed.toStdString()), wholeText), sets);
}

void OptionReadingTest::seed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seed");
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("the largest") << "4294967295" << "4294967295";
    QTest::newRow("leading zeros") << "0004711" << "4711";
    const QString refused = "--seed must be a whole number from 0 to %1, not \"%2\" | 4294967295 | ";
    for (const char *typed : {"4294967296", "42949672950", "-1", "seed", "1e3", "", " 1", "0x10"})
        QTest::addRow("refused \"%s\"", typed) << typed << refused + typed;
}

void OptionReadingTest::seed()
{
    QFETCH(QString, typed);
    QFETCH(QString, seed);
    QCOMPARE(shown<std::uint32_t>(readSeed(typed.toStdString()), seedText), seed);
}

void OptionReadingTest::onlySets_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("sets of the run") << "9, 3,7-9" << 10 << "2,6,7,8";
    QTest::newRow("the run's last") << "30" << 30 << "29";
    const QString refused = "--only-sets must name sets from 1 to %1, as 3,7-9, not \"%2\" | ";
    for (const char *typed : {"0", "11", "3-", "9-7", "a", "3,,4", ""})
        QTest::addRow("refused \"%s\"", typed) << typed << 10 << refused + "10 | " + typed;
    QTest::newRow("beyond a shorter run") << "30" << 29 << refused + "29 | 30";
}

void OptionReadingTest::onlySets()
{
    QFETCH(QString, typed);
    QFETCH(int, sets);
    QFETCH(QString, chosen);
    QCOMPARE(shown<std::vector<int>>(readOnlySets(typed.toStdString(), sets), numbersText), chosen);
}

void OptionReadingTest::grade_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kinds"); // of the year's lessons, or --grade's refusal
    QTest::addColumn<QString>("numbers"); // --numbers-of-grade's year, or its refusal
    // A year's lessons ask the kinds whose units it brings in (the README's
    // table: year 2 mm, cm, m and mL, dL, L; year 3 km, g, kg and t; year 4
    // cm², m², km² and a, ha; year 5 cm³, m³ with L, and percentages) and the
    // earlier ones it asks again with its own numbers: tenths in year 3 (cm
    // and mm, L and dL), thousandths in year 4 (km and m, kg and g, t, L and
    // mL), decimals of areas in year 5. In the table's order, and any later
    // kind of the year after them.
    QTest::newRow("2") << "2" << "mm-cm,cm-m,mm-m,dl-l,ml-dl,ml-l" << "2";
    QTest::newRow("3") << "3" << "mm-cm,cm-m,m-km,g-kg,dl-l,ml-l,kg-t" << "3";
    QTest::newRow("4") << "4" << "cm-m,mm-m,m-km,g-kg,cm2-m2,m2-km2,m2-ha,ml-l,kg-t,m2-a,a-ha" << "4";
    QTest::newRow("5") << "5" << "cm2-m2,m2-ha,cm3-m3,cm3-l,percent" << "5";
    QTest::newRow("leading zero") << "03" << "mm-cm,cm-m,m-km,g-kg,dl-l,ml-l,kg-t" << "3";
    const QString kinds = "--grade must be a school year with kinds, 2 to 5, not \"%1\" | ";
    const QString numbers = "--numbers-of-grade must be a school year with lessons, 2 to 5, not \"%1\" | ";
    for (const char *typed : {"1", "6", "0", "7", "two", "2.5", "", " 3", "-3", "300", "２", "99999999999"})
        QTest::addRow("refused \"%s\"", typed) << typed << kinds + typed << numbers + typed;
}

void OptionReadingTest::grade()
{
    QFETCH(QString, typed);
    QFETCH(QString, kinds);
    QFETCH(QString, numbers);
    const auto names = [](const int &year) {
        QStringList names;
        for (const int kind : kindsOfGrade(year))
            names << QString::fromLatin1(questionKind(kind).name);
        return names.join(QLatin1Char(','));
    };
    const QString read = shown<int>(readGrade(typed.toStdString()), names);
    // A kind added after these is the year's last.
    QCOMPARE(read.left(kinds.size()), kinds);
    for (const QString &later : read.mid(kinds.size()).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::vector<int> years = lessonYearsOf(*kindOfName(later.toStdString()));
        QVERIFY(std::find(years.begin(), years.end(), typed.toInt()) != years.end());
    }
    // The same years give their numbers alone.
    QCOMPARE(shown<int>(readNumbersOfGrade(typed.toStdString()), wholeText), numbers);
}

void OptionReadingTest::papers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("paper"); // its name as the answer key prints it, or empty when refused
    QTest::newRow("A4") << "A4" << "A4";
    QTest::newRow("B5") << "b5" << "B5";
    QTest::newRow("Letter") << "LETTER" << "Letter";
    QTest::newRow("B4") << "B4" << "B4";
    QTest::newRow("b4") << "b4" << "B4";
    QTest::newRow("A3") << "A3" << "A3";
    QTest::newRow("a3") << "a3" << "A3";
    for (const char *typed : {"A5", "B3", "A", "", " B4", "B4 ", "JIS B4", "Ｂ４", "Legal", "A4B4"})
        QTest::addRow("refused \"%s\"", typed) << typed << "";
}

// The papers the command line takes, in any letter case, and nothing near them.
void OptionReadingTest::papers()
{
    QFETCH(QString, typed);
    QFETCH(QString, paper);
    const std::optional<Paper> read = paperNamed(typed.toStdString());
    QCOMPARE(read ? QString::fromLatin1(nameOf(*read)) : QString(), paper);
}

QTEST_APPLESS_MAIN(OptionReadingTest)
#include "test_option_reading.moc"
