// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page's mistakes asked again (Leitner boxes), from records as
// the drill keeps them, over days of a clock moved on by the test: the box
// and due day of a question, how many wait, the next question and a kind
// done for the day.
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/seeded_random.h"
#include "practice/mistake_boxes.h"
#include "practice/practice_course.h"
#include "practice/practice_record.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kDayOne = 1798556400000; // 2026-12-30 00:00 in Japan
constexpr std::int64_t kDay = 86400000;
constexpr std::int64_t kHour = 3600000;
constexpr std::int32_t kJapan = 540;

// Ten a letter's place (a = 10): a question of mm-cm, "    10mm" = □cm; the
// letters from x on are questions of cm-m, "   240cm" = □m.
RecordEntry answerOf(char question, bool right, bool firstTry, std::int64_t time, int step)
{
    RecordEntry entry;
    entry.type = RecordEntry::Type::Answer;
    entry.quiz = "quiz-" + std::to_string(time / kDay);
    entry.step = step;
    entry.time = time;
    entry.zoneMinutes = kJapan;
    const bool metres = question >= 'x';
    const int n = metres ? (question - 'x' + 1) * 240 : (question - 'a' + 1) * 10;
    entry.kind = metres ? "cm-m" : "mm-cm";
    entry.questionText = metres ? "   " + std::to_string(n) + "cm" : "    " + std::to_string(n) + "mm";
    entry.answerText = metres ? " " + std::to_string(n / 100) + "." + std::to_string(n % 100) : "   " + std::to_string(n / 10);
    entry.answerUnit = metres ? "m" : "cm";
    entry.answerValue = metres ? n / 100.0 : n / 10.0;
    entry.typed = right ? entry.answerText : "0";
    entry.right = right;
    entry.firstTry = firstTry;
    return entry;
}

// Answers as "a0W b0R a1Rs": the question's letter, the day from day one,
// right or wrong, and s for a second try; each a minute after the one before,
// from 9:00 in Japan.
std::vector<RecordEntry> recordsOf(const QString &script)
{
    std::vector<RecordEntry> entries;
    int step = 0;
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const char question = token.at(0).toLatin1();
        const int day = token.mid(1, token.size() - 2 - (token.endsWith(QLatin1Char('s')) ? 1 : 0)).toInt();
        const bool right = token.contains(QLatin1Char('R'));
        const bool firstTry = !token.endsWith(QLatin1Char('s'));
        entries.push_back(answerOf(question, right, firstTry, kDayOne + day * kDay + 9 * kHour + step * 60000, step));
        ++step;
    }
    return entries;
}

std::int64_t noonOf(int day)
{
    return kDayOne + day * kDay + 12 * kHour;
}

} // namespace

class MistakeBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void boxesOverDays_data();
    void boxesOverDays();
    void localDays();
    void anyOrderEachStepOnce();
    void waiting_data();
    void waiting();
    void nextQuestion_data();
    void nextQuestion();
    void doneForTheDay_data();
    void doneForTheDay();
    void lessonQuestionsReadBack();
};

void MistakeBoxesTest::boxesOverDays_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box"); // 0: in none
    QTest::addColumn<QList<int>>("dueDays"); // of days 0 to 30, those it is due on at noon

    const auto from = [](int first) {
        QList<int> days;
        for (int day = first; day <= 30; ++day)
            days << day;
        return days;
    };
    QTest::newRow("right at once: never in a box") << "a0R" << 0 << QList<int>{};
    QTest::newRow("missed: box 1, due the same day and on") << "a0W" << 1 << from(0);
    QTest::newRow("a second try counts for nothing") << "a0W a0Rs" << 1 << from(0);
    QTest::newRow("missed, then right the same day: box 2") << "a0W b0R a0R" << 2 << from(1);
    QTest::newRow("right before its day stays") << "a0W a0R a0R" << 2 << from(1);
    QTest::newRow("box 3 after a day") << "a0W a0R a1R" << 3 << from(4);
    QTest::newRow("box 3 answered late") << "a0W a0R a2R" << 3 << from(5);
    QTest::newRow("box 4 after three days") << "a0W a0R a1R a4R" << 4 << from(11);
    QTest::newRow("box 5 after a week") << "a0W a0R a1R a4R a11R" << 5 << from(25);
    QTest::newRow("out after two weeks") << "a0W a0R a1R a4R a11R a25R" << 0 << QList<int>{};
    QTest::newRow("box 5 right too early") << "a0W a0R a1R a4R a11R a24R" << 5 << from(25);
    QTest::newRow("missed again: back to box 1") << "a0W a0R a1R a4W" << 1 << from(4);
    QTest::newRow("missed in box 5") << "a0W a0R a1R a4R a11R a25W" << 1 << from(25);
}

void MistakeBoxesTest::boxesOverDays()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(QList<int>, dueDays);

    const std::vector<RecordEntry> entries = recordsOf(answers);
    const std::vector<BoxedQuestion> boxes = mistakeBoxes(entries);
    QCOMPARE(boxes.empty() ? 0 : boxes.front().box, box);
    QList<int> due;
    for (int day = 0; day <= 30; ++day) {
        if (!dueQuestions(entries, noonOf(day), kJapan).empty())
            due << day;
    }
    QCOMPARE(due, dueDays);
}

// Days are the device's: a miss at 7:00 in Japan, made good at 8:00, is of
// the day before in UTC; it is due on the next day in Japan, from 0:00,
// which is still the day of the answers in UTC.
void MistakeBoxesTest::localDays()
{
    std::vector<RecordEntry> entries{answerOf('a', false, true, kDayOne + 7 * kHour, 0),
                                     answerOf('a', true, true, kDayOne + 8 * kHour, 1)};
    const std::int64_t halfPastMidnight = kDayOne + kDay + kHour / 2;
    QCOMPARE(waitingCount(entries, noonOf(0), kJapan), 0);
    QCOMPARE(waitingCount(entries, halfPastMidnight - kHour, kJapan), 0);
    QCOMPARE(waitingCount(entries, halfPastMidnight, kJapan), 1);
    QCOMPARE(waitingCount(entries, halfPastMidnight, 0), 0);
}

// A hand-in read again and records come in any order: the same boxes.
void MistakeBoxesTest::anyOrderEachStepOnce()
{
    const std::vector<RecordEntry> inOrder = recordsOf("a0W b0W a0R c1W a1R b2R");
    std::vector<RecordEntry> mixed = inOrder;
    mixed.insert(mixed.end(), inOrder.begin(), inOrder.begin() + 3);
    std::reverse(mixed.begin(), mixed.end());
    RecordEntry question = inOrder.front();
    question.type = RecordEntry::Type::Question;
    question.right = false;
    mixed.push_back(question);
    QCOMPARE(mistakeBoxes(mixed), mistakeBoxes(inOrder));
    const std::vector<BoxedQuestion> boxes = mistakeBoxes(inOrder);
    QCOMPARE(boxes.size(), std::size_t{3});
    QCOMPARE(boxes[0].questionText, std::string("10mm"));
    QCOMPARE(boxes[0].answerText, std::string("1"));
    QCOMPARE(boxes[0].box, 3);
    QCOMPARE(boxes[1].box, 2);
    QCOMPARE(boxes[2].box, 1);
}

void MistakeBoxesTest::waiting_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QList<int>>("waiting"); // at noon of days 0 to 7

    QTest::newRow("none") << "a0R b0R" << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("three missed, two made good") << "a0W b0W c0W a0R b0R" << QList<int>{1, 3, 3, 3, 3, 3, 3, 3};
    QTest::newRow("answered as they come due")
        << "a0W b0W a0R b0R a1R b1R a4R" << QList<int>{0, 0, 0, 0, 1, 1, 1, 1};
    QTest::newRow("two kinds") << "a0W x0W y2W" << QList<int>{2, 2, 3, 3, 3, 3, 3, 3};
}

void MistakeBoxesTest::waiting()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, waiting);
    const std::vector<RecordEntry> entries = recordsOf(answers);
    QList<int> counts;
    for (int day = 0; day < waiting.size(); ++day) {
        // Records of later days are not there yet.
        std::vector<RecordEntry> kept;
        std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                     [&](const RecordEntry &entry) { return entry.time < noonOf(day); });
        counts << waitingCount(kept, noonOf(day), kJapan);
    }
    QCOMPARE(counts, waiting);
}

void MistakeBoxesTest::nextQuestion_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("question"); // the mistake asked, or empty for a fresh question

    QTest::newRow("nothing missed") << "a0R" << "mm-cm" << 0 << "";
    QTest::newRow("a miss, not again at once") << "a0W" << "mm-cm" << 0 << "";
    QTest::newRow("a miss after another question") << "a0W b0R" << "mm-cm" << 0 << "10mm";
    QTest::newRow("not the one just missed") << "a0W b0W" << "mm-cm" << 0 << "10mm";
    QTest::newRow("the lowest box first") << "a0W b0W a0R c0R" << "mm-cm" << 1 << "20mm";
    QTest::newRow("the lowest box before the longest due") << "b0W b0R a3W c3R" << "mm-cm" << 3 << "10mm";
    QTest::newRow("the longest due first") << "a0W a0R b1W b1R c2R" << "mm-cm" << 2 << "10mm";
    QTest::newRow("made good today, due tomorrow") << "a0W b0R a0R" << "mm-cm" << 0 << "";
    QTest::newRow("the next day") << "a0W b0R a0R" << "mm-cm" << 1 << "10mm";
    QTest::newRow("missed last yesterday") << "a0W" << "mm-cm" << 1 << "10mm";
    QTest::newRow("the kind's own mistakes") << "a0W b0R" << "cm-m" << 0 << "";
    QTest::newRow("of the other kind") << "a0W x0W a0R" << "cm-m" << 0 << "240cm";
}

void MistakeBoxesTest::nextQuestion()
{
    QFETCH(QString, answers);
    QFETCH(QString, kind);
    QFETCH(int, day);
    QFETCH(QString, question);

    const int index = *kindOfName(kind.toStdString());
    SeededRandom random(4711, 3);
    const PracticeQuestion next = nextPracticeQuestion(recordsOf(answers), index, 3, noonOf(day), kJapan, random);
    QCOMPARE(next.mistake, !question.isEmpty());
    if (question.isEmpty()) {
        SeededRandom same(4711, 3);
        QCOMPARE(next.question, drawLessonQuestion(index, 3, false, same));
        return;
    }
    // The question as the drill put it: its number before its unit, the
    // answer's unit the other.
    const bool fromSmaller = question.endsWith(QLatin1String(kind == QLatin1String("cm-m") ? "cm" : "mm"));
    QVERIFY(fromSmaller);
    const std::string number = question.chopped(2).toStdString();
    const std::string answer = kind == QLatin1String("cm-m") ? std::to_string(std::stoi(number) / 100) + "." +
                                                                   std::to_string(std::stoi(number) % 100)
                                                             : std::to_string(std::stoi(number) / 10);
    QCOMPARE(next.question, (QuantityQuestion{index, {{number, false}}, {{answer, true}}}));
}

void MistakeBoxesTest::doneForTheDay_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("done"); // on day 1 at noon

    QTest::newRow("five right in a row") << "a1R b1R c1R d1R e1R" << "mm-cm" << true;
    QTest::newRow("four") << "a1R b1R c1R d1R" << "mm-cm" << false;
    QTest::newRow("a miss breaks the row") << "a1R b1R c1W d1R e1R f1R g1R" << "mm-cm" << false;
    QTest::newRow("a miss made good still breaks the row") << "a1R b1R c1W d1R c1R e1R f1R" << "mm-cm" << false;
    QTest::newRow("five after a miss made good") << "c1W a1R c1R d1R e1R f1R" << "mm-cm" << true;
    QTest::newRow("five while a mistake is due") << "c1W a1R b1R d1R e1R f1R" << "mm-cm" << false;
    QTest::newRow("a mistake of yesterday is due") << "g0W a1R b1R c1R d1R e1R" << "mm-cm" << false;
    QTest::newRow("yesterday's five") << "a0R b0R c0R d0R e0R" << "mm-cm" << false;
    QTest::newRow("second tries do not count") << "a1W a1Rs b1R c1R d1R e1R" << "mm-cm" << false;
    QTest::newRow("the other kind's five") << "x1R y1R z1R x1R y1R" << "mm-cm" << false;
    QTest::newRow("the kind's five among the other's") << "a1R x1W b1R c1R d1R e1R" << "mm-cm" << true;
}

void MistakeBoxesTest::doneForTheDay()
{
    QFETCH(QString, answers);
    QFETCH(QString, kind);
    QFETCH(bool, done);
    QCOMPARE(::doneForTheDay(recordsOf(answers), *kindOfName(kind.toStdString()), noonOf(1), kJapan), done);
}

// A question the practice page recorded comes back from the boxes as it was
// asked, mixed units too; its value is that of the answer in its last unit.
void MistakeBoxesTest::lessonQuestionsReadBack()
{
    for (const int year : lessonYears()) {
        for (const int kind : kindsOfGrade(year)) {
            SeededRandom random(static_cast<std::uint64_t>(year * 100 + kind));
            for (int draw = 0; draw < 200; ++draw) {
                const QuantityQuestion question = drawLessonQuestion(kind, year, false, random);
                const QuestionRecord record = questionRecordOf(question);
                const QuantityQuestion read =
                    quantityOfDrillTexts(kind, record.questionText, record.answerUnit, record.answerText);
                QVERIFY2(read == question, (record.questionText + " = " + record.answerText + record.answerUnit).c_str());
                const double factor = questionKind(kind).factor;
                const double expected = question.asked.size() == 2
                                            ? std::stod(question.asked[0].number) * factor + std::stod(question.asked[1].number)
                                            : std::stod(question.asked[0].number);
                QCOMPARE(record.answerValue, expected);
                std::vector<std::string> typed;
                for (const QuantityPart &part : question.asked)
                    typed.push_back(part.number);
                QCOMPARE(typedRecordText(question, typed), record.answerText);
            }
        }
    }
}

QTEST_APPLESS_MAIN(MistakeBoxesTest)
#include "test_mistake_boxes.moc"
