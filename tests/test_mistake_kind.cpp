// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What sort of mistake a wrong answer is, for real questions of every kind:
// written out by hand, and drawn as the drill draws them.
#include "core/kinds.h"
#include "core/question_draw.h"
#include "core/seeded_random.h"
#include "records/mistake_kind.h"

#include <QTest>

#include <cmath>

namespace {

QString mistakeText(const Mistake &mistake)
{
    QString text = QString::fromLatin1(mistakeKindName(mistake.kind));
    if (mistake.kind == MistakeKind::PowerOfTen)
        text += QStringLiteral(" %1").arg(mistake.power);
    return text;
}

int powerOfTen(double factor)
{
    return static_cast<int>(std::lround(std::log10(factor)));
}

// The question's number as the child would copy it, without its unit.
std::string numberOf(const std::string &question)
{
    std::string number;
    for (const char c : question) {
        if ((c >= '0' && c <= '9') || c == '.')
            number += c;
        else if (c != ' ')
            break;
    }
    return number;
}

} // namespace

class MistakeKindTest : public QObject {
    Q_OBJECT
private slots:
    void mistakes_data();
    void mistakes();
    void drawnQuestions_data();
    void drawnQuestions();
};

void MistakeKindTest::mistakes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("unit"); // the answer's
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mistake");

    const auto row = [](const char *question, const char *typed) {
        return &QTest::newRow(qPrintable(QString::fromUtf8(question) + " = " + QString::fromUtf8(typed)));
    };
    // 3 cm = □ mm
    *row("3cm", "0.3") << "mm-cm" << "mm" << 30.0 << "0.3" << "wrongWay";
    *row("3cm", "300") << "mm-cm" << "mm" << 30.0 << "300" << "powerOfTen 1";
    *row("3cm", "3") << "mm-cm" << "mm" << 30.0 << "3" << "powerOfTen -1";
    *row("3cm", "3cm, read as 3") << "mm-cm" << "mm" << 30.0 << "3cm" << "powerOfTen -1";
    *row("3cm", "  3.000") << "mm-cm" << "mm" << 30.0 << "  3.000" << "powerOfTen -1";
    *row("3cm", "31") << "mm-cm" << "mm" << 30.0 << "31" << "slip";
    *row("3cm", "20") << "mm-cm" << "mm" << 30.0 << "20" << "slip";
    *row("3cm", "3.5") << "mm-cm" << "mm" << 30.0 << "3.5" << "other";
    *row("3cm", "-30") << "mm-cm" << "mm" << 30.0 << "-30" << "other";
    *row("3cm", "-0.3") << "mm-cm" << "mm" << 30.0 << "-0.3" << "other";
    *row("3cm", "empty") << "mm-cm" << "mm" << 30.0 << "" << "other";
    *row("3cm", "no number") << "mm-cm" << "mm" << 30.0 << "abc" << "other";
    *row("3cm", "a point alone") << "mm-cm" << "mm" << 30.0 << "." << "other";
    *row("3cm", "beyond a double") << "mm-cm" << "mm" << 30.0 << "1e400" << "other";
    *row("3cm", "3e2") << "mm-cm" << "mm" << 30.0 << "3e2" << "powerOfTen 1";
    *row("3cm", "0.3, a unit of another kind") << "mm-cm" << "km" << 30.0 << "0.3" << "powerOfTen -2";
    // 300 mm = □ cm
    *row("300mm", "3000") << "mm-cm" << "cm" << 30.0 << "3000" << "wrongWay";
    *row("300mm", "300") << "mm-cm" << "cm" << 30.0 << "300" << "powerOfTen 1";
    *row("300mm", "0.3") << "mm-cm" << "cm" << 30.0 << "0.3" << "powerOfTen -2";
    // 250 cm = □ m
    *row("250cm", "25000") << "cm-m" << "m" << 2.5 << "25000" << "wrongWay";
    *row("250cm", "25") << "cm-m" << "m" << 2.5 << "25" << "powerOfTen 1";
    *row("250cm", "0.25") << "cm-m" << "m" << 2.5 << "0.25" << "powerOfTen -1";
    *row("250cm", "2.05") << "cm-m" << "m" << 2.5 << "2.05" << "slip";
    *row("250cm", "5.2") << "cm-m" << "m" << 2.5 << "5.2" << "slip";
    *row("250cm", "2.6") << "cm-m" << "m" << 2.5 << "2.6" << "slip";
    *row("250cm", "2") << "cm-m" << "m" << 2.5 << "2" << "slip";
    *row("250cm", "3") << "cm-m" << "m" << 2.5 << "3" << "other";
    *row("250cm", "0.52") << "cm-m" << "m" << 2.5 << "0.52" << "other";
    // 10 cm = □ m, values such as 0.1
    *row("10cm", "0.01") << "cm-m" << "m" << 0.1 << "0.01" << "powerOfTen -1";
    *row("10cm", "1") << "cm-m" << "m" << 0.1 << "1" << "powerOfTen 1";
    *row("10cm", "1000") << "cm-m" << "m" << 0.1 << "1000" << "wrongWay";
    *row("10cm", "0.2") << "cm-m" << "m" << 0.1 << "0.2" << "slip";
    *row("10cm", "0.11") << "cm-m" << "m" << 0.1 << "0.11" << "slip";
    *row("30cm", "0.30000000000000004") << "cm-m" << "m" << 0.3 << "0.30000000000000004" << "slip";
    *row("30cm", "0.03") << "cm-m" << "m" << 0.3 << "0.03" << "powerOfTen -1";
    // 1.234 m = □ mm
    *row("1.234m", "0.001234") << "mm-m" << "mm" << 1234.0 << "0.001234" << "wrongWay";
    *row("1.234m", "1243") << "mm-m" << "mm" << 1234.0 << "1243" << "slip";
    *row("1.234m", "2134") << "mm-m" << "mm" << 1234.0 << "2134" << "slip";
    *row("1.234m", "1234.5") << "mm-m" << "mm" << 1234.0 << "1234.5" << "slip";
    *row("1.234m", "1034") << "mm-m" << "mm" << 1234.0 << "1034" << "slip";
    *row("1.234m", "134") << "mm-m" << "mm" << 1234.0 << "134" << "other";
    *row("1.234m", "12340") << "mm-m" << "mm" << 1234.0 << "12340" << "powerOfTen 1";
    // 500 m = □ km
    *row("500m", "500000") << "m-km" << "km" << 0.5 << "500000" << "wrongWay";
    *row("500m", "5") << "m-km" << "km" << 0.5 << "5" << "powerOfTen 1";
    *row("500m", "0.6") << "m-km" << "km" << 0.5 << "0.6" << "slip";
    // 2 kg = □ g
    *row("2kg", "0.002") << "g-kg" << "g" << 2000.0 << "0.002" << "wrongWay";
    *row("2kg", "200") << "g-kg" << "g" << 2000.0 << "200" << "powerOfTen -1";
    *row("2kg", "2001") << "g-kg" << "g" << 2000.0 << "2001" << "slip";
    *row("2kg", "1000") << "g-kg" << "g" << 2000.0 << "1000" << "slip";
    // 3 平方m = □ 平方cm; 5 平方km = □ 平方m; 20000 平方m = □ ha
    *row("3平方m", "0.0003") << "cm2-m2" << "平方cm" << 30000.0 << "0.0003" << "wrongWay";
    *row("3平方m", "3000") << "cm2-m2" << "平方cm" << 30000.0 << "3000" << "powerOfTen -1";
    *row("5平方km", "0.000005") << "m2-km2" << "平方m" << 5000000.0 << "0.000005" << "wrongWay";
    *row("5平方km", "500000") << "m2-km2" << "平方m" << 5000000.0 << "500000" << "powerOfTen -1";
    *row("0平方m", "1") << "m2-km2" << "平方km" << 0.0 << "1" << "other";
    *row("20000平方m", "200000000") << "m2-ha" << "ha" << 2.0 << "200000000" << "wrongWay";
    *row("20000平方m", "20") << "m2-ha" << "ha" << 2.0 << "20" << "powerOfTen 1";
    // 0.000001 立方m = □ 立方cm; 1500 立方cm = □ リットル
    *row("0.000001立方m", "0.000000000001") << "cm3-m3" << "立方cm" << 1.0 << "0.000000000001" << "wrongWay";
    *row("0.000001立方m", "0.000001") << "cm3-m3" << "立方cm" << 1.0 << "0.000001" << "powerOfTen -6";
    *row("1500立方cm", "1500000") << "cm3-l" << "ﾘｯﾄﾙ" << 1.5 << "1500000" << "wrongWay";
    *row("1500立方cm", "1.05") << "cm3-l" << "ﾘｯﾄﾙ" << 1.5 << "1.05" << "slip";
    // 35 % = □ (a decimal); 0.35 = □ %
    *row("35％", "3500") << "percent" << "小数" << 0.35 << "3500" << "wrongWay";
    *row("35％", "35") << "percent" << "小数" << 0.35 << "35" << "powerOfTen 2";
    *row("35％", "0.035") << "percent" << "小数" << 0.35 << "0.035" << "powerOfTen -1";
    *row("35％", "0.53") << "percent" << "小数" << 0.35 << "0.53" << "slip";
    *row("0.35", "0.0035") << "percent" << "％" << 35.0 << "0.0035" << "wrongWay";
    *row("0.35", "0.35") << "percent" << "％" << 35.0 << "0.35" << "powerOfTen -2";
    *row("0.35", "350") << "percent" << "％" << 35.0 << "350" << "powerOfTen 1";
    *row("0.35", "36") << "percent" << "％" << 35.0 << "36" << "slip";
    // The worksheet maker's kinds: 3 L = □ dL; 4 t = □ kg
    *row("3L", "0.3") << "dl-l" << "dL" << 30.0 << "0.3" << "wrongWay";
    *row("4t", "0.004") << "kg-t" << "kg" << 4000.0 << "0.004" << "wrongWay";
}

void MistakeKindTest::mistakes()
{
    QFETCH(QString, kind);
    QFETCH(QString, unit);
    QFETCH(double, expected);
    QFETCH(QString, typed);
    QFETCH(QString, mistake);
    const std::optional<int> index = kindOfName(kind.toStdString());
    QVERIFY(index);
    QCOMPARE(mistakeText(mistakeOf(*index, unit.toStdString(), expected, typed.toStdString())), mistake);
}

void MistakeKindTest::drawnQuestions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("whole");
    for (int kind = 0; kind < kKindCount; ++kind) {
        for (const bool whole : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(questionKind(kind).name, whole ? " whole" : "")))
                << kind << whole;
    }
}

// The question's own number copied as the answer is off by the kind's factor,
// one way or the other; the answer with its last digit changed is a slip.
void MistakeKindTest::drawnQuestions()
{
    QFETCH(int, kind);
    QFETCH(bool, whole);
    const QuestionKindInfo &info = questionKind(kind);
    SeededRandom random(4711, static_cast<std::uint32_t>(kind));
    int drawn = 0;
    while (drawn < 20) {
        const QuestionRecord question = drawQuestion(kind, whole, random);
        if (question.answerValue == 0)
            continue;
        ++drawn;
        const bool toLarger = question.answerUnit == info.largerUnit;
        QVERIFY(toLarger || question.answerUnit == info.smallerUnit);
        const QString copied = QStringLiteral("powerOfTen %1").arg(toLarger ? powerOfTen(info.factor) : -powerOfTen(info.factor));
        QCOMPARE(mistakeText(mistakeOf(kind, question.answerUnit, question.answerValue, numberOf(question.questionText))),
                 copied);

        std::string slipped = numberOf(question.answerText);
        char &last = slipped.back();
        last = last == '9' ? '8' : static_cast<char>(last + 1);
        QCOMPARE(mistakeText(mistakeOf(kind, question.answerUnit, question.answerValue, slipped)), QStringLiteral("slip"));
    }
}

QTEST_GUILESS_MAIN(MistakeKindTest)
#include "test_mistake_kind.moc"
