// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The QR code's text of a period: read back as made, within the bytes of a
// version-10 code at error correction M for every kind and a name of 20
// characters, the kinds played least left out (and counted) when it would be
// longer, and every text that is no summary of ours, or of a newer version,
// refused.
#include "core/kinds.h"
#include "records/period_entries.h"
#include "records/record_json.h"
#include "records/records_summary.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(RecordFigures)
Q_DECLARE_METATYPE(LastScores)
Q_DECLARE_METATYPE(Pupil)
Q_DECLARE_METATYPE(Summary)

namespace {

// 2026-12-30 09:15 in Japan.
constexpr std::int64_t kMorning = 1798589700000;

// The figures of two days of the table's first kinds; scores for all but
// every fifth kind (scoresOfEveryKind).
RecordFigures firstKinds(int kinds, int questions)
{
    RecordFigures figures;
    figures.days = {DayFigures{"2026-12-31", {}, 0, 0, 0, {}}, DayFigures{"2026-12-30", {}, 0, 0, 0, {}}};
    for (int kind = 0; kind < kinds; ++kind) {
        const int asked = questions + kind;
        figures.kinds.push_back({kind, 1, asked, asked * 3 / 4, 75, kMorning + kind, std::nullopt});
    }
    return figures;
}

LastScores scoresOfEveryKind()
{
    LastScores scores;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kind % 5 != 0)
            scores[static_cast<std::size_t>(kind)] = kind * 6 % 101; // a score is 0 to 100
    }
    return scores;
}

Summary summaryOf(const RecordFigures &figures, const LastScores &scores, const std::string &name,
                  const std::string &group, int leftOut)
{
    Summary summary{name, group, "2026-12-30", "2026-12-31", {}, leftOut};
    for (const KindFigures &kind : figures.kinds)
        summary.kinds.push_back({kind.kind, kind.questions, kind.firstTryRight, scores[static_cast<std::size_t>(kind.kind)]});
    return summary;
}

const std::string kTwentyCharacters = "やまだ はなこ 山田花子さん（三年二組）"; // 20 characters, 56 bytes

} // namespace

class TestRecordsSummary : public QObject {
    Q_OBJECT

private slots:
    void readBackAsMade_data()
    {
        QTest::addColumn<RecordFigures>("figures");
        QTest::addColumn<LastScores>("scores");
        QTest::addColumn<Pupil>("pupil");
        QTest::addColumn<Summary>("summary");
        const Pupil named{"山田 花子", "3年2組 15番", "", ""};
        const RecordFigures all = firstKinds(kKindCount, 25);
        const LastScores scores = scoresOfEveryKind();
        QTest::newRow("every kind, a name of 20")
            << all << scores << Pupil{kTwentyCharacters, "3年2組 15番", "", ""}
            << summaryOf(all, scores, kTwentyCharacters, "3年2組 15番", 0);
        RecordFigures one;
        one.kinds.push_back({10, 1, 7, 7, 100, kMorning, std::nullopt});
        one.days = {DayFigures{"2026-12-29", {10}, 7, 7, 100, {100}}};
        LastScores hundred;
        hundred[10] = 100;
        const Summary oneSummary{"山田 花子", "3年2組 15番", "2026-12-29", "2026-12-29", {{10, 7, 7, 100}}, 0};
        QTest::newRow("one kind") << one << hundred << named << oneSummary;
        QTest::newRow("nothing played") << RecordFigures{} << LastScores{} << named
                                        << Summary{"山田 花子", "3年2組 15番", "", "", {}, 0};
        QTest::newRow("no name") << one << hundred << Pupil{}
                                 << Summary{"", "", "2026-12-29", "2026-12-29", {{10, 7, 7, 100}}, 0};
        RecordFigures many = one;
        many.kinds[0] = {3, 90, 9000, 6000, 66, kMorning, std::nullopt};
        Summary manySummary = oneSummary;
        manySummary.kinds = {{3, 3843, 2562, std::nullopt}};
        QTest::newRow("more questions than two digits hold") << many << LastScores{} << named << manySummary;
        // A long group is cut to 20 characters, and the kinds played least
        // (here the first ones, of the fewest questions) make room.
        const std::string longGroup = "東京都そらとこ市立そらとこ第一小学校 3年2組 15番";
        const RecordFigures seventeen = firstKinds(17, 25);
        Summary cut = summaryOf(seventeen, scores, kTwentyCharacters, "東京都そらとこ市立そらとこ第一小学校 3", 6);
        cut.kinds.erase(cut.kinds.begin(), cut.kinds.begin() + 6);
        QTest::newRow("a long group") << seventeen << scores << Pupil{kTwentyCharacters, longGroup, "", ""} << cut;
    }
    void readBackAsMade()
    {
        QFETCH(RecordFigures, figures);
        QFETCH(LastScores, scores);
        QFETCH(Pupil, pupil);
        QFETCH(Summary, summary);
        const std::string text = summaryText(figures, scores, pupil);
        QVERIFY2(text.size() <= kSummaryBytes, text.c_str());
        const SummaryReading read = readSummary(text);
        QCOMPARE(read.status, SummaryReading::Status::Read);
        QCOMPARE(QString::fromStdString(read.summary.name), QString::fromStdString(summary.name));
        QCOMPARE(QString::fromStdString(read.summary.group), QString::fromStdString(summary.group));
        QCOMPARE(QString::fromStdString(read.summary.firstDay), QString::fromStdString(summary.firstDay));
        QCOMPARE(QString::fromStdString(read.summary.lastDay), QString::fromStdString(summary.lastDay));
        QCOMPARE(read.summary.leftOut, summary.leftOut);
        QCOMPARE(read.summary.kinds.size(), summary.kinds.size());
        QVERIFY(read.summary == summary);
    }

    // The fixed records of the other hand-in tests, through the figures.
    void ofRecords()
    {
        QFile file(SORATOKO_HAND_IN_RECORDS);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const RecordReading reading = readRecords(file.readAll().toStdString());
        constexpr std::int64_t from = 1796083200000;
        constexpr std::int64_t to = 1798761600000;
        const std::string text = summaryText(recordFigures(reading.entries, from, to),
                                             lastScores(periodEntries(reading.entries, from, to)),
                                             Pupil{"花子", "3-2-15", "", ""});
        // cm-m (1), cm2-m2 (5), percent (10), kg-t (14): 0x4422 = 17442 = 4 33 20 in base 62.
        QCOMPARE(QString::fromStdString(text), QString("SRTK1\n花子\n3-2-15\n20261229-20261230\n"
                                                       "4XK."
                                                       "03"
                                                       "01"
                                                       "0X"
                                                       "010000"
                                                       "0200--"
                                                       "01011c"));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("newer");
        const QString good = "SRTK1\n花子\n3-2-15\n20261230-20261230\n1.07051c";
        QVERIFY(readSummary(good.toStdString()).status == SummaryReading::Status::Read);
        QTest::newRow("empty") << "" << false;
        QTest::newRow("an address") << "https://soratoko.example.jp/" << false;
        QTest::newRow("another tag") << QString(good).replace("SRTK", "SRTX") << false;
        QTest::newRow("no version") << QString(good).replace("SRTK1", "SRTK") << false;
        QTest::newRow("version 0") << QString(good).replace("SRTK1", "SRTK0") << false;
        QTest::newRow("version 01") << QString(good).replace("SRTK1", "SRTK01") << false;
        QTest::newRow("version 2") << QString(good).replace("SRTK1", "SRTK2") << true;
        QTest::newRow("version 10, of another shape") << "SRTK10\nanything" << true;
        QTest::newRow("a line short") << "SRTK1\n花子\n20261230-20261230\n1.07051c" << false;
        QTest::newRow("a line more") << good + "\n" << false;
        QTest::newRow("a day of letters") << QString(good).replace("20261230-", "2026123x-") << false;
        // Every kind of a table of 35: a later version's.
        QTest::newRow("a kind beyond the table") << QString(good).replace("\n1.", "\nZZZZZZ.") << true;
        QTest::newRow("no kinds' bits") << QString(good).replace("\n1.", "\n.") << false;
        QTest::newRow("no end of the bits") << QString(good).replace("\n1.", "\n1") << false;
        QTest::newRow("bits past 64") << QString(good).replace("\n1.", "\n00000000001.") << false;
        QTest::newRow("no kind, yet figures") << QString(good).replace("\n1.", "\n0.") << false;
        QTest::newRow("a kind cut short") << good.chopped(1) << false;
        QTest::newRow("something after") << good + "00" << false;
        QTest::newRow("more right than asked") << QString(good).replace("0705", "0708") << false;
        QTest::newRow("a score above 100") << QString(good).replace("1c", "1d") << false;
        QTest::newRow("a sign in a count") << QString(good).replace("0705", "07-5") << false;
        QTest::newRow("no count after +") << good + "+" << false;
        QTest::newRow("a name too long") << QString(good).replace("花子", QString(21, QChar(0x3042))) << false;
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(bool, newer);
        QCOMPARE(readSummary(text.toStdString()).status,
                 newer ? SummaryReading::Status::Newer : SummaryReading::Status::NotOurs);
    }
};

QTEST_GUILESS_MAIN(TestRecordsSummary)
#include "test_records_summary.moc"
