// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures drawn from a pupil's records over a period, their JSON for the
// records page and their chart, from records of quizzes written step by step
// as the keeper writes them.
#include "core/correct_rate.h"
#include "core/kinds.h"
#include "core/question_draw.h"
#include "records/record_chart.h"
#include "records/local_time.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/records_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QXmlStreamReader>

#include <limits>

using Records = std::vector<RecordEntry>;
Q_DECLARE_METATYPE(Records)

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kDayOne = 1798556400000; // 2026-12-30 00:00 in Japan
constexpr qint64 kAllTime = std::numeric_limits<qint64>::max();

// A quiz's records as the keeper writes them, a second a step.
class QuizScript {
public:
    QuizScript(const std::string &quiz, const std::string &kind, std::int64_t time, std::int32_t zone = 540)
        : quiz_(quiz), kind_(kind), time_(time), zone_(zone)
    {
        RecordEntry start = entry(RecordEntry::Type::Start);
        start.total = 10;
        records.push_back(start);
    }

    QuizScript &ask(const char *question, const char *answer, double value, const char *unit)
    {
        ++number_;
        question_ = {value, question, answer, unit};
        judged_ = false;
        records.push_back(questionEntry(RecordEntry::Type::Question));
        return *this;
    }
    QuizScript &answer(const char *typed, bool right)
    {
        RecordEntry answer = questionEntry(RecordEntry::Type::Answer);
        answer.typed = typed;
        answer.right = right;
        answer.firstTry = !judged_;
        answer.elapsed = 3000;
        if (right && !judged_)
            ++correct_;
        judged_ = true;
        records.push_back(answer);
        return *this;
    }
    QuizScript &reveal()
    {
        judged_ = true;
        records.push_back(questionEntry(RecordEntry::Type::Reveal));
        return *this;
    }
    QuizScript &end()
    {
        RecordEntry end = entry(RecordEntry::Type::End);
        end.correct = correct_;
        end.asked = number_;
        end.rate = correctRate(correct_, number_);
        records.push_back(end);
        return *this;
    }
    // The time of the next step.
    QuizScript &at(std::int64_t time)
    {
        time_ = time;
        return *this;
    }

    Records records;

private:
    RecordEntry entry(RecordEntry::Type type)
    {
        RecordEntry entry;
        entry.quiz = quiz_;
        entry.step = step_++;
        entry.type = type;
        entry.time = time_;
        time_ += kSecond;
        entry.zoneMinutes = zone_;
        entry.kind = kind_;
        return entry;
    }
    RecordEntry questionEntry(RecordEntry::Type type)
    {
        RecordEntry entry = this->entry(type);
        entry.number = number_;
        entry.questionText = question_.questionText;
        entry.answerText = question_.answerText;
        entry.answerValue = question_.answerValue;
        entry.answerUnit = question_.answerUnit;
        return entry;
    }

    std::string quiz_;
    std::string kind_;
    std::int64_t time_;
    std::int32_t zone_;
    std::int32_t step_ = 0;
    std::int32_t number_ = 0;
    std::int32_t correct_ = 0;
    bool judged_ = false;
    QuestionRecord question_;
};

Records joined(std::initializer_list<Records> parts)
{
    Records all;
    for (const Records &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A quiz of `questions` questions of 3 cm = □ mm, right at the first try
// where `right` has an r, starting at `time`.
Records rightAndWrong(const std::string &quiz, std::int64_t time, const char *right)
{
    QuizScript script(quiz, "mm-cm", time);
    for (const char *each = right; *each; ++each) {
        script.ask("     3cm", "    30", 30, "mm");
        if (*each == 'r')
            script.answer("30", true);
        else
            script.answer("300", false).answer("30", true);
    }
    return script.records;
}

QString seconds(std::int64_t time)
{
    return QString::number((time - kDayOne) / kSecond);
}

QStringList kindLines(const RecordFigures &figures)
{
    QStringList lines;
    for (const KindFigures &kind : figures.kinds)
        lines << QStringLiteral("%1 quizzes %2 questions %3 right %4 rate %5 last %6 trend %7")
                     .arg(questionKind(kind.kind).name)
                     .arg(kind.quizzes)
                     .arg(kind.questions)
                     .arg(kind.firstTryRight)
                     .arg(kind.firstTryRate)
                     .arg(seconds(kind.lastPlayed))
                     .arg(kind.trend ? trendName(*kind.trend) : "none");
    return lines;
}

QStringList dayLines(const RecordFigures &figures)
{
    QStringList lines;
    for (const DayFigures &day : figures.days) {
        QStringList kinds, scores;
        for (const int kind : day.kinds)
            kinds << questionKind(kind).name;
        for (const int score : day.scores)
            scores << QString::number(score);
        lines << QStringLiteral("%1 %2 questions %3 rate %4 scores %5")
                     .arg(QString::fromStdString(day.day), kinds.join(','))
                     .arg(day.questions)
                     .arg(day.firstTryRate)
                     .arg(scores.join(','));
    }
    return lines;
}

QStringList missedLines(const RecordFigures &figures)
{
    QStringList lines;
    for (const MissedQuestion &missed : figures.missed)
        lines << QStringLiteral("%1 [%2]=[%3]%4 wrong %5/%6 wrongWay %7 powerOfTen %8 slip %9 other %10")
                     .arg(questionKind(missed.kind).name, QString::fromStdString(missed.question),
                          QString::fromStdString(missed.answer), QString::fromStdString(missed.unit))
                     .arg(missed.wrong)
                     .arg(missed.asked)
                     .arg(missed.mistakes[0])
                     .arg(missed.mistakes[1])
                     .arg(missed.mistakes[2])
                     .arg(missed.mistakes[3]);
    return lines;
}

QStringList wrongLines(const RecordFigures &figures)
{
    QStringList lines;
    for (const WrongAnswer &wrong : figures.wrong) {
        QString mistake = QString::fromLatin1(mistakeKindName(wrong.mistake.kind));
        if (wrong.mistake.kind == MistakeKind::PowerOfTen)
            mistake += QStringLiteral(" %1").arg(wrong.mistake.power);
        lines << QStringLiteral("%1 %2 [%3]=[%4]%5 typed [%6] %7")
                     .arg(seconds(wrong.time), questionKind(wrong.kind).name, QString::fromStdString(wrong.question),
                          QString::fromStdString(wrong.answer), QString::fromStdString(wrong.unit),
                          QString::fromStdString(wrong.typed), mistake);
    }
    return lines;
}

// A day of two quizzes of two kinds, the second unfinished.
Records aMorning()
{
    QuizScript first("q-first", "mm-cm", kDayOne + 9 * kHour);
    first.ask("     3cm", "    30", 30, "mm").answer("30", true);
    first.ask("    50mm", "     5", 5, "cm").answer("500", false).answer("5", true);
    first.ask("     7cm", "    70", 70, "mm").reveal();
    first.ask("    12mm", "   1.2", 1.2, "cm").answer("0.12", false).answer("1.3", false).reveal();
    first.end();
    QuizScript second("q-second", "m-km", kDayOne + 10 * kHour);
    second.ask("  500m", " 0.5", 0.5, "km").answer("500000", false);
    return joined({first.records, second.records});
}

} // namespace

class RecordFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void figures_data();
    void figures();
    void trend_data();
    void trend();
    void mostMissed();
    void localDays_data();
    void localDays();
    void json();
    void chart_data();
    void chart();
};

void RecordFiguresTest::figures_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("missed");
    QTest::addColumn<QStringList>("wrong");

    const QStringList morningKinds{"mm-cm quizzes 1 questions 4 right 1 rate 25 last 32412 trend none",
                                   "m-km quizzes 1 questions 1 right 0 rate 0 last 36002 trend none"};
    const QStringList morningDays{"2026-12-30 mm-cm,m-km questions 5 rate 20 scores 25"};
    const QStringList morningMissed{"mm-cm [12mm]=[1.2]cm wrong 1/1 wrongWay 0 powerOfTen 1 slip 0 other 0",
                                    "mm-cm [50mm]=[5]cm wrong 1/1 wrongWay 1 powerOfTen 0 slip 0 other 0",
                                    "mm-cm [7cm]=[70]mm wrong 1/1 wrongWay 0 powerOfTen 0 slip 0 other 0",
                                    "m-km [500m]=[0.5]km wrong 1/1 wrongWay 1 powerOfTen 0 slip 0 other 0"};
    const QStringList morningWrong{"36002 m-km [500m]=[0.5]km typed [500000] wrongWay",
                                   "32410 mm-cm [12mm]=[1.2]cm typed [1.3] slip",
                                   "32409 mm-cm [12mm]=[1.2]cm typed [0.12] powerOfTen -1",
                                   "32404 mm-cm [50mm]=[5]cm typed [500] wrongWay"};
    const Records morning = aMorning();
    QTest::newRow("a morning") << morning << qint64(kDayOne) << qint64(kDayOne + kDay) << morningKinds << morningDays
                               << morningMissed << morningWrong;
    QTest::newRow("every step twice, as from merged files")
        << joined({morning, morning}) << qint64(kDayOne) << qint64(kDayOne + kDay) << morningKinds << morningDays
        << morningMissed << morningWrong;
    QTest::newRow("nothing in the period") << morning << qint64(kDayOne + kDay) << kAllTime << QStringList()
                                           << QStringList() << QStringList() << QStringList();
    // From the second quiz's start on, up to its question's answer.
    QTest::newRow("a period from a step up to another")
        << morning << qint64(kDayOne + 10 * kHour) << qint64(kDayOne + 10 * kHour + 2 * kSecond)
        << QStringList{"m-km quizzes 1 questions 0 right 0 rate 0 last 36001 trend none"} << QStringList() << QStringList()
        << QStringList();
    QTest::newRow("the period's end is left out")
        << morning << qint64(kDayOne) << qint64(kDayOne + 10 * kHour + 2 * kSecond)
        << QStringList{"mm-cm quizzes 1 questions 4 right 1 rate 25 last 32412 trend none",
                       "m-km quizzes 1 questions 0 right 0 rate 0 last 36001 trend none"}
        << QStringList{"2026-12-30 mm-cm questions 4 rate 25 scores 25"} << morningMissed.mid(0, 3)
        << morningWrong.mid(1);

    Records unknown = QuizScript("q-new", "km-au", kDayOne).ask("1km", "0", 0, "au").answer("1", false).end().records;
    QTest::newRow("a kind this program does not know")
        << joined({unknown, morning}) << qint64(kDayOne) << qint64(kDayOne + kDay) << morningKinds << morningDays
        << morningMissed << morningWrong;

    // The same moment, 2026-12-30 15:30 UTC: after midnight in Japan, in
    // the morning in New York.
    const std::int64_t moment = kDayOne + kDay + 30 * 60 * kSecond;
    const Records japan = QuizScript("q-tokyo", "g-kg", moment).ask("2kg", "2000", 2000, "g").answer("2000", true).end().records;
    const Records newYork = QuizScript("q-new-york", "cm-m", moment, -300).ask("10cm", "0.1", 0.1, "m").answer("1", false).end().records;
    QTest::newRow("a day is the device's own")
        << joined({japan, newYork}) << qint64(kDayOne) << kAllTime
        << QStringList{"cm-m quizzes 1 questions 1 right 0 rate 0 last 88203 trend none",
                       "g-kg quizzes 1 questions 1 right 1 rate 100 last 88203 trend none"}
        << QStringList{"2026-12-31 g-kg questions 1 rate 100 scores 100", "2026-12-30 cm-m questions 1 rate 0 scores 0"}
        << QStringList{"cm-m [10cm]=[0.1]m wrong 1/1 wrongWay 0 powerOfTen 1 slip 0 other 0"}
        << QStringList{"88202 cm-m [10cm]=[0.1]m typed [1] powerOfTen 1"};

    // The same question over three quizzes on two days: grouped by its
    // text without the leading blanks, whatever the padding.
    const Records again = joined({rightAndWrong("q-1", kDayOne, "wr"), rightAndWrong("q-2", kDayOne + kHour, "r"),
                                  rightAndWrong("q-3", kDayOne + kDay, "ww")});
    QTest::newRow("one question asked often")
        << again << qint64(kDayOne) << kAllTime
        << QStringList{"mm-cm quizzes 3 questions 5 right 2 rate 40 last 86406 trend none"}
        << QStringList{"2026-12-31 mm-cm questions 2 rate 0 scores ", "2026-12-30 mm-cm questions 3 rate 66 scores "}
        << QStringList{"mm-cm [3cm]=[30]mm wrong 3/5 wrongWay 0 powerOfTen 3 slip 0 other 0"}
        << QStringList{"86405 mm-cm [3cm]=[30]mm typed [300] powerOfTen 1",
                       "86402 mm-cm [3cm]=[30]mm typed [300] powerOfTen 1",
                       "2 mm-cm [3cm]=[30]mm typed [300] powerOfTen 1"};

    const Records started = QuizScript("q-left", "percent", kDayOne).records;
    QTest::newRow("a quiz only started") << started << qint64(kDayOne) << kAllTime
                                         << QStringList{"percent quizzes 1 questions 0 right 0 rate 0 last 0 trend none"}
                                         << QStringList() << QStringList() << QStringList();
}

void RecordFiguresTest::figures()
{
    QFETCH(Records, records);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, days);
    QFETCH(QStringList, missed);
    QFETCH(QStringList, wrong);
    const RecordFigures figures = recordFigures(records, from, to);
    QCOMPARE(kindLines(figures), kinds);
    QCOMPARE(dayLines(figures), days);
    QCOMPARE(missedLines(figures), missed);
    QCOMPARE(wrongLines(figures), wrong);
}

void RecordFiguresTest::trend_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("trend");
    QTest::newRow("19 questions: none") << "rrrrrwwwww" << "rrrrrrrrr" << "none";
    QTest::newRow("from 5 to 7 of 10: up") << "rrrrrwwwww" << "rrrrrrrwww" << "up";
    QTest::newRow("from 5 to 6 of 10: steady") << "rrrrrwwwww" << "wwwwrrrrrr" << "steady";
    QTest::newRow("the same: steady") << "rrrrrrrrrr" << "rrrrrrrrrr" << "steady";
    QTest::newRow("from 5 to 3 of 10: down") << "rrrrrwwwww" << "rrrwwwwwww" << "down";
    QTest::newRow("from 5 to 4 of 10: steady") << "rrrrrwwwww" << "rrrrwwwwww" << "steady";
    QTest::newRow("only the latest 20 count") << "wwwwwwwwwwrrrrrrrrrr" << "rrrrrrrrrr" << "steady";
    QTest::newRow("from 0 to 10 of 10: up") << "wwwwwwwwww" << "rrrrrrrrrr" << "up";
}

// The questions in the order they were answered, over quizzes of their own.
void RecordFiguresTest::trend()
{
    QFETCH(QString, before);
    QFETCH(QString, latest);
    QFETCH(QString, trend);
    // The latest quiz first in the records: their order is the time's.
    const Records records = joined({rightAndWrong("q-latest", kDayOne + kDay, qPrintable(latest)),
                                    rightAndWrong("q-before", kDayOne, qPrintable(before))});
    const RecordFigures figures = recordFigures(records, 0, kAllTime);
    QCOMPARE(figures.kinds.size(), std::size_t(1));
    QCOMPARE(QString::fromLatin1(figures.kinds[0].trend ? trendName(*figures.kinds[0].trend) : "none"), trend);
}

// Twelve questions wrong as often as their number: the ten most often
// wrong, of as many wrong the fewer asked first.
void RecordFiguresTest::mostMissed()
{
    QuizScript script("q-many", "cm-m", kDayOne);
    for (int question = 1; question <= 12; ++question) {
        const std::string text = std::to_string(question) + "00cm";
        const std::string answer = std::to_string(question);
        for (int time = 0; time < question; ++time)
            script.ask(text.c_str(), answer.c_str(), question, "m").answer("0", false).answer(answer.c_str(), true);
    }
    script.ask("1200cm", "12", 12, "m").answer("12", true);
    script.ask("1100cm", "11", 11, "m").reveal();
    const RecordFigures figures = recordFigures(script.records, 0, kAllTime);
    QStringList missed;
    for (const MissedQuestion &question : figures.missed)
        missed << QStringLiteral("%1 %2/%3").arg(QString::fromStdString(question.question)).arg(question.wrong).arg(question.asked);
    QCOMPARE(missed, (QStringList{"1100cm 12/12", "1200cm 12/13", "1000cm 10/10", "900cm 9/9", "800cm 8/8", "700cm 7/7",
                                  "600cm 6/6", "500cm 5/5", "400cm 4/4", "300cm 3/3"}));
    // The wrong answer of each, the revealed one without.
    QCOMPARE(figures.missed[0].mistakes[std::size_t(MistakeKind::Other)], 11);
}

void RecordFiguresTest::localDays_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("day");
    QTest::newRow("1970") << qint64(0) << 0 << "1970-01-01";
    QTest::newRow("a millisecond before") << qint64(-1) << 0 << "1969-12-31";
    QTest::newRow("midnight in Japan") << qint64(kDayOne) << 540 << "2026-12-30";
    QTest::newRow("a millisecond before midnight in Japan") << qint64(kDayOne - 1) << 540 << "2026-12-29";
    QTest::newRow("the same in UTC") << qint64(kDayOne) << 0 << "2026-12-29";
    QTest::newRow("a leap day") << qint64(1709164800000) << 0 << "2024-02-29";
    QTest::newRow("before 1970, west of UTC") << qint64(-86400000) << -720 << "1969-12-30";
    QTest::newRow("the last time a record holds")
        << std::numeric_limits<qint64>::max() << std::numeric_limits<int>::max() << "292283077-09-09";
    QTest::newRow("the first time a record holds")
        << std::numeric_limits<qint64>::min() << std::numeric_limits<int>::min() << "-292279138-04-23";
}

void RecordFiguresTest::localDays()
{
    QFETCH(qint64, time);
    QFETCH(int, zone);
    QFETCH(QString, day);
    QCOMPARE(QString::fromStdString(localDate(time, zone)), day);
}

// The page's JSON: every field of the figures, named and typed as the page
// reads them.
void RecordFiguresTest::json()
{
    const QByteArray text = QByteArray::fromStdString(recordFiguresJson(recordFigures(aMorning(), 0, kAllTime)));
    QJsonParseError error;
    const QJsonObject figures = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(figures.keys(), (QStringList{"days", "kinds", "missed", "wrong"}));

    const QJsonObject kind = figures["kinds"].toArray()[0].toObject();
    QCOMPARE(kind.keys(), (QStringList{"firstTryRate", "firstTryRight", "kind", "label", "lastPlayed", "questions",
                                       "quizzes", "trend"}));
    QCOMPARE(kind["kind"].toString(), QStringLiteral("mm-cm"));
    QCOMPARE(kind["label"].toString(), QString::fromUtf8("ｍｍ←→ｃｍ"));
    QCOMPARE(kind["lastPlayed"].toInteger(), kDayOne + 32412 * kSecond);
    QCOMPARE(kind["firstTryRate"].toInt(), 25);
    QVERIFY(kind["trend"].isNull());

    const QJsonObject day = figures["days"].toArray()[0].toObject();
    QCOMPARE(day.keys(), (QStringList{"day", "firstTryRate", "kinds", "questions", "scores"}));
    QCOMPARE(day["kinds"].toArray(), (QJsonArray{"mm-cm", "m-km"}));
    QCOMPARE(day["scores"].toArray(), (QJsonArray{25}));

    const QJsonObject missed = figures["missed"].toArray()[0].toObject();
    QCOMPARE(missed.keys(), (QStringList{"answer", "asked", "kind", "label", "mistakes", "question", "unit", "wrong"}));
    QCOMPARE(missed["question"].toString(), QStringLiteral("12mm"));
    QCOMPARE(missed["mistakes"].toObject(), (QJsonObject{{"powerOfTen", 1}, {"wrongWay", 0}, {"slip", 0}, {"other", 0}}));

    const QJsonArray wrong = figures["wrong"].toArray();
    QCOMPARE(wrong[0].toObject().keys(), (QStringList{"answer", "kind", "mistake", "question", "time", "typed", "unit"}));
    QCOMPARE(wrong[0].toObject()["mistake"].toString(), QStringLiteral("wrongWay"));
    QCOMPARE(wrong[2].toObject()["mistake"].toString(), QStringLiteral("powerOfTen"));
    QCOMPARE(wrong[2].toObject()["power"].toInt(), -1);
    QVERIFY(!wrong[1].toObject().contains("power"));

    // A typed text that is no UTF-8 (the page sends none) still gives JSON.
    Records broken = aMorning();
    broken.back().typed = "\xff\xfe";
    const QByteArray replaced = QByteArray::fromStdString(recordFiguresJson(recordFigures(broken, 0, kAllTime)));
    const QJsonObject read = QJsonDocument::fromJson(replaced, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(read["wrong"].toArray()[0].toObject()["typed"].toString(), QString::fromUtf8("\uFFFD\uFFFD"));
}

void RecordFiguresTest::chart_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<int>("days");
    QTest::addColumn<QList<int>>("scores");   // the mean score of each day, oldest first; -1: none
    QTest::addColumn<QList<int>>("firstTry"); // the first-try rate of each day
    QTest::addColumn<QString>("words");

    const Records twoDays = joined({rightAndWrong("q-1", kDayOne, "rrrw"), rightAndWrong("q-2", kDayOne + kHour, "rr"),
                                    rightAndWrong("q-3", kDayOne + kDay, "rw")});
    Records ended = twoDays;
    for (const char *quiz : {"q-1", "q-2"}) {
        RecordEntry end;
        end.quiz = quiz;
        end.step = 100;
        end.type = RecordEntry::Type::End;
        end.time = kDayOne + 2 * kHour;
        end.zoneMinutes = 540;
        end.kind = "mm-cm";
        end.rate = quiz == std::string("q-1") ? 75 : 100;
        ended.push_back(end);
    }
    const QString name = QString::fromUtf8(records_texts::kChartName) + QString::fromUtf8("。");
    QTest::newRow("two days, the first with two scores")
        << ended << 2 << QList<int>{87, -1} << QList<int>{83, 50}
        << name + QString::fromUtf8("さいごの 日は 12月31日、1かいめで せいかい 50。");
    Records many;
    for (int day = 0; day < 30; ++day) {
        Records quiz = QuizScript("q-" + std::to_string(day), "g-kg", kDayOne + day * kDay)
                           .ask("2kg", "2000", 2000, "g")
                           .answer(day % 2 ? "2000" : "200", day % 2 == 1)
                           .end()
                           .records;
        many.insert(many.end(), quiz.begin(), quiz.end());
    }
    QList<int> alternating;
    for (int day = 0; day < 30; ++day)
        alternating << (day % 2 ? 100 : 0);
    QTest::newRow("thirty days")
        << many << 30 << alternating << alternating
        << name + QString::fromUtf8("さいごの 日は 1月28日、てん 100、1かいめで せいかい 100。");
    QTest::newRow("nothing yet") << Records() << 0 << QList<int>() << QList<int>()
                                 << name + QString::fromUtf8(records_texts::kChartNothingYet);
}

// The chart read back as XML: its name, the 0 and 100 lines of its axis,
// each day's points of both series by their shape, and its day labels.
void RecordFiguresTest::chart()
{
    QFETCH(Records, records);
    QFETCH(int, days);
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, firstTry);
    QFETCH(QString, words);
    const QString svg = QString::fromStdString(recordChart(recordFigures(records, 0, kAllTime)));
    QXmlStreamReader xml(svg);
    QString title;
    QStringList axisLabels, dayLabels;
    QMap<QString, double> axisAt; // label -> y
    QList<double> circleY, squareY;
    QList<double> circleX, squareX;
    int polylines = 0, dashed = 0;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString element = xml.name().toString();
        if (root) {
            QCOMPARE(element, QStringLiteral("svg"));
            QCOMPARE(attributes.value("viewBox").toString(), QStringLiteral("0 0 640 360"));
            QVERIFY(!attributes.hasAttribute("width") && !attributes.hasAttribute("height"));
            QCOMPARE(attributes.value("role").toString(), QStringLiteral("img"));
            QCOMPARE(attributes.value("aria-label").toString(), words);
            root = false;
        } else if (element == "title") {
            title = xml.readElementText();
        } else if (element == "text") {
            const double y = attributes.value("y").toDouble();
            const QString text = xml.readElementText();
            if (y > 310)
                dayLabels << text;
            else if (y > 40)
                axisAt[text] = y - 5;
        } else if (element == "circle") {
            circleX << attributes.value("cx").toDouble();
            circleY << attributes.value("cy").toDouble();
        } else if (element == "rect") {
            squareX << attributes.value("x").toDouble() + attributes.value("width").toDouble() / 2;
            squareY << attributes.value("y").toDouble() + attributes.value("height").toDouble() / 2;
        } else if (element == "polyline") {
            ++polylines;
            dashed += attributes.hasAttribute("stroke-dasharray") ? 1 : 0;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(title, words);
    QVERIFY(axisAt.contains("0") && axisAt.contains("100"));
    const auto valueAt = [&](double y) { return qRound((axisAt["0"] - y) / (axisAt["0"] - axisAt["100"]) * 100); };

    // The legend's markers come first, one of each.
    QCOMPARE(circleY.size(), 1 + int(std::count_if(scores.begin(), scores.end(), [](int score) { return score >= 0; })));
    QCOMPARE(squareY.size(), 1 + days);
    QList<int> drawnScores, drawnFirstTry;
    for (qsizetype i = 1; i < circleY.size(); ++i)
        drawnScores << valueAt(circleY[i]);
    for (qsizetype i = 1; i < squareY.size(); ++i)
        drawnFirstTry << valueAt(squareY[i]);
    QList<int> expectedScores;
    for (const int score : scores) {
        if (score >= 0)
            expectedScores << score;
    }
    QCOMPARE(drawnScores, expectedScores);
    QCOMPARE(drawnFirstTry, firstTry);
    // Left to right, the score of a day above its own first-try point.
    for (qsizetype i = 2; i < squareX.size(); ++i)
        QVERIFY(squareX[i - 1] < squareX[i]);
    for (qsizetype i = 1; i < circleX.size(); ++i)
        QVERIFY(squareX.contains(circleX[i]));
    QCOMPARE(polylines, days == 0 ? 0 : 2);
    QCOMPARE(dashed, days == 0 ? 0 : 1);
    QVERIFY(dayLabels.size() <= 8);
    QCOMPARE(dayLabels.isEmpty(), days == 0);
}

QTEST_GUILESS_MAIN(RecordFiguresTest)
#include "test_record_figures.moc"
