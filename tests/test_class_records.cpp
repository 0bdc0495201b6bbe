// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's records: hand-ins made by the records' own statements from
// fixed records, read back into the very entries; merged however often and
// however overlapping; the pupils' keys and order; every refusal; the
// timestamps read back; and the class's table for a spreadsheet.
#include "class_records/class_csv.h"
#include "class_records/class_figures.h"
#include "class_records/class_figures_json.h"
#include "class_records/class_roll.h"
#include "class_records/hand_in_reading.h"
#include "records/json.h"
#include "records/local_time.h"
#include "records/name_based_uuid.h"
#include "records/period_entries.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/record_json.h"
#include "records/records_csv.h"
#include "records/xapi_statements.h"

#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

using Type = RecordEntry::Type;
using Status = HandIn::Status;

// The fourth field is empty for the two named pupils, as their account is made of 組・番 and name:
// who() gives "3年2組 15番 山田 花子" here. Both share one home page, so a test that needs another site
// changes a copy.
const Pupil kHanako{"山田 花子", "3年2組 15番", "https://soratoko.example.jp", ""};
const Pupil kTaro{"田中 太郎", "3年2組 8番", "https://soratoko.example.jp", ""};
// With name and 組・番 both empty, the fourth field is what who() and the account name fall back to.
const Pupil kNoName{"", "", "https://soratoko.example.jp", "c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4"};

// The fixed records of the hand-in tests, as what is handed in takes them.
std::vector<RecordEntry> fixedEntries()
{
    QFile file(SORATOKO_HAND_IN_RECORDS);
    // A missing file ends the whole run here. QVERIFY could not be used, since it returns without
    // a value and this function has to return one; going on with no entries would leave the
    // expected values empty as well.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s", SORATOKO_HAND_IN_RECORDS);
    // The widest period there is, so that the dates in the records never decide which entries the
    // tests see.
    return periodEntries(readRecords(file.readAll().toStdString()).entries, INT64_MIN, INT64_MAX);
}

// Those a hand-in carries: answers and ends.
std::vector<RecordEntry> judged(const std::vector<RecordEntry> &entries)
{
    std::vector<RecordEntry> kept;
    // copy_if keeps the order, which the tests rely on: they compare whole vectors by position and
    // cut them with slice().
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                 [](const RecordEntry &entry) { return entry.type == Type::Answer || entry.type == Type::End; });
    return kept;
}

// The entries in [from, to), copied. Nothing is checked: from must not exceed to, nor to the size,
// or the iterators leave the vector.
std::vector<RecordEntry> slice(const std::vector<RecordEntry> &entries, std::size_t from, std::size_t to)
{
    return {entries.begin() + static_cast<std::ptrdiff_t>(from), entries.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Writes the statements as text and reads that text back, so a roll filled through here has gone
// through both writer and reader. Entries other than answers and ends may be passed in; they do
// not come back.
HandIn handInOf(const std::vector<RecordEntry> &entries, const Pupil &pupil)
{
    return readHandIn(xapiStatements(entries, pupil));
}

// The statements of the fixed records, each changed by `change`.
std::string changedStatements(const std::function<void(Json &)> &change)
{
    // The statements are kHanako's, so a change that gives some of them another actor makes a text
    // of two pupils.
    Json statements = Json::parse(xapiStatements(fixedEntries(), kHanako));
    // By reference, so that the change reaches the array that is dumped below; on a copy it would
    // be lost.
    for (Json &statement : statements)
        change(statement);
    return statements.dump();
}

// The record a statement carries, as a reference into that statement, for changing it in place.
// Use it while the extensions are still there: on a Json that is not const, operator[] adds a
// missing key, so a call after erasing them would put an empty record back.
Json &carried(Json &statement)
{
    return statement["context"]["extensions"][kRecordExtension];
}

// The figures of the whole period as one text, so that two sets of entries are compared at once
// and a failed QCOMPARE prints both.
QString figuresOf(const std::vector<RecordEntry> &entries)
{
    return QString::fromStdString(recordFiguresJson(recordFigures(entries, INT64_MIN, INT64_MAX)));
}

} // namespace

// The tests share no state: each builds its own hand-in or roll from the fixed records, so they
// can run singly and in whatever order.
class TestClassRecords : public QObject {
    Q_OBJECT

private slots:
    // What the records page hands in reads back as the entries it was made
    // of, each with its statement's id, for a named pupil and one who gave
    // no name (the device's id as the account).
    void handInsReadBack_data()
    {
        // An index, not the pupil: 0 takes kHanako, anything else kNoName.
        QTest::addColumn<int>("pupil");
        QTest::addColumn<QString>("who");
        QTest::newRow("named") << 0 << "3年2組 15番 山田 花子";
        QTest::newRow("no name") << 1 << "c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4";
    }
    void handInsReadBack()
    {
        QFETCH(int, pupil);
        QFETCH(QString, who);
        const Pupil &given = pupil == 0 ? kHanako : kNoName;
        const std::vector<RecordEntry> entries = fixedEntries();
        const HandIn handIn = handInOf(entries, given);
        QCOMPARE(handIn.status, Status::Taken);
        // The statements were made from the full list, so this also shows that the other types of
        // entry are left out of a hand-in.
        const std::vector<RecordEntry> expected = judged(entries);
        QCOMPARE(handIn.entries.size(), expected.size());
        QVERIFY(handIn.entries == expected);
        // Checked before the loop, which indexes statementIds without a bound of its own.
        QCOMPARE(handIn.statementIds.size(), expected.size());
        for (std::size_t at = 0; at < expected.size(); ++at) {
            // The id is computed from the quiz and the step, joined as "quiz/step", and not drawn
            // at random, so the same step handed in again bears the same id.
            QCOMPARE(handIn.statementIds[at],
                     *nameBasedUuid(kStatementNamespace, expected[at].quiz + "/" + std::to_string(expected[at].step)));
        }
        // The account name is the joined form and the pupil holds its parts, so both are checked:
        // the parts have to join to the same text again. For the pupil with no name both are the
        // device's id, and name and group come back empty.
        QCOMPARE(QString::fromStdString(handIn.accountName), who);
        QCOMPARE(QString::fromStdString(handIn.pupil.who()), who);
        QCOMPARE(handIn.pupil.name, given.name);
        QCOMPARE(handIn.pupil.group, given.group);
        QCOMPARE(handIn.pupil.homePage, given.homePage);
        // The statements made again of what was read are those handed in.
        QCOMPARE(xapiStatements(handIn.entries, handIn.pupil), xapiStatements(entries, given));
    }

    // Statements without the carried record (as no released version wrote
    // them): the figures' counts come from their own fields.
    void statementsWithoutTheRecord()
    {
        const std::string bare = changedStatements([](Json &statement) { statement["context"].erase("extensions"); });
        const HandIn handIn = readHandIn(bare);
        QCOMPARE(handIn.status, Status::Taken);
        // Lacking the record costs no statement its place: as many entries come back as with it.
        QCOMPARE(handIn.entries.size(), judged(fixedEntries()).size());
        ClassPupil read;
        read.entries = handIn.entries;
        ClassPupil whole;
        whole.entries = judged(fixedEntries());
        // Compares the rows of figures and not the entries themselves, as the figures are what has
        // to survive without the record. A kind with no last play shows as -1. The day is the last
        // arg() because it is text: nothing is substituted into it afterwards.
        const auto counts = [](const ClassPupil &pupil) {
            QStringList rows;
            for (const ClassKindRow &row : classKindRows(pupil)) {
                rows << QString("%1 %2 %3 %4 %5").arg(row.kind).arg(row.questions).arg(row.firstTryRight)
                            .arg(row.lastPlayed.value_or(-1)).arg(QString::fromStdString(row.lastDay));
            }
            return rows;
        };
        QCOMPARE(counts(read), counts(whole));
        // The name is still known, because the actor was left as it was.
        QCOMPARE(QString::fromStdString(handIn.accountName), "3年2組 15番 山田 花子");
    }

    // NotOurs is for text that is no hand-in of one pupil, Broken for one that starts as a hand-in
    // but does not hold together, and Newer for a record version or a kind this reader does not
    // know. Several rows would fit two of these, and so fix which one wins.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Status>("status");
        const std::string statements = xapiStatements(fixedEntries(), kHanako);
        QTest::newRow("empty text") << QByteArray() << Status::NotOurs;
        QTest::newRow("blanks") << QByteArray(" \r\n") << Status::NotOurs;
        QTest::newRow("an empty array") << QByteArray("[]") << Status::NotOurs;
        QTest::newRow("a foreign object") << QByteArray(R"({"statements":[],"more":""})") << Status::NotOurs;
        QTest::newRow("a number") << QByteArray("42") << Status::NotOurs;
        QTest::newRow("numbers") << QByteArray("[1,2,3]") << Status::NotOurs;
        QTest::newRow("foreign statements")
            << QByteArray("[{\"id\":\"fd41c918-b88b-4b20-a0a5-a4c32391aaa0\",\"actor\":{\"mbox\":\"mailto:a@example.com\"},"
                          "\"verb\":{\"id\":\"http://adlnet.gov/expapi/verbs/answered\"},"
                          "\"object\":{\"id\":\"http://example.com/quiz/1\"}}]")
            << Status::NotOurs;
        QTest::newRow("the pupil's table")
            << QByteArray::fromStdString(recordsCsv(fixedEntries(), kHanako)) << Status::NotOurs;
        // These 200 brackets are an unfinished text too, yet the answer is NotOurs and not Broken,
        // as it is for a hand-in cut short.
        QTest::newRow("nested deeper than ours") << QByteArray(200, '[') << Status::NotOurs;
        QTest::newRow("two pupils in a file")
            << QByteArray::fromStdString(changedStatements([](Json &statement) {
                   // Changes only step 2 of the cm2-m2 quiz, and changes account, actor and
                   // carried record together. That statement then agrees with itself, so the
                   // second pupil is the one thing left to refuse; with the record left alone it
                   // would be the case of an actor not of its record.
                   if (carried(statement)["step"] == 2 && carried(statement)["kind"] == "cm2-m2") {
                       statement["actor"]["account"]["name"] = "3年2組 8番 田中 太郎";
                       statement["actor"]["name"] = "3年2組 8番 田中 太郎";
                       carried(statement)["name"] = "田中 太郎";
                       carried(statement)["group"] = "3年2組 8番";
                   }
               }))
            << Status::NotOurs;
        // Cut by bytes, so the end may fall inside a Japanese character as well as inside a
        // statement.
        QTest::newRow("cut short") << QByteArray::fromStdString(statements.substr(0, statements.size() / 2))
                                   << Status::Broken;
        // Each statement is whole here and just the closing bracket is gone; still nothing is
        // taken.
        QTest::newRow("cut before its last bracket")
            << QByteArray::fromStdString(statements.substr(0, statements.size() - 1)) << Status::Broken;
        QTest::newRow("not JSON after all") << QByteArray("[{\"id\": nope}]") << Status::Broken;
        QTest::newRow("more after the array") << QByteArray::fromStdString(statements + "[]") << Status::Broken;
        // The id stays while the step moves: step 2 becomes 102, but the id is still the one made
        // from "quiz/2".
        QTest::newRow("an id not of its step") << QByteArray::fromStdString(changedStatements([](Json &statement) {
            carried(statement)["step"] = carried(statement)["step"].get<int>() + 100;
        })) << Status::Broken;
        QTest::newRow("a record not whole") << QByteArray::fromStdString(changedStatements([](Json &statement) {
            carried(statement).erase("quiz");
        })) << Status::Broken;
        QTest::newRow("an actor not of its record") << QByteArray::fromStdString(changedStatements([](Json &statement) {
            carried(statement)["name"] = "山田 太郎";
        })) << Status::Broken;
        // Sets a field besides the version, so a later record may hold more than this reader knows
        // and is still reported as Newer.
        QTest::newRow("a newer version") << QByteArray::fromStdString(changedStatements([](Json &statement) {
            carried(statement)["v"] = kRecordVersion + 1;
            carried(statement)["device"] = "what a later version keeps";
        })) << Status::Newer;
        // The object's id keeps the old kind, so record and object disagree as well; the unknown
        // kind decides, and the answer is Newer, not Broken.
        QTest::newRow("a kind of a later table") << QByteArray::fromStdString(changedStatements([](Json &statement) {
            carried(statement)["kind"] = "km2-ha";
        })) << Status::Newer;
        QTest::newRow("a kind of a later table, no record")
            << QByteArray::fromStdString(changedStatements([](Json &statement) {
                   statement["context"].erase("extensions");
                   // Without a record the kind has to come from the object's id. "/kinds/" is 7
                   // characters long, so the x goes in right behind it and "/kinds/k" becomes
                   // "/kinds/xk". The id must contain "/kinds/", as the result of find() is used
                   // unchecked.
                   std::string object = statement["object"]["id"];
                   statement["object"]["id"] = object.replace(object.find("/kinds/") + 7, 0, "x");
               }))
            << Status::Newer;
    }
    void refusals()
    {
        QFETCH(QByteArray, text);
        QFETCH(Status, status);
        // The length is passed along, so the text is not measured up to a null byte; the view
        // borrows from text, which outlives the call.
        const HandIn handIn = readHandIn(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(handIn.status, status);
        // A refusal leaves nothing behind, even where the fault lies in one statement among good
        // ones, so a caller cannot add half a hand-in.
        QVERIFY(handIn.entries.empty());
    }

    // A hand-in added twice, and hand-ins that overlap, count each answer
    // once: the pupil's figures are those of the records themselves.
    void mergedOnce_data()
    {
        QTest::addColumn<QList<int>>("cuts"); // [from, to) of the judged entries, pairs
        QTest::addColumn<QList<int>>("added");
        // The rows below cut at 4 and 8, so the fixed records need at least eight answers and
        // ends.
        const int all = static_cast<int>(judged(fixedEntries()).size());
        QTest::newRow("once") << QList<int>{0, all} << QList<int>{all};
        QTest::newRow("twice") << QList<int>{0, all, 0, all} << QList<int>{all, 0};
        // The first hand-in adds entries 0 to 7. The second brings all - 4, of which 4 to 7 are
        // known already, so all - 8 are new.
        QTest::newRow("overlapping") << QList<int>{0, 8, 4, all} << QList<int>{8, all - 8};
        // [4, all) adds all - 4, then [0, 8) adds just 0 to 3, and the whole adds nothing.
        QTest::newRow("the later first") << QList<int>{4, all, 0, 8, 0, all} << QList<int>{all - 4, 4, 0};
    }
    void mergedOnce()
    {
        QFETCH(QList<int>, cuts);
        QFETCH(QList<int>, added);
        const std::vector<RecordEntry> entries = judged(fixedEntries());
        ClassRoll roll;
        // Two cuts make one hand-in, so at / 2 is its place in added.
        for (qsizetype at = 0; at < cuts.size(); at += 2) {
            const HandIn handIn = handInOf(slice(entries, cuts[at], cuts[at + 1]), kHanako);
            QCOMPARE(handIn.status, Status::Taken);
            const ClassRoll::Added made = roll.addHandIn(handIn);
            QCOMPARE(made.pupil, 0);
            // statements counts what the hand-in held, known or not; added counts what was new to
            // the roll.
            QCOMPARE(made.statements, cuts[at + 1] - cuts[at]);
            QCOMPARE(made.added, added[at / 2]);
        }
        QCOMPARE(roll.pupils().size(), std::size_t{1});
        // Equal by position too, so entries handed in late have been sorted in before the later
        // ones.
        QVERIFY(roll.pupils()[0].entries == entries);
        QCOMPARE(figuresOf(roll.everyEntry()), figuresOf(entries));
    }

    // Pupils keyed by their account, a summary's by name and 組・番 apart
    // from every hand-in, in the order of a class list: 組・番 and then name,
    // a number in them by its value (8番 before 15番, full-width digits alike).
    void pupilsAndTheirKeys()
    {
        const std::vector<RecordEntry> entries = judged(fixedEntries());
        ClassRoll roll;
        // The index returned is the pupil's place at that moment, and a later pupil can push it
        // down: this one starts at 0, is moved to 1 by kTaro, to 2 by the other site, to 3 by the
        // pupil with no name and to 4 by the full-width one. Do not keep an index across another
        // add.
        QCOMPARE(roll.addHandIn(handInOf(entries, kHanako)).pupil, 0);
        QCOMPARE(roll.addHandIn(handInOf(entries, kTaro)).pupil, 0); // 8番 before 15番
        Pupil otherSite = kHanako;
        otherSite.homePage = "https://other.example.jp";
        QCOMPARE(roll.addHandIn(handInOf(slice(entries, 0, 3), otherSite)).pupil, 1); // by key: "https://o…"
        QCOMPARE(roll.addHandIn(handInOf(entries, kNoName)).pupil, 0); // no group first
        Pupil fullWidth = kTaro;
        fullWidth.group = "3年2組 ９番";
        fullWidth.homePage = "https://full.example.jp";
        QCOMPARE(roll.addHandIn(handInOf(slice(entries, 0, 3), fullWidth)).pupil, 2); // ９番 between 8番 and 15番
        Summary summary;
        summary.name = kHanako.name;
        summary.group = kHanako.group;
        summary.kinds = {{1, 25, 20, 90}};
        const ClassRoll::Added shown = roll.addSummary(summary);
        QCOMPARE(shown.pupil, 5); // after the hand-ins of the same name: its key is "summary…"
        // A summary brings counts and no statements.
        QCOMPARE(shown.statements, 0);
        // The same name and 組・番 again, so the pupil keeps place 5 and no seventh one appears.
        summary.kinds = {{1, 30, 21, 70}, {10, 4, 4, std::nullopt}};
        QCOMPARE(roll.addSummary(summary).pupil, 5);

        QStringList order;
        // The home page or "(code)" is added because three of the pupils have the same who().
        for (const ClassPupil &pupil : roll.pupils())
            order << QString::fromStdString(pupil.pupil.who() + (pupil.fromSummary ? " (code)" : " " + pupil.pupil.homePage));
        QCOMPARE(order, QStringList({"c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4 https://soratoko.example.jp",
                                     "3年2組 8番 田中 太郎 https://soratoko.example.jp",
                                     "3年2組 ９番 田中 太郎 https://full.example.jp",
                                     "3年2組 15番 山田 花子 https://other.example.jp",
                                     "3年2組 15番 山田 花子 https://soratoko.example.jp",
                                     "3年2組 15番 山田 花子 (code)"}));
        // The three entries from the other site stay apart from those of the pupil with the same
        // name.
        QCOMPARE(roll.pupils()[3].entries.size(), std::size_t{3});
        // The later summary alone.
        const std::vector<ClassKindRow> rows = classKindRows(roll.pupils()[5]);
        QCOMPARE(rows.size(), std::size_t{2});
        // 30 and not 55: the earlier summary's 25 questions were replaced, not added to.
        QCOMPARE(rows[0].questions, 30);
        QCOMPARE(rows[0].rate, 70);
        QVERIFY(!rows[0].lastPlayed);
        // The class's figures: every hand-in's answers, each step once.
        const QByteArray json = QByteArray::fromStdString(classFiguresJson(roll));
        // With exceptions turned off, a text that does not parse gives a value that is no object,
        // so the check below fails and prints the text.
        const Json figures = Json::parse(json.constData(), nullptr, false);
        QVERIFY2(figures.is_object() && figures["pupils"].size() == 6, json.constData());
        // Five hand-ins repeat the same steps and still give the figures of one set; the summary's
        // counts stay out of them. Both sides are parsed and dumped, so the layout of the text
        // does not matter.
        QCOMPARE(QString::fromStdString(figures["class"].dump()),
                 QString::fromStdString(Json::parse(figuresOf(entries).toStdString()).dump()));
    }

    // A pupil's questions answered wrongly, most often first, every one.
    void wrongQuestions()
    {
        ClassRoll roll;
        roll.addHandIn(handInOf(judged(fixedEntries()), kHanako));
        // All four were answered wrongly once, so the expected text also fixes the order among
        // equals.
        QCOMPARE(QString::fromStdString(wrongQuestionsJson(roll.pupils()[0])),
                 QString(R"({"name":"山田 花子","questions":[)"
                         R"({"kind":"cm-m","questionText":"250cm","answerUnit":"m","answerText":"2.5","wrong":1},)"
                         R"({"kind":"cm2-m2","questionText":"3平方m","answerUnit":"平方cm","answerText":"30000","wrong":1},)"
                         R"({"kind":"percent","questionText":"0.07","answerUnit":"％","answerText":"7","wrong":1},)"
                         R"({"kind":"percent","questionText":"25％","answerUnit":"小数","answerText":"0.25","wrong":1}]})"));
    }

    void timestampsReadBack_data()
    {
        QTest::addColumn<QString>("text");
        // -1 marks a text that must be refused. A row for a valid time before 1970 in UTC would
        // therefore need another mark.
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("zone");
        // The first three rows are one instant, 00:15:02.120 UTC, written in three zones; only the
        // zone read back differs.
        QTest::newRow("Japan") << "2026-12-30T09:15:02.120+09:00" << Q_INT64_C(1798589702120) << 540;
        QTest::newRow("New York") << "2026-12-29T19:15:02.120-05:00" << Q_INT64_C(1798589702120) << -300;
        QTest::newRow("India") << "2026-12-30T05:45:02.120+05:30" << Q_INT64_C(1798589702120) << 330;
        QTest::newRow("Z, no fraction") << "2028-02-29T00:00:00Z" << Q_INT64_C(1835395200000) << 0;
        // The digits past the milliseconds are cut off, not rounded: .1209 gives 120, not 121.
        QTest::newRow("a longer fraction") << "2026-12-30T00:15:02.1209Z" << Q_INT64_C(1798589702120) << 0;
        // Noon at twelve hours behind UTC is midnight UTC, so only the local date is before 1970
        // and the time is exactly 0.
        QTest::newRow("before 1970") << "1969-12-31T12:00:00.000-12:00" << Q_INT64_C(0) << -720;
        // Refused in turn: nothing at all, no time, no zone, month 13, a point without digits, an
        // offset without its colon, a blank for the T, and text after the end.
        for (const char *bad : {"", "2026-12-30", "2026-12-30T09:15:02", "2026-13-30T09:15:02Z", "2026-12-30T09:15:02.Z",
                                "2026-12-30T09:15:02+0900", "2026-12-30 09:15:02Z", "2026-12-30T09:15:02Zjunk"})
            QTest::newRow(bad) << bad << Q_INT64_C(-1) << 0;
    }
    void timestampsReadBack()
    {
        QFETCH(QString, text);
        QFETCH(qint64, time);
        QFETCH(int, zone);
        const auto read = readIsoTimestamp(text.toStdString());
        QCOMPARE(read.has_value(), time >= 0);
        if (read) {
            QCOMPARE(read->utcMilliseconds, time);
            QCOMPARE(read->zoneMinutes, zone);
        }
    }

    // The class's table: a row a pupil and kind, the pupil's own day, a
    // summary's pupil without one, and nothing a pupil typed run as a formula.
    void classTable()
    {
        const std::vector<RecordEntry> entries = judged(fixedEntries());
        ClassRoll roll;
        // The rows come by kind and not by time: ｃｍ←→ｍ stands first in the table although ｍ←→ｋｍ
        // was played earlier.
        roll.addHandIn(handInOf(slice(entries, 0, 3), kHanako)); // the earliest: m-km, then cm-m
        // Both fields start with a character that a spreadsheet takes for a formula, = and -, so
        // each gets an apostrophe in front; the quotes in the name are doubled besides.
        roll.addHandIn(handInOf(entries, Pupil{"=HYPERLINK(\"x\")", "-3-2", "https://soratoko.example.jp", ""}));
        Summary summary;
        // A comma and quotes need quoting but no apostrophe, as the field starts with neither.
        summary.name = "花子, \"はな\"";
        summary.group = "3年2組 15番";
        // The table's rate comes from the counts: 20 of 25 gives 80. The 90 does not appear in it.
        summary.kinds = {{1, 25, 20, 90}};
        roll.addSummary(summary);
        const std::string csv = classCsv(roll);
        // The UTF-8 byte order mark, by which a spreadsheet can tell the encoding; it is cut off
        // before the rows are compared.
        QVERIFY(csv.substr(0, 3) == "\xEF\xBB\xBF");
        // The last line ends with a line break as well, hence the empty string that closes the
        // list.
        QCOMPARE(QString::fromStdString(csv.substr(3)).split("\r\n"),
                 QStringList({"組・番,名前,種類,問題数,一回目で正解,正解率(%),最後に解いた日",
                              "'-3-2,\"'=HYPERLINK(\"\"x\"\")\",ｃｍ←→ｍ,2,1,50,2026-12-30",
                              "'-3-2,\"'=HYPERLINK(\"\"x\"\")\",ｍ←→ｋｍ,1,1,100,2026-11-20",
                              "'-3-2,\"'=HYPERLINK(\"\"x\"\")\",平方ｃｍ←→平方ｍ,1,0,0,2026-12-30",
                              "'-3-2,\"'=HYPERLINK(\"\"x\"\")\",割合←→％,2,0,0,2026-12-29",
                              "'-3-2,\"'=HYPERLINK(\"\"x\"\")\",ｋｇ←→ｔ,1,1,100,2026-12-30",
                              "3年2組 15番,山田 花子,ｃｍ←→ｍ,2,1,50,2026-12-30",
                              "3年2組 15番,山田 花子,ｍ←→ｋｍ,1,1,100,2026-11-20",
                              "3年2組 15番,\"花子, \"\"はな\"\"\",ｃｍ←→ｍ,25,20,80,",
                              ""}));
    }
};

// Runs without a GUI application, so this test needs no display.
QTEST_GUILESS_MAIN(TestClassRecords)
#include "test_class_records.moc"
