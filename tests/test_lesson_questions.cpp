// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The questions of each school year's lessons: only numbers, places, units
// and mixed units the year has learned, and every answer right by the
// units' own powers of ten, worked out here on the digits.
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/seeded_random.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each unit as a power of ten of its measure's base: lengths in m, volumes
// in L (1 cm³ = 1 mL), weights in g, areas in m², ratios in whole ones.
const std::map<std::string, int> kExponents{
    {"mm", -3}, {"cm", -2}, {"m", 0}, {"km", 3},         {"mL", -3}, {"dL", -1}, {"L", 0}, {"cm³", -3},
    {"m³", 3},  {"g", 0},   {"kg", 3}, {"t", 6},         {"cm²", -4}, {"m²", 0}, {"a", 2}, {"ha", 4},
    {"km²", 6}, {"%", -2},  {"", 0},
};

// What a year has learned by the Course of Study: the most decimal places,
// the numbers it counts to, its units and the mixed units (larger, smaller)
// its textbooks practise; each year knows its earlier years' too.
struct Learned {
    // The most digits after the point; 0 allows whole numbers alone.
    int places;
    // An exclusive bound on the part before the point: with 10000 the largest whole number allowed
    // is 9999.
    qint64 countsTo;
    std::set<std::string> units;
    std::set<std::pair<std::string, std::string>> mixed;
};

// One record grows from year to year and is copied into the map at each stage, so the order of the
// statements matters: a unit inserted before years[3] is set belongs to year 3 and all later ones.
// Other years than 2 to 5 have no entry, and at() throws for them.
std::map<int, Learned> learnedByYear()
{
    std::map<int, Learned> years;
    Learned learned{0, 10000, {"mm", "cm", "m", "mL", "dL", "L"}, {{"m", "cm"}, {"cm", "mm"}, {"L", "dL"}}};
    years[2] = learned;
    learned.places = 1;
    learned.countsTo = 100000000;
    learned.units.insert({"km", "g", "kg", "t"});
    learned.mixed.insert({{"km", "m"}, {"kg", "g"}, {"t", "kg"}, {"L", "mL"}});
    years[3] = learned;
    learned.places = 3;
    learned.countsTo = 1000000000000;
    learned.units.insert({"cm²", "m²", "km²", "a", "ha"});
    years[4] = learned;
    learned.units.insert({"cm³", "m³", "%", ""});
    years[5] = learned;
    return years;
}

// A decimal held as integers, so that comparisons are exact: 2.47 is whole 247 with places 2.
// Trailing zeros count, so 2.50 is 250 with places 2.
struct Digits {
    qint64 whole = 0; // the number times 10^places
    int places = 0;
};

// Takes plain ASCII digits with at most one point between them. An empty text, a sign, a space or
// a point at either end gives no value, so a badly formed number in a question fails the test
// instead of being read as something else.
std::optional<Digits> digitsOf(const std::string &number)
{
    Digits digits;
    bool point = false;
    if (number.empty() || number.front() == '.' || number.back() == '.')
        return std::nullopt;
    for (const char character : number) {
        // A second point fails this condition, is no digit either, and so ends in the nullopt
        // below.
        if (character == '.' && !point) {
            point = true;
        } else if (character >= '0' && character <= '9') {
            digits.whole = digits.whole * 10 + (character - '0');
            digits.places += point ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    return digits;
}

// Zero and negative exponents both give 1, so callers must not pass a negative one: it would go
// unnoticed and give a wrong number.
qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// The parts' sum in units of 10^floor of the measure's base, exactly.
qint64 total(int kind, const std::vector<QuantityPart> &parts, int floor)
{
    qint64 sum = 0;
    for (const QuantityPart &part : parts) {
        // Dereferenced without a check: the numbers must have passed digitsOf before, as the test
        // sees to for each part of a question.
        const Digits digits = *digitsOf(part.number);
        // The decimal places move into the exponent. 2.50 m becomes 250 with exponent 0 - 2 = -2,
        // the same as 250 cm with exponent -2 and no places.
        const int exponent = kExponents.at(unitText(kind, part.larger, UnitStyle::Textbook)) - digits.places;
        // floor must be no higher than the exponent of any part. With floor -2, 1m20cm is 1 × 100
        // + 20 × 1 = 120, equal to 120cm.
        sum += digits.whole * powerOfTen(exponent - floor);
    }
    return sum;
}

QString shown(const QuantityQuestion &question)
{
    return QString::fromStdString(partsText(question.kind, question.given, UnitStyle::Textbook) + " = " +
                                  partsText(question.kind, question.asked, UnitStyle::Textbook, true));
}

// The answer typed as a child on a tablet may: full-width digits and point.
std::string fullWidth(const std::string &number)
{
    // ０ to ９ are U+FF10 to U+FF19: the same first two bytes in UTF-8.
    const std::string zero = "０";
    std::string typed;
    // The last byte of ０ is 0x90, so 7 gives 0x97 and 9 gives 0x99, with no carry into the bytes
    // before it. Characters other than digits and the point are not expected here.
    for (const char character : number) {
        if (character == '.')
            typed += "．";
        else
            typed += zero.substr(0, 2) + static_cast<char>(zero[2] + (character - '0'));
    }
    return typed;
}

} // namespace

class TestLessonQuestions : public QObject {
    Q_OBJECT

private slots:
    void onlyWhatTheYearHasLearned_data();
    void onlyWhatTheYearHasLearned();
    void typedAnswers();
    void drillTextsAsParts();
};

void TestLessonQuestions::onlyWhatTheYearHasLearned_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("whole");
    // These years must have entries in learnedByYear, where the test looks them up.
    for (const int year : {2, 3, 4, 5}) {
        for (const bool whole : {false, true})
            QTest::addRow("year %d%s", year, whole ? ", whole numbers" : "") << year << whole;
    }
}

// Draws 6 × 200 = 1200 questions for each kind of the year and holds every one to what the year
// has learned, then to exact equality of both sides. The order matters: each number is parsed and
// its unit looked up before total relies on both.
void TestLessonQuestions::onlyWhatTheYearHasLearned()
{
    QFETCH(int, year);
    QFETCH(bool, whole);
    const Learned learned = learnedByYear().at(year);
    const std::vector<int> kinds = kindsOfGrade(year);
    QVERIFY2(!kinds.empty(), "every year from 2 to 5 has lessons");
    std::set<std::pair<std::string, std::string>> mixedSeen;
    std::set<std::pair<std::string, std::string>> mixedAsked;
    for (const int kind : kinds) {
        for (std::uint32_t seed = 0; seed < 6; ++seed) {
            // The seed and the kind fix the sequence, so a failure comes back on the next run. The
            // draws share one generator, so the later ones depend on those before.
            SeededRandom random(seed, static_cast<std::uint32_t>(kind));
            for (int draw = 0; draw < 200; ++draw) {
                const QuantityQuestion question = drawLessonQuestion(kind, year, whole, random);
                const QByteArray what = shown(question).toUtf8();
                QCOMPARE(question.kind, kind);
                QVERIFY2(!question.given.empty() && question.given.size() <= 2, what);
                QVERIFY2(!question.asked.empty() && question.asked.size() <= 2, what);
                // With at most three parts, no more than one side can be in mixed units.
                QVERIFY2(question.given.size() + question.asked.size() <= 3, what);
                // Becomes the lowest exponent found on either side, the common scale for total. It
                // starts at 0, so larger units alone, such as kg and t, are still counted in the
                // base unit.
                int floor = 0;
                for (const auto *parts : {&question.given, &question.asked}) {
                    for (const QuantityPart &part : *parts) {
                        const std::optional<Digits> digits = digitsOf(part.number);
                        QVERIFY2(digits, what);
                        QVERIFY2(digits->places <= learned.places, what);
                        // The integer division drops the decimals: 2.47 is 247 / 100 = 2.
                        QVERIFY2(digits->whole / powerOfTen(digits->places) < learned.countsTo, what);
                        // Rules out zero in any part, so a mixed quantity such as 1m0cm does not
                        // pass.
                        QVERIFY2(digits->whole > 0, what);
                        // The whole option is checked on the larger unit's numbers alone; a
                        // decimal in the smaller unit is not refused here.
                        if (whole && part.larger)
                            QVERIFY2(digits->places == 0, what);
                        const std::string unit = unitText(kind, part.larger, UnitStyle::Textbook);
                        QVERIFY2(learned.units.count(unit) == 1, what);
                        floor = std::min(floor, kExponents.at(unit) - digits->places);
                    }
                }
                // The other unit is asked: a conversion, and the same quantity.
                QVERIFY2(question.given.size() == 2 || question.asked.size() == 2 ||
                             question.given.front().larger != question.asked.front().larger,
                         what);
                // Both sides are summed on the same scale, so integers are compared and no
                // rounding can hide a wrong answer or spoil a right one.
                QVERIFY2(total(kind, question.given, floor) == total(kind, question.asked, floor), what);
                for (const auto *parts : {&question.given, &question.asked}) {
                    if (parts->size() != 2)
                        continue;
                    // 1m20cm: a whole number of the larger unit, then fewer of
                    // the smaller than make one larger.
                    const QuantityPart &larger = parts->front();
                    const QuantityPart &smaller = parts->back();
                    QVERIFY2(larger.larger && !smaller.larger, what);
                    QVERIFY2(digitsOf(larger.number)->places == 0 && digitsOf(smaller.number)->places == 0, what);
                    // One larger unit is the limit for the smaller part: for m and cm at floor -2
                    // it is 100, so 1m99cm passes and 1m100cm does not.
                    const std::vector<QuantityPart> one{{"1", true}};
                    QVERIFY2(total(kind, {smaller}, floor) < total(kind, one, floor), what);
                    const std::pair<std::string, std::string> pair{unitText(kind, true, UnitStyle::Textbook),
                                                                   unitText(kind, false, UnitStyle::Textbook)};
                    // The pair must be one the year practises: both units being known is not
                    // enough.
                    QVERIFY2(learned.mixed.count(pair) == 1, what);
                    (parts == &question.given ? mixedSeen : mixedAsked).insert(pair);
                }
            }
        }
    }
    // Mixed units come both ways in the years that practise them.
    QCOMPARE(mixedSeen, mixedAsked);
    // Mixed units must turn up in years 2 and 3. In years 4 and 5 there may be none, and the
    // comparison above then holds for two empty sets.
    if (year <= 3)
        QVERIFY(!mixedSeen.empty());
}

// Judges typed answers against two fixed questions, one asking for 1m35cm in two boxes and one
// asking for 2.47m in a single box.
void TestLessonQuestions::typedAnswers()
{
    const int cmM = *kindOfName("cm-m");
    // The flag in a part is true for the larger unit: 135 cm is given, and 1 m and 35 cm are
    // asked, in the order of the boxes.
    const QuantityQuestion toMixed{cmM, {{"135", false}}, {{"1", true}, {"35", false}}};
    const QuantityQuestion toLarger{cmM, {{"247", false}}, {{"2.47", true}}};
    struct Case {
        const char *name;
        // A reference, so the questions must outlive the cases; both are locals declared before
        // the table.
        const QuantityQuestion &question;
        std::vector<std::string> typed;
        bool right;
    };
    // Each box is judged in its place and by value: 2.470 is right for 2.47, while 135 alone is
    // wrong for 1m35cm, though it names the same length in cm.
    const Case cases[] = {
        {"both boxes", toMixed, {"1", "35"}, true},
        {"full-width digits", toMixed, {fullWidth("1"), fullWidth("35")}, true},
        {"the first box wrong", toMixed, {"2", "35"}, false},
        {"the second box wrong", toMixed, {"1", "53"}, false},
        {"the boxes swapped", toMixed, {"35", "1"}, false},
        {"one box left empty", toMixed, {"1", ""}, false},
        {"only one answer", toMixed, {"135"}, false},
        {"a decimal", toLarger, {"2.47"}, true},
        {"a decimal in full width", toLarger, {fullWidth("2.47")}, true},
        {"trailing zero", toLarger, {"2.470"}, true},
        {"ten times too many", toLarger, {"24.7"}, false},
        {"not a number", toLarger, {"にてん"}, false},
    };
    for (const Case &each : cases)
        QVERIFY2(answeredRight(each.question, each.typed) == each.right, each.name);
}

// Checks that the texts of a drill question turn into the same parts as a lesson question, so both
// can be handled alike.
void TestLessonQuestions::drillTextsAsParts()
{
    struct Case {
        const char *kind;
        const char *question;
        const char *unit;
        const char *answer;
        QuantityQuestion parts;
    };
    // The padding spaces go, but the digits stay as written: "  2.50" becomes 2.50, not 2.5. The
    // two percent rows show both directions: 0.35 is in the larger unit and 35 in the smaller,
    // whichever is asked.
    const Case cases[] = {
        {"cm-m", "   250cm", "m", "  2.50", {*kindOfName("cm-m"), {{"250", false}}, {{"2.50", true}}}},
        {"cm2-m2", "11.1608平方m", "平方cm", " 111608", {*kindOfName("cm2-m2"), {{"11.1608", true}}, {{"111608", false}}}},
        {"percent", "  0.35", "％", "    35", {*kindOfName("percent"), {{"0.35", true}}, {{"35", false}}}},
        {"percent", "   35％", "小数", "  0.35", {*kindOfName("percent"), {{"35", false}}, {{"0.35", true}}}},
    };
    for (const Case &each : cases) {
        const int kind = *kindOfName(each.kind);
        QCOMPARE(quantityOfDrillTexts(kind, each.question, each.unit, each.answer), each.parts);
    }
    // The style decides how the unit is spelled: this area is m² in textbook style, though the
    // drill text above writes 平方m.
    QCOMPARE(partsText(*kindOfName("cm2-m2"), {{"11.1608", true}}, UnitStyle::Textbook), std::string("11.1608m²"));
    QCOMPARE(partsText(*kindOfName("cm3-l"), {{"3", true}}, UnitStyle::Drill), std::string("3ﾘｯﾄﾙ"));
}

QTEST_APPLESS_MAIN(TestLessonQuestions)
#include "test_lesson_questions.moc"
