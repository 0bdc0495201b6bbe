// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kanji of each school year, the runs that take furigana for a year, and
// their readings, down to every kanji that a worksheet or the drill shows a
// child below the fourth year.
#include "core/kanji_years.h"
#include "core/kinds.h"
#include "core/program_texts.h"
#include "core/ruby_text.h"
#include "records/records_texts.h"
#include "sheet_layout/maker_texts.h"

#include <QTest>

#include <set>
#include <string>

namespace {

// Going through UCS-4 keeps a kanji beyond the basic plane in one piece, though QString stores it
// as two units. An empty text gives 0.
char32_t firstCharacter(const QString &text)
{
    return static_cast<char32_t>(text.toUcs4().value(0));
}

// The text with each run in brackets, and its reading after a colon when it
// has one; an unread run in braces.
QByteArray marked(const std::string &text, const std::vector<RubyMark> &readings, const std::vector<RubySpan> &unread)
{
    // Both lists must be in text order and must not overlap: each iterator waits at its front
    // entry until at reaches that entry's begin. Positions count bytes, so in 単位の換算 the run 換算
    // begins at 9, after three characters of three bytes.
    std::string shown;
    std::size_t at = 0;
    auto mark = readings.begin();
    auto missing = unread.begin();
    while (at < text.size()) {
        if (mark != readings.end() && mark->span.begin == at) {
            shown += "[" + text.substr(at, mark->span.end - at) + ":" + mark->reading + "]";
            // The end is read from the mark just shown, since the postfix ++ hands back the old
            // position while moving on to the next mark.
            at = (mark++)->span.end;
        } else if (missing != unread.end() && missing->begin == at) {
            shown += "{" + text.substr(at, missing->end - at) + "}";
            at = (missing++)->end;
        } else {
            // Text outside the runs is copied byte by byte, so kana and broken sequences come
            // through unchanged.
            shown += text[at++];
        }
    }
    return QByteArray::fromStdString(shown);
}

// Shows runs without readings: the gap before a span, then the span in brackets. The spans must
// ascend, because span.begin - at is unsigned and would wrap round for a span that starts before
// the last one ended.
QByteArray spansShown(const std::string &text, const std::vector<RubySpan> &spans)
{
    std::string shown;
    std::size_t at = 0;
    for (const RubySpan &span : spans) {
        shown += text.substr(at, span.begin - at) + "[" + text.substr(span.begin, span.end - span.begin) + "]";
        at = span.end;
    }
    // When the last run reaches the end of the text, at equals its size and substr gives an empty
    // tail; an empty text works the same way.
    return QByteArray::fromStdString(shown + text.substr(at));
}

} // namespace

// Qt Test runs a test once for each row of the _data slot with the same name, so a new case
// usually needs no more than a new row there.
class KanjiYearsTest : public QObject {
    Q_OBJECT

private slots:
    void countsPerYear_data();
    void countsPerYear();
    void eachKanjiOnceInAll();
    void knownKanji_data();
    void knownKanji();
    void spans_data();
    void spans();
    void readings_data();
    void readings();
    void wordReadingsAreWhole();
    void childTextsHaveReadings_data();
    void childTextsHaveReadings();
};

// The six years add up to 80 + 160 + 200 + 202 + 193 + 191 = 1026, the total that
// eachKanjiOnceInAll expects, so the two must be changed together. Years 0 and 7 must give an
// empty list.
void KanjiYearsTest::countsPerYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("count");
    QTest::newRow("year 1") << 1 << 80;
    QTest::newRow("year 2") << 2 << 160;
    QTest::newRow("year 3") << 3 << 200;
    QTest::newRow("year 4") << 4 << 202;
    QTest::newRow("year 5") << 5 << 193;
    QTest::newRow("year 6") << 6 << 191;
    QTest::newRow("before the first") << 0 << 0;
    QTest::newRow("after the last") << 7 << 0;
}

void KanjiYearsTest::countsPerYear()
{
    QFETCH(int, year);
    QFETCH(int, count);
    QCOMPARE(static_cast<int>(kanjiOfYear(year).size()), count);
}

// Checks the year lists against the lookup by character: a kanji taken from the list of year 3
// must come back from kanjiYear as 3. A kanji moved to another year in one place but not the other
// fails here.
void KanjiYearsTest::eachKanjiOnceInAll()
{
    std::set<char32_t> all;
    std::size_t listed = 0;
    for (int year = kFirstSchoolYear; year <= kLastSchoolYear; ++year) {
        for (const char32_t kanji : kanjiOfYear(year)) {
            QVERIFY2(isKanji(kanji), qPrintable(QString::fromUcs4(&kanji, 1)));
            // insert reports false for a kanji already in the set, which catches a repeat within
            // one year as well as one across two years.
            QVERIFY2(all.insert(kanji).second, qPrintable(QString::fromUcs4(&kanji, 1) + " twice"));
            QCOMPARE(kanjiYear(kanji), std::optional<int>(year));
        }
        // listed counts entries and all counts distinct kanji; both must come to 1026.
        listed += kanjiOfYear(year).size();
    }
    QCOMPARE(listed, std::size_t(1026));
    QCOMPARE(all.size(), std::size_t(1026));
}

void KanjiYearsTest::knownKanji_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("year"); // 0: not a kanji
    // Makes one row per code point, named after the character, so a failure tells at once which
    // kanji is in the wrong year.
    auto rows = [](const char *characters, int year) {
        for (const uint code : QString::fromUtf8(characters).toUcs4()) {
            const auto character = static_cast<char32_t>(code);
            const QString text = QString::fromUcs4(&character, 1);
            QTest::newRow(qPrintable(text)) << text << year;
        }
    };
    rows("一六林", 1);
    rows("曜話引", 2);
    rows("漢和悪", 3);
    rows("訓愛録", 4);
    rows("額圧領", 5);
    rows("株異論", 6);
    // 2020: the prefectures' kanji come into year 4, with 城 from year 6
    // and 賀 群 徳 富 from year 5.
    rows("岡茨阪熊潟埼奈梨阜媛栃沖井鹿賀滋香佐崎岐縄城群徳富", 4);
    // and 21 kanji of year 4 go to year 5, 胃 腸 to year 6, nine of year 5 to year 6.
    rows("囲紀喜救型航告殺士史象賞貯停堂得毒費粉脈歴", 5);
    rows("胃腸恩券承舌銭退敵俵預", 6);
    // Kanji a child meets after elementary school, a rare one beyond the
    // basic plane among them.
    rows("換俺誰鬱", kAfterElementarySchool);
    rows("\U00020B9F", kAfterElementarySchool);
    // 々 and 〇 count as no kanji here, although 々 can still join a run behind a marked kanji, as
    // spans_data shows.
    rows("aアあ１々ー〇％、", 0);
}

void KanjiYearsTest::knownKanji()
{
    QFETCH(QString, character);
    QFETCH(int, year);
    // The 0 of the table stands for no value at all, while kAfterElementarySchool stays a value: a
    // kanji learned later is not the same as a character that is no kanji.
    QCOMPARE(kanjiYear(firstCharacter(character)), year == 0 ? std::nullopt : std::optional<int>(year));
}

void KanjiYearsTest::spans_data()
{
    // The texts are bytes rather than QString, as the row with broken UTF-8 would lose its bad
    // bytes in a conversion.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("years"); // the runs for years 1 to 6
    // A kanji is marked as long as the child's year is below its own. 算 of year 2 leaves the run
    // in column 2, 単位 of year 4 in column 4, and 換 stays marked in all six.
    QTest::newRow("two kanji of year 4, one outside the table and one of year 2")
        << QByteArray("単位の換算　５ｍｍ＝0.5cm")
        << QByteArrayList{"[単位]の[換算]　５ｍｍ＝0.5cm", "[単位]の[換]算　５ｍｍ＝0.5cm", "[単位]の[換]算　５ｍｍ＝0.5cm",
                          "単位の[換]算　５ｍｍ＝0.5cm", "単位の[換]算　５ｍｍ＝0.5cm", "単位の[換]算　５ｍｍ＝0.5cm"};
    const QByteArray kana = "こたえ　セット 2/30　ｽﾀｰﾄ １２３";
    QTest::newRow("kana, katakana, ASCII and full-width digits alone")
        << kana << QByteArrayList{kana, kana, kana, kana, kana, kana};
    // The kanji belong to years 2 to 6 in order, so each column loses one more bracket than the
    // column before; this pins down that a year's own kanji are already taken as known.
    QTest::newRow("runs of each year, kana between")
        << QByteArray("山の曜の漢の訓の額の株")
        << QByteArrayList{"山の[曜]の[漢]の[訓]の[額]の[株]", "山の曜の[漢]の[訓]の[額]の[株]", "山の曜の漢の[訓]の[額]の[株]",
                          "山の曜の漢の訓の[額]の[株]", "山の曜の漢の訓の額の[株]", "山の曜の漢の訓の額の株"};
    // 山 of year 1 is known from the start and splits the word into two runs; 県 drops out at year 3
    // and 岡 at year 4.
    QTest::newRow("a prefecture, a kanji of year 1 after it")
        << QByteArray("岡山県") << QByteArrayList{"[岡]山[県]", "[岡]山[県]", "[岡]山県", "岡山県", "岡山県", "岡山県"};
    // 国 is of year 2 and 人 of year 1, so in year 1 the first 々 is marked along with 国 while the
    // second stays bare behind a known kanji.
    QTest::newRow("々 goes with a marked kanji alone")
        << QByteArray("国々と人々")
        << QByteArrayList{"[国々]と人々", "国々と人々", "国々と人々", "国々と人々", "国々と人々", "国々と人々"};
    // A stray byte, the first two of the three bytes of 漢, and a lone lead byte at the very end.
    // The whole 漢 must still be found in years 1 and 2, and the cut sequences must add no run.
    const QByteArray broken = "\xff漢\xe6\xbc字\xe6";
    QTest::newRow("a broken sequence is no kanji")
        << broken << QByteArrayList{"\xff[漢]\xe6\xbc字\xe6", "\xff[漢]\xe6\xbc字\xe6", broken, broken, broken, broken};
    QTest::newRow("empty") << QByteArray() << QByteArrayList{"", "", "", "", "", ""};
}

void KanjiYearsTest::spans()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, years);
    // The list starts with year 1 at index 0, so every row needs six entries.
    for (int year = kFirstSchoolYear; year <= kLastSchoolYear; ++year)
        QCOMPARE(spansShown(text.toStdString(), rubySpans(text.toStdString(), year)), years[year - 1]);
}

// The expected texts use the notation of marked: [run:reading] for a run that was read, {run} for
// one that no word covers.
void KanjiYearsTest::readings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a whole word") << QByteArray("単位の換算") << 1 << QByteArray("[単位:たんい]の[換算:かんさん]");
    // In year 2 算 is known, so 換 alone takes its own piece of the word's reading, かん, and さん is
    // left out.
    QTest::newRow("a part of a word") << QByteArray("単位の換算") << 2 << QByteArray("[単位:たんい]の[換:かん]算");
    QTest::newRow("the same word again") << QByteArray("問題、問題") << 1 << QByteArray("[問題:もんだい]、[問題:もんだい]");
    QTest::newRow("the longest word first") << QByteArray("問題数") << 1 << QByteArray("[問題数:もんだいすう]");
    // With え behind it 答 reads こた; alone it reads こたえ. Taking the shorter word in both places
    // would show the え twice.
    QTest::newRow("okurigana choose the reading")
        << QByteArray("答えと答") << 1 << QByteArray("[答:こた]えと[答:こたえ]");
    // 今 is of year 2 and 日 of year 1, so the run by itself would be 今. きょう cannot be divided
    // between the two, and the mark therefore grows over 日.
    QTest::newRow("a piece of two kanji widens the run") << QByteArray("今日") << 1 << QByteArray("[今日:きょう]");
    QTest::newRow("nothing to mark") << QByteArray("今日") << 2 << QByteArray("今日");
    // The かん of 換算 is not borrowed for another word: a run outside the known words is reported as
    // unread instead of getting a guessed reading.
    QTest::newRow("a run no word reads") << QByteArray("換気") << 1 << QByteArray("{換}気");
    QTest::newRow("a word's kanji in another word") << QByteArray("算数") << 1 << QByteArray("{算数}");
}

void KanjiYearsTest::readings()
{
    QFETCH(QByteArray, text);
    QFETCH(int, year);
    QFETCH(QByteArray, expected);
    const RubyReading reading = rubyText(text.toStdString(), year);
    // The text must come back unchanged, because the spans are byte positions in it.
    QCOMPARE(QByteArray::fromStdString(reading.ruby.text), text);
    QCOMPARE(marked(reading.ruby.text, reading.ruby.readings, reading.unread), expected);
}

// Checks the word table itself. A word and its reading are both cut at '|', and piece n of one
// belongs to piece n of the other, so the counts must agree.
void KanjiYearsTest::wordReadingsAreWhole()
{
    std::set<std::string> words;
    for (const WordReading &word : wordReadings()) {
        const QStringList pieces = QString::fromUtf8(word.pieces).split('|');
        const QStringList readings = QString::fromUtf8(word.reading).split('|');
        QCOMPARE(readings.size(), pieces.size());
        // The pieces are joined before the check, so the same word cut in two different ways also
        // counts as a duplicate.
        QVERIFY2(words.insert(QString(pieces.join(QString())).toStdString()).second, word.pieces);
        for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
            bool hasKanji = false;
            for (const uint character : pieces[piece].toUcs4())
                hasKanji = hasKanji || isKanji(character);
            // split keeps empty parts, so a doubled or trailing '|' shows up here as an empty
            // reading.
            QVERIFY2(!readings[piece].isEmpty(), word.pieces);
            // A piece without kanji, such as the え of 答え, must read as itself, since it is shown
            // as it stands in the text.
            if (!hasKanji)
                QCOMPARE(readings[piece], pieces[piece]);
        }
    }
}

void KanjiYearsTest::childTextsHaveReadings_data()
{
    QTest::addColumn<QByteArray>("text");
    // The text doubles as the row's name. The list is kept by hand: a new text for children is
    // checked once it has a row here.
    auto row = [](const char *text) { QTest::newRow(text) << QByteArray(text); };
    // What a worksheet shows.
    row(sheetTexts::kWorksheetTitle);
    row(sheetTexts::kWorksheetAnswerTitle);
    row(sheetTexts::kClassField);
    row(sheetTexts::kNameField);
    row(sheetTexts::kDateField);
    row(sheetTexts::kScoreField);
    row(sheetTexts::kPupilWithoutName);
    row(sheetTexts::kFooterAnswers);
    row(sheetTexts::kFooterSet);
    row(sheetTexts::kFooterSeed);
    for (const QuestionKindInfo &kind : kKinds)
        row(kind.label);
    // What the drill says to a child.
    row(texts::kChooseAndStart);
    row(texts::kTypeAnswer);
    row(texts::kSeeAnswerEarly);
    row(texts::kSeeAnswer);
    row(texts::kNextQuestion);
    row(texts::kQuizOverTail);
    row(texts::kCountCaption);
    row(texts::kCountPrompt);
    row(texts::kPrinting);
    row(texts::kNameLabel);
    row(records_texts::kRecordsToday);
}

void KanjiYearsTest::childTextsHaveReadings()
{
    QFETCH(QByteArray, text);
    // Passing in year 1 does not cover the later years: a run shrinks as kanji are learned, as 換算
    // does to 換 in year 2, and the shorter run needs a reading too.
    for (int year = kFirstSchoolYear; year <= 3; ++year) {
        const RubyReading reading = rubyText(text.toStdString(), year);
        // On failure the message shows the whole text with the unread runs in braces, which tells
        // which words the table lacks.
        QVERIFY2(reading.unread.empty(),
                 qPrintable(QString("year %1: %2").arg(year).arg(QString::fromUtf8(
                     marked(reading.ruby.text, reading.ruby.readings, reading.unread)))));
    }
}

QTEST_APPLESS_MAIN(KanjiYearsTest)
#include "test_kanji_years.moc"
