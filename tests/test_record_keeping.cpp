// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records a quiz leaves, made by the quiz session itself telling the
// keeper each step, with fixed quiz ids and a scripted clock; and the records'
// JSON written and read back, good and bad.
#include "core/drill_state.h"
#include "core/quiz_session.h"
#include "records/record_json.h"
#include "records/record_keeper.h"
#include "records/record_types.h"
#include "scripted_random.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <map>

namespace {

class SmallFace final : public QuizFace {
public:
    void showText(QuizField, const std::string &) override {}
    void setMessageColour(MessageColour) override {}
    void focusTypedAnswer() override {}
    Outcome showPicture(Picture shown) override
    {
        if (missingPicture && *missingPicture == shown)
            return Outcome::failure("no picture");
        return {};
    }
    Outcome playSound(Sound) override { return {}; }
    std::optional<std::string> askCount(const std::string &, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }

    std::optional<Picture> missingPicture;
};

constexpr std::int64_t kStartOfDay = 1767081600000; // 2025-12-30 17:00 in Japan

// An entry in a few words: its quiz's letter, its step, its type and what
// it says. A letter stands for the id the keeper was given ("quiz-a", ...).
QString summary(const RecordEntry &entry)
{
    QString words = QString::fromStdString(entry.quiz.substr(5)) + QString::number(entry.step) + ' ';
    switch (entry.type) {
    case RecordEntry::Type::Start:
        return words + QStringLiteral("start %1%2").arg(entry.total).arg(entry.wholeOnly ? " whole" : "");
    case RecordEntry::Type::Question:
        return words + QStringLiteral("question %1").arg(entry.number);
    case RecordEntry::Type::Answer:
        return words + QStringLiteral("answer %1 %2 %3")
                           .arg(entry.number)
                           .arg(entry.right ? "right" : "wrong")
                           .arg(entry.firstTry ? "first" : "again");
    case RecordEntry::Type::Reveal:
        return words + QStringLiteral("reveal %1").arg(entry.number);
    case RecordEntry::Type::End:
        return words + QStringLiteral("end %1/%2 %3").arg(entry.correct).arg(entry.asked).arg(entry.rate);
    }
    return words;
}

RecordEntry withType(RecordEntry::Type type)
{
    RecordEntry entry;
    entry.quiz = "6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab";
    entry.step = 3;
    entry.type = type;
    entry.time = kStartOfDay;
    entry.zoneMinutes = 540;
    entry.kind = "cm-mm";
    if (type == RecordEntry::Type::Start) {
        entry.total = 25;
        entry.wholeOnly = true;
    }
    if (type == RecordEntry::Type::Question || type == RecordEntry::Type::Answer || type == RecordEntry::Type::Reveal) {
        entry.number = 2;
        entry.questionText = "  3cm";
        entry.answerText = "    30";
        entry.answerValue = 30;
        entry.answerUnit = "mm";
    }
    if (type == RecordEntry::Type::Answer) {
        entry.typed = "300";
        entry.firstTry = true;
        entry.elapsed = 4210;
    }
    if (type == RecordEntry::Type::End) {
        entry.correct = 7;
        entry.asked = 10;
        entry.rate = 70;
    }
    return entry;
}

} // namespace

class RecordKeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void stepsOfAQuiz_data();
    void stepsOfAQuiz();
    void anAnswerIsKeptWhole();
    void roundTrip_data();
    void roundTrip();
    void badRecords_data();
    void badRecords();

private:
    void act(char action);

    DrillState state_;
    SmallFace face_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<QuizSession> session_;
    std::unique_ptr<RecordKeeper> keeper_;
    std::vector<RecordEntry> kept_;
    int clockReadings_ = 0;
    char nextQuiz_ = 'a';
};

void RecordKeepingTest::init()
{
    state_ = DrillState();
    face_ = SmallFace();
    kept_.clear();
    clockReadings_ = 0;
    nextQuiz_ = 'a';
    random_.reset();
    random_ = std::make_unique<ScriptedRandom>();
    session_ = std::make_unique<QuizSession>(state_, face_);
    keeper_ = std::make_unique<RecordKeeper>(
        [this](const RecordEntry &entry) { kept_.push_back(entry); },
        [this] { return std::string("quiz-") + nextQuiz_++; },
        [this] {
            ++clockReadings_;
            return RecordTime{kStartOfDay + 1000 * clockReadings_, 540, 50000 + 250 * clockReadings_};
        });
    session_->setRecorder(keeper_.get());
    QVERIFY(session_->create().ok());
}

// What a child does, one letter each: r a right answer, w a wrong one, s the
// show-answer button, m a right answer while the right picture cannot be
// read, p a print run of three questions, n a start of another kind.
void RecordKeepingTest::act(char action)
{
    const std::string right = state_.AnswerText;
    switch (action) {
    case 'r':
        session_->keyUp();
        QVERIFY(session_->keyDown(true, right).ok());
        return;
    case 'w':
        session_->keyUp();
        QVERIFY(session_->keyDown(true, right + "9").ok());
        return;
    case 's':
        QVERIFY(session_->reveal().ok());
        return;
    case 'm':
        face_.missingPicture = Picture::Right;
        session_->keyUp();
        QVERIFY(!session_->keyDown(true, right).ok());
        face_.missingPicture.reset();
        return;
    case 'p':
        session_->beginPrinting();
        for (int question = 0; question < 3; ++question)
            session_->MakeQuestion();
        QVERIFY(session_->endPrinting(state_.QuestionKind).ok());
        return;
    case 'n':
        QVERIFY(session_->start(3).ok());
        return;
    }
    QFAIL("unknown action");
}

void RecordKeepingTest::stepsOfAQuiz_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("right at once") << 3 << "r"
                                   << QStringList{"a0 start 3", "a1 question 1", "a2 answer 1 right first", "a3 question 2"};
    QTest::newRow("wrong, then right") << 3 << "wr"
                                       << QStringList{"a0 start 3", "a1 question 1", "a2 answer 1 wrong first",
                                                      "a3 answer 1 right again", "a4 question 2"};
    QTest::newRow("revealed, then the next question")
        << 3 << "ss" << QStringList{"a0 start 3", "a1 question 1", "a2 reveal 1", "a3 question 2"};
    QTest::newRow("revealed, then answered")
        << 3 << "sr"
        << QStringList{"a0 start 3", "a1 question 1", "a2 reveal 1", "a3 answer 1 right again", "a4 question 2"};
    QTest::newRow("the last answer ends the quiz")
        << 2 << "rwr"
        << QStringList{"a0 start 2", "a1 question 1", "a2 answer 1 right first", "a3 question 2",
                       "a4 answer 2 wrong first", "a5 answer 2 right again", "a6 end 1/2 50"};
    QTest::newRow("a reveal of the last question ends the quiz")
        << 2 << "rs"
        << QStringList{"a0 start 2", "a1 question 1", "a2 answer 1 right first", "a3 question 2", "a4 reveal 2",
                       "a5 end 1/2 50"};
    // The drill asks on after the end until a new start: the question on
    // show is the first of the next round, which is kept as a new quiz.
    QTest::newRow("answered on after the end")
        << 2 << "rrrr"
        << QStringList{"a0 start 2", "a1 question 1", "a2 answer 1 right first", "a3 question 2",
                       "a4 answer 2 right first", "a5 end 2/2 100", "b0 start 2", "b1 question 1",
                       "b2 answer 1 right first", "b3 question 2", "b4 answer 2 right first", "b5 end 2/2 100"};
    QTest::newRow("a quiz of one question, answered on")
        << 1 << "rwr"
        << QStringList{"a0 start 1", "a1 question 1", "a2 answer 1 right first", "a3 end 1/1 100", "b0 start 1",
                       "b1 question 1", "b2 answer 1 wrong first", "b3 answer 1 right again", "b4 end 0/1 0"};
    QTest::newRow("revealed on after the end")
        << 2 << "rrss"
        << QStringList{"a0 start 2", "a1 question 1", "a2 answer 1 right first", "a3 question 2",
                       "a4 answer 2 right first", "a5 end 2/2 100", "b0 start 2", "b1 question 1", "b2 reveal 1",
                       "b3 question 2"};
    QTest::newRow("a print run keeps nothing; the quiz after it is new")
        << 3 << "wp"
        << QStringList{"a0 start 3", "a1 question 1", "a2 answer 1 wrong first", "b0 start 3", "b1 question 1"};
    QTest::newRow("an answer whose picture fails keeps no verdict")
        << 3 << "mr" << QStringList{"a0 start 3", "a1 question 1", "a2 answer 1 right first", "a3 question 2"};
    QTest::newRow("another kind is another quiz")
        << 3 << "rn"
        << QStringList{"a0 start 3", "a1 question 1", "a2 answer 1 right first", "a3 question 2", "b0 start 3",
                       "b1 question 1"};
}

void RecordKeepingTest::stepsOfAQuiz()
{
    QFETCH(int, total);
    QFETCH(QString, actions);
    QFETCH(QStringList, entries);
    state_.CustomTotal = true;
    state_.QuestionTotal = total;
    QVERIFY(session_->start(0).ok());
    for (const QChar action : actions) {
        act(action.toLatin1());
        if (QTest::currentTestFailed())
            return;
    }
    QStringList kept;
    for (const RecordEntry &entry : kept_)
        kept << summary(entry);
    QCOMPARE(kept, entries);
}

// Every field of a wrong answer: when, where, which question, how long.
void RecordKeepingTest::anAnswerIsKeptWhole()
{
    random_->push(29); // 30 mm
    random_->push(0);  // asked in mm
    QVERIFY(session_->start(0).ok());
    act('w');
    QCOMPARE(kept_.size(), std::size_t(3));
    RecordEntry expected;
    expected.quiz = "quiz-a";
    expected.step = 2;
    expected.type = RecordEntry::Type::Answer;
    expected.time = kStartOfDay + 3000;
    expected.zoneMinutes = 540;
    expected.kind = "mm-cm";
    expected.number = 1;
    expected.questionText = "    30mm";
    expected.answerText = "   3";
    expected.answerValue = 3;
    expected.answerUnit = "cm";
    expected.typed = "   39";
    expected.right = false;
    expected.firstTry = true;
    expected.elapsed = 250;
    QCOMPARE(QString::fromStdString(recordJson(kept_[2])), QString::fromStdString(recordJson(expected)));
    QCOMPARE(kept_[0].total, 100);
    QCOMPARE(kept_[0].time, kStartOfDay + 1000);
}

void RecordKeepingTest::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");   // into every text field
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("zone");
    for (const RecordEntry::Type type : {RecordEntry::Type::Start, RecordEntry::Type::Question, RecordEntry::Type::Answer,
                                         RecordEntry::Type::Reveal, RecordEntry::Type::End}) {
        const auto row = [&](const char *what) {
            return &QTest::newRow(qPrintable(QString::fromLatin1(what) + ", " + recordTypeName(type)));
        };
        *row("plain") << int(type) << "  3cm" << 30.0 << qint64(kStartOfDay) << 540;
        *row("quotes and backslashes") << int(type) << "\"a\\b\"\\\\\"" << 0.1 << qint64(0) << -300;
        *row("control characters")
            << int(type) << QString::fromLatin1("\x01\t\n\r\x1f\x7f", 6) << 1e-7 << qint64(-1) << 0;
        *row("Japanese") << int(type) << QString::fromUtf8("平方ｃｍ←→立方ｍ　ﾘｯﾄﾙ％")
                                          << 0.000001 << std::numeric_limits<qint64>::max() << 2147483647;
        *row("digits of a double") << int(type) << "0.30000000000000004" << (0.1 + 0.2)
                                                    << std::numeric_limits<qint64>::min() << -2147483647 - 1;
        *row("large") << int(type) << "" << 1e21 << qint64(1) << 1;
    }
}

void RecordKeepingTest::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(qint64, time);
    QFETCH(int, zone);
    RecordEntry entry = withType(RecordEntry::Type(type));
    entry.time = time;
    entry.zoneMinutes = zone;
    entry.kind = text.toStdString();
    if (type != int(RecordEntry::Type::Start) && type != int(RecordEntry::Type::End)) {
        entry.questionText = entry.answerText = entry.answerUnit = text.toStdString();
        entry.answerValue = value;
    }
    if (type == int(RecordEntry::Type::Answer)) {
        entry.typed = text.toStdString();
        entry.elapsed = time;
    }
    const std::string json = recordJson(entry);
    const RecordReading reading = readRecords("[" + json + "," + json + "]");
    QCOMPARE(reading.broken, 0);
    QCOMPARE(reading.newer, 0);
    QCOMPARE(reading.entries.size(), std::size_t(2));
    QVERIFY2(reading.entries[0] == entry, json.c_str());
    QVERIFY(reading.entries[1] == entry);
    // The same bits of the value, not merely an equal one.
    QCOMPARE(QByteArray::number(reading.entries[0].answerValue, 'g', 17), QByteArray::number(entry.answerValue, 'g', 17));
}

void RecordKeepingTest::badRecords_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("newer");
    QTest::addColumn<int>("broken");

    const QByteArray answer = QByteArray::fromStdString(recordJson(withType(RecordEntry::Type::Answer)));
    const QByteArray end = QByteArray::fromStdString(recordJson(withType(RecordEntry::Type::End)));
    RecordEntry infinite = withType(RecordEntry::Type::Answer);
    infinite.answerValue = std::numeric_limits<double>::infinity();
    const QByteArray infiniteAnswer = QByteArray::fromStdString(recordJson(infinite));
    QByteArray endWithoutRate = end;
    endWithoutRate.replace(",\"rate\":70", "");
    // The answer with one field's text put in place of another's.
    const auto answerWith = [&](const char *from, const char *to) {
        QByteArray changed = answer;
        const qsizetype at = changed.indexOf(from);
        if (at < 0)
            qFatal("no %s in the answer", from);
        return "[" + changed.replace(at, qsizetype(qstrlen(from)), to) + "]";
    };

    QTest::newRow("empty array") << QByteArray("[]") << 0 << 0 << 0;
    QTest::newRow("two good records") << "[" + answer + "," + end + "]" << 2 << 0 << 0;
    QTest::newRow("no JSON") << QByteArray("not JSON") << 0 << 0 << 1;
    QTest::newRow("nothing") << QByteArray() << 0 << 0 << 1;
    QTest::newRow("cut short") << "[" + answer.left(40) << 0 << 0 << 1;
    QTest::newRow("an object, no array") << answer << 0 << 0 << 1;
    QTest::newRow("null") << QByteArray("null") << 0 << 0 << 1;
    QTest::newRow("no objects in the array") << QByteArray("[1, \"a\", null, [], true]") << 0 << 0 << 5;
    QTest::newRow("an empty object") << QByteArray("[{}]") << 0 << 0 << 1;
    QTest::newRow("no quiz") << answerWith("\"quiz\":", "\"quix\":") << 0 << 0 << 1;
    QTest::newRow("an empty quiz") << answerWith("\"6f1c2d3e-4a5b-4c6d-8e7f-0123456789ab\"", "\"\"") << 0 << 0 << 1;
    QTest::newRow("no typed text") << answerWith("\"typed\":", "\"typing\":") << 0 << 0 << 1;
    QTest::newRow("a number for a text") << answerWith("\"cm-mm\"", "12") << 0 << 0 << 1;
    QTest::newRow("a text for a number") << answerWith("\"value\":30", "\"value\":\"30\"") << 0 << 0 << 1;
    QTest::newRow("a text for a flag") << answerWith("\"right\":false", "\"right\":\"false\"") << 0 << 0 << 1;
    QTest::newRow("a number for a flag") << answerWith("\"right\":false", "\"right\":0") << 0 << 0 << 1;
    QTest::newRow("a fraction for a whole number") << answerWith("\"step\":3", "\"step\":3.5") << 0 << 0 << 1;
    QTest::newRow("null for a whole number") << answerWith("\"ms\":4210", "\"ms\":null") << 0 << 0 << 1;
    QTest::newRow("an unknown type") << answerWith("\"answer\",", "\"guess\",") << 0 << 0 << 1;
    QTest::newRow("a negative step") << answerWith("\"step\":3", "\"step\":-1") << 0 << 0 << 1;
    QTest::newRow("a step beyond 32 bits") << answerWith("\"step\":3", "\"step\":2147483648") << 0 << 0 << 1;
    QTest::newRow("a zone beyond 32 bits") << answerWith("\"zone\":540", "\"zone\":-2147483649") << 0 << 0 << 1;
    QTest::newRow("a time beyond 64 bits") << answerWith("\"time\":1767081600000", "\"time\":9223372036854775808")
                                           << 0 << 0 << 1;
    QTest::newRow("a time beyond any integer")
        << answerWith("\"time\":1767081600000", "\"time\":123456789012345678901234567890") << 0 << 0 << 1;
    QTest::newRow("a value beyond a double") << answerWith("\"value\":30", "\"value\":1e400") << 0 << 0 << 1;
    QTest::newRow("a value below a double") << answerWith("\"value\":30", "\"value\":-1e400") << 0 << 0 << 1;
    QTest::newRow("a tiny value") << answerWith("\"value\":30", "\"value\":1e-400") << 1 << 0 << 0;
    QTest::newRow("version 2 is newer") << answerWith("\"v\":1", "\"v\":2") << 0 << 1 << 0;
    QTest::newRow("a newer version, however it looks") << QByteArray("[{\"v\":99}]") << 0 << 1 << 0;
    QTest::newRow("version 0") << answerWith("\"v\":1", "\"v\":0") << 0 << 0 << 1;
    QTest::newRow("a negative version") << answerWith("\"v\":1", "\"v\":-1") << 0 << 0 << 1;
    QTest::newRow("a version beyond 32 bits") << answerWith("\"v\":1", "\"v\":4294967297") << 0 << 0 << 1;
    QTest::newRow("a version as text") << answerWith("\"v\":1", "\"v\":\"1\"") << 0 << 0 << 1;
    QTest::newRow("one broken among good ones")
        << "[" + answer + ",{\"v\":1}," + end + "]" << 2 << 0 << 1;
    // JSON has no infinity: such a record, written, must not spoil the others.
    QTest::newRow("an infinite value among good ones")
        << "[" + answer + "," + infiniteAnswer + "," + end + "]" << 2 << 0 << 1;
    QTest::newRow("an end without its score") << "[" + endWithoutRate + "]" << 0 << 0 << 1;
    QTest::newRow("nested deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << 0 << 0 << 1;
    QTest::newRow("a text that is no UTF-8") << answerWith("\"300\"", "\"3\xff\"") << 0 << 0 << 1;
}

// Whatever the page hands back, reading it ends, with each record either
// read, counted as newer, or counted as broken.
void RecordKeepingTest::badRecords()
{
    QFETCH(QByteArray, json);
    QFETCH(int, entries);
    QFETCH(int, newer);
    QFETCH(int, broken);
    const RecordReading reading = readRecords(std::string_view(json.constData(), std::size_t(json.size())));
    QCOMPARE(int(reading.entries.size()), entries);
    QCOMPARE(reading.newer, newer);
    QCOMPARE(reading.broken, broken);
}

QTEST_GUILESS_MAIN(RecordKeepingTest)
#include "test_record_keeping.moc"
