// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/question_draw.h"
#include "scripted_random.h"

#include <QTest>

class QuestionDrawTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void drawsNumberThenDirectionWithTheKindsBounds_data();
    void drawsNumberThenDirectionWithTheKindsBounds();
};

static QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

void QuestionDrawTest::workedExamples_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wholeOnly");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("questionText");
    QTest::addColumn<QString>("answerUnit");
    QTest::addColumn<double>("answerValue");
    QTest::addColumn<QString>("answerText");

    // Draws are what the generator returns: normal mode adds 1 for most kinds.
    QTest::newRow("mm to cm") << 0 << false << 24 << 0 << blanks(4) + "25mm" << "cm" << 2.5 << blanks(3) + "2.5";
    QTest::newRow("cm to mm, whole") << 0 << false << 19 << 1 << blanks(3) + "2cm" << "mm" << 20.0 << blanks(4) + "20";
    QTest::newRow("mm to m") << 2 << false << 1049 << 0 << blanks(2) + "1050mm" << "m" << 1.05 << blanks(1) + "1.05";
    QTest::newRow("m to km, whole numbers") << 3 << true << 3 << 0 << blanks(2) + "4000m" << "km" << 4.0 << blanks(1) + "4";
    QTest::newRow("kg to g, widest") << 4 << false << 21999 << 1 << "22kg" << "g" << 22000.0 << blanks(1) + "22000";
    QTest::newRow("square m to square cm") << 5 << false << 499 << 1 << blanks(1) + "0.05平方m" << "平方cm" << 500.0 << blanks(4) + "500";
    QTest::newRow("square km, whole numbers") << 6 << true << 6 << 1 << blanks(1) + "7平方km" << "平方m" << 7e6 << blanks(2) + "7000000";
    QTest::newRow("square m zero") << 6 << false << 0 << 0 << blanks(8) + "0平方m" << "平方km" << 0.0 << blanks(1) + "0";
    QTest::newRow("square m largest") << 6 << false << 3199999 << 0 << blanks(2) + "3199999平方m" << "平方km" << 3.199999 << blanks(1) + "3.199999";
    QTest::newRow("cubic m largest whole") << 8 << true << 18 << 1 << "19立方m" << "立方cm" << 19e6 << blanks(1) + "19000000";
    QTest::newRow("hectare") << 7 << false << 14999 << 0 << blanks(2) + "15000平方m" << "ha" << 1.5 << blanks(1) + "1.5";
    QTest::newRow("cubic cm to litre") << 9 << false << 499 << 0 << blanks(3) + "500立方cm" << "ﾘｯﾄﾙ" << 0.5 << blanks(1) + "0.5";
    QTest::newRow("percent to decimal") << 10 << false << 35 << 0 << blanks(4) + "35％" << "小数" << 0.35 << blanks(2) + "0.35";
    QTest::newRow("decimal to percent, no unit") << 10 << false << 50 << 1 << blanks(2) + "0.5" << "％" << 50.0 << blanks(4) + "50";
    QTest::newRow("percent zero") << 10 << false << 0 << 1 << blanks(2) + "0" << "％" << 0.0 << blanks(5) + "0";
}

void QuestionDrawTest::workedExamples()
{
    QFETCH(int, kind);
    QFETCH(bool, wholeOnly);
    QFETCH(int, draw);
    QFETCH(int, direction);
    ScriptedRandom random;
    random.push(draw);
    random.push(direction);

    const QuestionRecord record = drawQuestion(kind, wholeOnly, random);
    QCOMPARE(random.pending(), std::size_t(0));
    QTEST(QString::fromStdString(record.questionText), "questionText");
    QTEST(QString::fromStdString(record.answerUnit), "answerUnit");
    QTEST(record.answerValue, "answerValue");
    QTEST(QString::fromStdString(record.answerText), "answerText");
}

// Records the bounds asked for, to check the order and size of the draws.
class BoundRecorder final : public RandomSource {
public:
    void reseedFromClock() override {}
    std::int32_t below(std::int32_t bound) override
    {
        bounds << bound;
        return bound - 1;
    }
    QList<std::int32_t> bounds;
};

void QuestionDrawTest::drawsNumberThenDirectionWithTheKindsBounds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wholeOnly");
    QTest::addColumn<int>("numberBound");
    QTest::addColumn<double>("largestAnswer");

    QTest::newRow("kind 0") << 0 << false << 3200 << 3200.0;
    QTest::newRow("kind 1") << 1 << false << 3200 << 3200.0;
    QTest::newRow("kind 2") << 2 << false << 22000 << 22000.0;
    QTest::newRow("kind 4 whole") << 4 << true << 10 << 10000.0;
    QTest::newRow("kind 5") << 5 << false << 320000 << 320000.0;
    QTest::newRow("kind 6") << 6 << false << 3200000 << 3199999.0;
    QTest::newRow("kind 6 whole") << 6 << true << 19 << 19e6;
    QTest::newRow("kind 8 whole") << 8 << true << 19 << 19e6;
    QTest::newRow("kind 9") << 9 << false << 22000 << 22000.0;
    QTest::newRow("kind 10") << 10 << false << 1000 << 999.0;
}

void QuestionDrawTest::drawsNumberThenDirectionWithTheKindsBounds()
{
    QFETCH(int, kind);
    QFETCH(bool, wholeOnly);
    QFETCH(int, numberBound);
    QFETCH(double, largestAnswer);
    BoundRecorder random;
    // The recorder always draws the top of the range, so the direction is 1:
    // the question is in the larger unit and the answer in the smaller one.
    const QuestionRecord record = drawQuestion(kind, wholeOnly, random);
    QCOMPARE(random.bounds, (QList<std::int32_t>{numberBound, 2}));
    QCOMPARE(record.answerValue, largestAnswer);
}

QTEST_APPLESS_MAIN(QuestionDrawTest)
#include "test_question_draw.moc"
