// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's reader of what a teacher gave, as its window and its page hand
// it over: which values it refuses, with their fields, and when it draws a
// seed from the clock.

#include "core/kinds.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_status.h"

#include <QTest>

Q_DECLARE_METATYPE(MakerChoices)
Q_DECLARE_METATYPE(MakerField)

namespace {

MakerChoices given(std::vector<int> kinds, const char *count, const char *sets, const char *onlySets, const char *seed)
{
    MakerChoices choices;
    choices.kinds.kinds = std::move(kinds);
    choices.count = count;
    choices.sets = sets;
    choices.onlySets = onlySets;
    choices.seed = seed;
    return choices;
}

// The clock's milliseconds; its seed is their last six digits.
constexpr std::int64_t kClock = 1767270896789;

} // namespace

class MakerChoicesTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void kindsInTheTablesOrder();
    void numbersYears_data();
    void numbersYears();
    void drawnSeedLetGo();
    void drawnSeedAndTheFieldsTyped_data();
    void drawnSeedAndTheFieldsTyped();
    void statusAndNames();
};

void MakerChoicesTest::reading_data()
{
    QTest::addColumn<MakerChoices>("choices");
    // The refused fields in order: count, sets, seed, only these sets, kinds.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<qint64>("seed");     // -1 when refused
    QTest::addColumn<bool>("drawn");

    QTest::newRow("all typed") << given({0}, "10", "3", "2", "4711") << "" << qint64{4711} << false;
    QTest::newRow("blanks and full-width digits") << given({0}, " １２ ", "\t3", "\u3000", "４７１１") << ""
                                                  << qint64{4711} << false;
    QTest::newRow("empty seed: the clock's") << given({0}, "10", "1", "", "") << "" << qint64{896789} << true;
    QTest::newRow("a blank seed is empty") << given({0}, "10", "1", "", "  ") << "" << qint64{896789} << true;
    QTest::newRow("every field refused") << given({0}, "0", "101", "x", "-1") << "csod" << qint64{-1} << false;
    QTest::newRow("sets to make beyond the sets") << given({0}, "10", "2", "3", "") << "o" << qint64{-1} << false;
    QTest::newRow("no kind") << given({}, "10", "1", "", "") << "k" << qint64{-1} << false;
    QTest::newRow("no kind, and a field refused: the field's alone") << given({}, "0", "1", "", "") << "c"
                                                                      << qint64{-1} << false;
}

void MakerChoicesTest::reading()
{
    QFETCH(MakerChoices, choices);
    QFETCH(QString, refused);
    QFETCH(qint64, seed);
    QFETCH(bool, drawn);

    const MakerReading reading = readMakerChoices(choices, kClock);
    QString fields;
    for (const MakerRefusal &refusal : reading.refusals) {
        QVERIFY(!refusal.message.empty());
        fields += QLatin1Char("csdok"[static_cast<int>(refusal.field)]);
    }
    QCOMPARE(fields, refused);
    QCOMPARE(reading.seedDrawn, drawn);
    if (seed >= 0)
        QCOMPARE(qint64{reading.options.seed}, seed);
}

void MakerChoicesTest::kindsInTheTablesOrder()
{
    QCOMPARE(chosenKinds({{14, 3, 3}, {}, false}), (std::vector<int>{3, 14}));
    // kg-t is of year 3: named and with its year, it comes once.
    QCOMPARE(chosenKinds({{14}, {3}, false}), kindsOfGrade(3));
    QCOMPARE(chosenKinds({{}, {}, true}).size(), std::size_t{kKindCount});
    // Years 1 and 6 have no lessons here, so no item in the box.
    QVERIFY(!numbersYearIndex(1) && !numbersYearIndex(6));
    QVERIFY(chosenKinds({}).empty());
}

void MakerChoicesTest::numbersYears_data()
{
    QTest::addColumn<int>("index"); // in the numbers' box
    QTest::addColumn<int>("year");  // -1 where the box has no such item
    QTest::newRow("the maker's own numbers") << 0 << 0;
    QTest::newRow("year 2") << 1 << 2;
    QTest::newRow("year 3") << 2 << 3;
    QTest::newRow("year 4") << 3 << 4;
    QTest::newRow("year 5") << 4 << 5;
    QTest::newRow("past the last") << 5 << -1;
    QTest::newRow("before the first") << -1 << -1;
}

// The numbers' box lists the maker's own numbers, then each year with
// lessons; a year chosen there is the year of the options read.
void MakerChoicesTest::numbersYears()
{
    QFETCH(int, index);
    QFETCH(int, year);
    QCOMPARE(numbersYearAt(index).value_or(-1), year);
    if (year < 0)
        return;
    QCOMPARE(numbersYearIndex(year).value_or(-1), index);
    MakerChoices choices = given({0}, "10", "1", "", "5");
    choices.year = year;
    QCOMPARE(readMakerChoices(choices, kClock).options.year, year);
}

void MakerChoicesTest::drawnSeedLetGo()
{
    DrawnSeed seed;
    QVERIFY(!seed.optionChanged("4711")); // the teacher's own seed stays
    seed.drawn(896789);
    QVERIFY(seed.optionChanged("896789"));
    QVERIFY(!seed.optionChanged("")); // let go once
    seed.drawn(896789);
    QVERIFY(!seed.fieldTyped(MakerField::Seed, "896789"));
    QVERIFY(!seed.optionChanged("896789"));
    seed.drawn(896789);
    QVERIFY(!seed.optionChanged("8967")); // typed over, in part
}

// Typing in a field: the sets to make are the same sheets again and keep the
// drawn seed; the count and the sets make other sheets and let it go.
void MakerChoicesTest::drawnSeedAndTheFieldsTyped_data()
{
    QTest::addColumn<MakerField>("field");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<bool>("keptAfter"); // the seed is still the drawn one for the next option
    QTest::newRow("このセットだけ") << MakerField::OnlySets << false << true;
    QTest::newRow("the count") << MakerField::Count << true << false;
    QTest::newRow("the sets") << MakerField::Sets << true << false;
    QTest::newRow("the seed") << MakerField::Seed << false << false;
}

void MakerChoicesTest::drawnSeedAndTheFieldsTyped()
{
    QFETCH(MakerField, field);
    QFETCH(bool, emptied);
    QFETCH(bool, keptAfter);
    DrawnSeed seed;
    seed.drawn(31337);
    QCOMPARE(seed.fieldTyped(field, "31337"), emptied);
    QCOMPARE(seed.optionChanged("31337"), keptAfter);
}

// What the window and the page say once sheets are made, and the names they
// offer for them.
void MakerChoicesTest::statusAndNames()
{
    QCOMPARE(QString::fromStdString(makerStatusLine(MakerOutcome::Saved, "/home/sensei/問題.pdf", 77, 4)),
             QString("保存しました: /home/sensei/問題.pdf\nシード: 77（4 ページ）"));
    QCOMPARE(QString::fromStdString(makerStatusLine(MakerOutcome::Printed, "", 4294967295U, 200)),
             QString("印刷に送りました\nシード: 4294967295（200 ページ）"));
    QCOMPARE(QString::fromStdString(makerStatusLine(MakerOutcome::Laid, "", 0, 12)), QString("12 ページ　シード: 0"));
    QCOMPARE(QString::fromStdString(makerProgressLine(7, 2000)), QString("用紙を作っています… 7 / 2000 ページ"));
    QCOMPARE(QString::fromStdString(makerDocumentTitle(4711)), QString("ソラトコ 問題用紙 シード: 4711"));

    SheetOptions options;
    options.seed = 66;
    options.kinds = {3};
    QCOMPARE(QString::fromStdString(makerFileName(options)), QString("問題用紙_m-km_シード66.pdf"));
    options.kinds = {3, 4};
    QCOMPARE(QString::fromStdString(makerFileName(options)), QString("問題用紙_2種類_シード66.pdf"));
    options.kinds = chosenKinds({{}, {}, true});
    QCOMPARE(QString::fromStdString(makerFileName(options)), QString("問題用紙_all_シード66.pdf"));
}

QTEST_APPLESS_MAIN(MakerChoicesTest)
#include "test_maker_choices.moc"
