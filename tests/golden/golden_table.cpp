// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "golden_table.h"

#include "class_records/class_csv.h"
#include "class_records/class_figures_json.h"
#include "class_records/class_roll.h"
#include "class_records/hand_in_reading.h"
#include "core/correct_rate.h"
#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/number_text.h"
#include "core/quantity_question.h"
#include "core/seeded_random.h"
#include "core/typed_answer.h"
#include "core/whole_number_text.h"
#include "practice/explanation.h"
#include "practice/mistake_boxes.h"
#include "practice/practice_course.h"
#include "practice/spoken_text.h"
#include "records/json.h"
#include "records/mistake_kind.h"
#include "records/record_chart.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/period_entries.h"
#include "records/record_json.h"
#include "records/records_summary.h"
#include "records/xapi_statements.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_fields.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/mistake_sheets.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A reading as the bits of its double: equal texts, equal doubles.
std::string bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr const char *kHex = "0123456789abcdef";
    std::string text = "0x";
    for (int shift = 60; shift >= 0; shift -= 4)
        text += kHex[(bits >> shift) & 0xF];
    return text;
}

void addSet(std::string &table, const SheetOptions &options, int set, const std::string &label)
{
    for (const SheetEntry &entry : drawSet(options, set))
        table += label + "\t" + entry.questionText + "\t" + entry.answerText + "\t" + entry.answerUnit + "\n";
}

// A pupil's records as the page hands them back: two days in Japan and one
// quiz in New York at the same moment, a step kept twice, a record of a
// newer version and a broken one.
constexpr const char *kRecords = R"([
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":0,"type":"start","time":1798585200000,"zone":540,"kind":"mm-cm","total":3,"whole":false},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":1,"type":"question","time":1798585201000,"zone":540,"kind":"mm-cm","number":1,"question":"    30mm","answer":"   3","value":3,"unit":"cm"},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":2,"type":"answer","time":1798585205000,"zone":540,"kind":"mm-cm","number":1,"question":"    30mm","answer":"   3","value":3,"unit":"cm","typed":"30","right":false,"first":true,"ms":4000},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":3,"type":"answer","time":1798585208000,"zone":540,"kind":"mm-cm","number":1,"question":"    30mm","answer":"   3","value":3,"unit":"cm","typed":"3","right":true,"first":false,"ms":7000},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":4,"type":"question","time":1798585209000,"zone":540,"kind":"mm-cm","number":2,"question":"     3cm","answer":"    30","value":30,"unit":"mm"},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":5,"type":"answer","time":1798585213000,"zone":540,"kind":"mm-cm","number":2,"question":"     3cm","answer":"    30","value":30,"unit":"mm","typed":"0.3","right":false,"first":true,"ms":4000},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":5,"type":"answer","time":1798585213000,"zone":540,"kind":"mm-cm","number":2,"question":"     3cm","answer":"    30","value":30,"unit":"mm","typed":"0.3","right":false,"first":true,"ms":4000},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":6,"type":"reveal","time":1798585215000,"zone":540,"kind":"mm-cm","number":2,"question":"     3cm","answer":"    30","value":30,"unit":"mm"},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":7,"type":"question","time":1798585216000,"zone":540,"kind":"mm-cm","number":3,"question":"    12mm","answer":"   1.2","value":1.2,"unit":"cm"},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":8,"type":"answer","time":1798585219000,"zone":540,"kind":"mm-cm","number":3,"question":"    12mm","answer":"   1.2","value":1.2,"unit":"cm","typed":"1.2","right":true,"first":true,"ms":3000},
{"v":1,"quiz":"0b8e1c52-6f0a-4d3e-9a41-7c2f5e8d9b10","step":9,"type":"end","time":1798585219000,"zone":540,"kind":"mm-cm","correct":1,"asked":3,"rate":33},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":0,"type":"start","time":1798671600000,"zone":540,"kind":"percent","total":2,"whole":false},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":1,"type":"question","time":1798671601000,"zone":540,"kind":"percent","number":1,"question":"  0.35","answer":"    35","value":35,"unit":"％"},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":2,"type":"answer","time":1798671606000,"zone":540,"kind":"percent","number":1,"question":"  0.35","answer":"    35","value":35,"unit":"％","typed":"53","right":false,"first":true,"ms":5000},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":3,"type":"answer","time":1798671609000,"zone":540,"kind":"percent","number":1,"question":"  0.35","answer":"    35","value":35,"unit":"％","typed":"35","right":true,"first":false,"ms":8000},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":4,"type":"question","time":1798671610000,"zone":540,"kind":"percent","number":2,"question":"   35％","answer":"  0.35","value":0.35,"unit":"小数"},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":5,"type":"answer","time":1798671614000,"zone":540,"kind":"percent","number":2,"question":"   35％","answer":"  0.35","value":0.35,"unit":"小数","typed":"0.35","right":true,"first":true,"ms":4000},
{"v":1,"quiz":"5d7a9e33-2b1c-4f08-8e6d-41a0c9b7f2e4","step":6,"type":"end","time":1798671614000,"zone":540,"kind":"percent","correct":1,"asked":2,"rate":50},
{"v":1,"quiz":"c41f0d6e-8a27-4b95-b3e0-9d6a2f1c7e58","step":0,"type":"start","time":1798671600000,"zone":-300,"kind":"m-km","total":10,"whole":false},
{"v":1,"quiz":"c41f0d6e-8a27-4b95-b3e0-9d6a2f1c7e58","step":1,"type":"question","time":1798671601000,"zone":-300,"kind":"m-km","number":1,"question":"  500m","answer":" 0.5","value":0.5,"unit":"km"},
{"v":1,"quiz":"c41f0d6e-8a27-4b95-b3e0-9d6a2f1c7e58","step":2,"type":"answer","time":1798671609000,"zone":-300,"kind":"m-km","number":1,"question":"  500m","answer":" 0.5","value":0.5,"unit":"km","typed":"ア\"<&>","right":false,"first":true,"ms":8000},
{"v":2,"quiz":"e2a4c6b8-0d1f-4a3c-8e5b-7f9a1c3e5d70","step":0,"type":"start","time":1798671600000,"zone":540,"kind":"mm-cm","total":10,"whole":false,"device":"new"},
{"v":1,"quiz":"e2a4c6b8-0d1f-4a3c-8e5b-7f9a1c3e5d70","step":1,"type":"answer"}
])";

// A place-value table as "m|(10cm)|cm: 2.|5| / 2|5|0", a point after the
// digit it follows.
std::string placeTableText(const PlaceTable &table)
{
    std::string text;
    for (const PlaceColumn &column : table.columns)
        text += (text.empty() ? "" : "|") + column.label;
    text += ":";
    for (const PlaceRow &row : table.rows) {
        text += text.back() == ':' ? " " : " / ";
        for (std::size_t column = 0; column < row.digits.size(); ++column) {
            text += (column == 0 ? "" : "|") + row.digits[column];
            if (row.pointAfter == static_cast<int>(column))
                text += ".";
        }
    }
    return text;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : " / ") + line;
    return text;
}

// Ten times a number, its point moved: "2.5" → "25", "0.48" → "4.8", "3" → "30".
std::string timesTen(const std::string &number)
{
    const std::size_t point = number.find('.');
    if (point == std::string::npos)
        return number + "0";
    std::string whole = number.substr(0, point) + number.substr(point + 1, 1);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string rest = number.substr(point + 2);
    return rest.empty() ? whole : whole + "." + rest;
}

void addExplanation(std::string &table, const std::string &label, const QuantityQuestion &question,
                    const std::vector<std::string> &typed)
{
    const Explanation explanation = explainQuestion(question, typed);
    std::string answers;
    for (const std::string &each : typed)
        answers += "[" + each + "]";
    table += label + " " + answers + "\t" + joined(explanationLines(explanation)) + "\t" +
             placeTableText(explanation.places) + "\t" + spokenQuestion(question) + "\t" +
             joined(spokenExplanation(explanation)) + "\n";
}

// A pupil's first tries over days, as the drill keeps them: "a0W" is the
// question a (10mm = □cm, b 20mm, …) missed on day 0, "x3R" 240cm = □m (y
// 480cm) right on day 3, each a minute after the one before from 9:00 in
// Japan.
std::vector<RecordEntry> practiceRecords(std::int64_t dayOne)
{
    std::vector<RecordEntry> entries;
    std::int32_t step = 0;
    for (const char *answer : {"a0W", "b0W", "a0R", "c0R", "d0R", "e0R", "f0R", "x1W", "a1R", "b1W", "b1R", "x1R",
                               "b2R", "g2W", "g3R", "a4R", "x4R", "b5R", "g5R", "c5R", "d5R", "e5R", "f5R", "x7R",
                               "g8R", "a11R", "b12W", "b13R", "a25R"}) {
        const std::string text = answer;
        const bool metres = text[0] >= 'x';
        const int n = metres ? (text[0] - 'x' + 1) * 240 : (text[0] - 'a' + 1) * 10;
        RecordEntry entry;
        entry.type = RecordEntry::Type::Answer;
        entry.quiz = "practice";
        entry.step = step;
        entry.time = dayOne + std::int64_t{std::atoi(text.substr(1, text.size() - 2).c_str())} * 86400000 + 9 * 3600000 + step * 60000;
        entry.zoneMinutes = 540;
        entry.kind = metres ? "cm-m" : "mm-cm";
        entry.questionText = (metres ? "   " : "    ") + std::to_string(n) + (metres ? "cm" : "mm");
        entry.answerText = metres ? " " + std::to_string(n / 100) + "." + std::to_string(n % 100) : "   " + std::to_string(n / 10);
        entry.answerUnit = metres ? "m" : "cm";
        entry.right = text.back() == 'R';
        entry.firstTry = true;
        entries.push_back(entry);
        ++step;
    }
    return entries;
}

} // namespace

std::string goldenTable()
{
    std::string table = "# seeded draws: seed, kind, whole numbers only; question, answer, unit\n";
    for (const std::uint32_t seed : {0u, 1u, 4711u, 4294967295u}) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (const bool whole : {false, true}) {
                SheetOptions options;
                options.kinds = {kind};
                options.count = 4;
                options.wholeOnly = whole;
                options.seed = seed;
                addSet(table, options, 0, std::to_string(seed) + " " + questionKind(kind).name + (whole ? " whole" : ""));
            }
        }
        SheetOptions mixed;
        mixed.kinds = {0, 3, 5, 8, 10};
        mixed.count = 12;
        mixed.sets = 3;
        mixed.seed = seed;
        addSet(table, mixed, 2, std::to_string(seed) + " mixed, set 3");
    }

    table += "# school years: years and kinds, the kinds they give; question, answer, unit\n";
    for (const auto &[label, grades, kinds] : std::array<std::tuple<const char *, std::vector<int>, std::vector<int>>, 3>{{
             {"grade 2", {2}, {}}, {"grade 3, percent", {3}, {10}}, {"grades 2 to 5", {2, 3, 4, 5}, {}}}}) {
        SheetOptions options;
        options.kinds = chosenKinds({kinds, grades});
        options.year = grades.back();
        options.count = 12;
        options.sets = 2;
        options.seed = 4711;
        std::string names;
        for (const int kind : options.kinds)
            names += std::string(" ") + questionKind(kind).name;
        table += std::string(label) + "\tkinds" + names + "\n";
        addSet(table, options, 1, std::string(label) + ", set 2");
    }

    table += "# lessons: year, kind, seed, whole numbers only; given, asked, as textbooks write them\n";
    for (const KindYearNumbers &numbers : kKindYears) {
        const int kind = *kindOfName(numbers.kind);
        for (const std::uint32_t seed : {0u, 4711u}) {
            for (const bool whole : {false, true}) {
                SeededRandom random(seed, static_cast<std::uint32_t>(numbers.year));
                std::string row = std::to_string(numbers.year) + " " + numbers.kind + " " + std::to_string(seed) +
                                  (whole ? " whole" : "");
                for (int question = 0; question < 8; ++question) {
                    const QuantityQuestion drawn = drawLessonQuestion(kind, numbers.year, whole, random);
                    row += "\t" + partsText(kind, drawn.given, UnitStyle::Textbook) + " = " +
                           partsText(kind, drawn.asked, UnitStyle::Textbook, true);
                }
                table += row + "\n";
            }
        }
    }

    table += "# number texts: value, width, decimals\n";
    for (const auto &[value, width, decimals] : std::array<std::tuple<double, int, int>, 7>{{
             {1234, 6, 0}, {12.3, 6, 1}, {0.5, 6, 3}, {3.2, 9, 6}, {0.000001, 9, 6}, {1e6, 9, 6}, {0.105, 6, 2}}}) {
        table += bitsOf(value) + " " + std::to_string(width) + " " + std::to_string(decimals) + "\t[" +
                 NumberText(value, width, decimals) + "]\n";
    }

    table += "# typed answers\n";
    for (const char *typed : {"12.5", "  -3e2", ".5", "7.", "+0.1", "0.1", "1e400", "1e-400", "4.9e-324",
                              "2.2250738585072014e-308", "123456789012345678901234567890", "12abc", "1.2.3",
                              "\xef\xbc\x91\xef\xbc\x92", "", "-", "e5", " 3200", "0.0001"}) {
        const std::optional<double> read = readTypedAnswer(typed);
        table += std::string("[") + typed + "]\t" + (read ? bitsOf(*read) : "beyond a double") + "\n";
    }

    table += "# typed counts\n";
    for (const char *typed : {"10", " 25", "+7", "-3", "2147483647", "2147483648", "1.5", "", "+-1"}) {
        const Result<std::int32_t> count = wholeNumberFromText(typed);
        table += std::string("[") + typed + "]\t" + (count ? std::to_string(*count) : count.outcome().message()) + "\n";
    }

    table += "# typed on a web page, full-width forms as their keys: the answer read, the count read\n";
    for (const char *typed : {"４９．５", "－１２", "\u3000３\u3000", "＋０．５", "１２ａ", "ー３"}) {
        const std::string keys = halfWidthForms(typed);
        const std::optional<double> read = readTypedAnswer(keys);
        const Result<std::int32_t> count = wholeNumberFromText(keys);
        table += std::string("[") + typed + "]\t[" + keys + "]\t" + (read ? bitsOf(*read) : "beyond a double") + "\t" +
                 (count ? std::to_string(*count) : count.outcome().message()) + "\n";
    }

    table += "# the maker's fields: field, typed; taken, or the refusal\n";
    for (const auto &[field, name, typed] : std::array<std::tuple<MakerField, const char *, const char *>, 8>{{
             {MakerField::Count, "count", "１２"}, {MakerField::Count, "count", "0"}, {MakerField::Sets, "sets", " 30 "},
             {MakerField::Sets, "sets", "101"}, {MakerField::Seed, "seed", "４７１１"}, {MakerField::Seed, "seed", "-1"},
             {MakerField::OnlySets, "only sets", "\u3000"}, {MakerField::OnlySets, "only sets", "３，７－９"}}}) {
        SheetOptions options;
        options.sets = 30;
        const std::optional<std::string> refused = readMakerField(field, typed, options);
        std::string taken = "count " + std::to_string(options.count) + " sets " + std::to_string(options.sets) + " seed " +
                            std::to_string(options.seed) + " only";
        for (const int set : options.onlySets)
            taken += " " + std::to_string(set + 1);
        table += std::string(name) + " [" + typed + "]\t" + (refused ? *refused : taken) + "\n";
    }

    table += "# correct rates: right, asked\n";
    for (const auto &[right, asked] : std::array<std::pair<std::int32_t, std::int32_t>, 5>{{{0, 0}, {1, 3}, {2, 3}, {100, 100}, {2147483647, 2147483647}}})
        table += std::to_string(right) + " " + std::to_string(asked) + "\t" + std::to_string(correctRate(right, asked)) + "\n";

    table += "# records read back: read, newer, broken; each record as the drill page writes it\n";
    const RecordReading reading = readRecords(kRecords);
    table += std::to_string(reading.entries.size()) + " " + std::to_string(reading.newer) + " " +
             std::to_string(reading.broken) + "\n";
    for (const RecordEntry &entry : reading.entries)
        table += recordJson(entry) + "\n";

    table += "# record figures: from, to; the records page's JSON\n";
    constexpr std::int64_t kDayOne = 1798556400000; // 2026-12-30 00:00 in Japan
    for (const auto &[from, to] : std::array<std::pair<std::int64_t, std::int64_t>, 3>{{
             {0, 4102444800000}, {kDayOne, kDayOne + 86400000}, {kDayOne + 86400000, 4102444800000}}}) {
        table += std::to_string(from) + " " + std::to_string(to) + "\t" +
                 recordFiguresJson(recordFigures(reading.entries, from, to)) + "\n";
    }

    table += "# record chart: from, to; the SVG element\n";
    for (const auto &[from, to] : std::array<std::pair<std::int64_t, std::int64_t>, 2>{{{0, 4102444800000}, {0, 1}}})
        table += std::to_string(from) + " " + std::to_string(to) + "\t" + recordChart(recordFigures(reading.entries, from, to)) + "\n";

    // The same records handed in by a pupil, and a QR code's summary of
    // another, read into a class; the table as a JSON string (it has CRLFs).
    table += "# class: the statements handed in; a QR code's text, as a JSON string\n";
    const Pupil pupil{"山田 花子", "3年2組 15番", "https://soratoko.example.jp", ""};
    const std::string statements = xapiStatements(periodEntries(reading.entries, INT64_MIN, INT64_MAX), pupil);
    const std::string code = "SRTK1\n花子\n3年2組 8番\n20261230-20261230\n1.07051c";
    table += statements + "\n" + nlohmann::json(code).dump() + "\n";
    ClassRoll roll;
    roll.addHandIn(readHandIn(statements));
    roll.addSummary(readSummary(code).summary);
    table += "# class figures; the class's table as a JSON string; each pupil's wrong questions\n";
    table += classFiguresJson(roll) + "\n" + nlohmann::json(classCsv(roll)).dump() + "\n";
    for (const ClassPupil &each : roll.pupils())
        table += wrongQuestionsJson(each) + "\n";

    table += "# mistakes: kind, answer unit, expected, typed; the mistake and its power of ten\n";
    for (const auto &[kind, unit, expected, typed] : std::array<std::tuple<int, const char *, double, const char *>, 8>{{
             {1, "m", 0.1, "0.01"}, {1, "m", 0.1, "1000"}, {1, "m", 0.3, "0.30000000000000004"}, {1, "m", 0.3, "0.3e1"},
             {10, "％", 35, "0.0035"}, {8, "立方cm", 1, "1e-12"}, {6, "平方km", 3.2, "3.02"}, {0, "cm", 0.1, "-0.1"}}}) {
        const Mistake mistake = mistakeOf(kind, unit, expected, typed);
        table += std::string(questionKind(kind).name) + " " + unit + " " + bitsOf(expected) + " [" + typed + "]\t" +
                 mistakeKindName(mistake.kind) + " " + std::to_string(mistake.power) + "\n";
    }

    table += "# explanations: year, kind, question, answers typed; lines, place-value table, spoken question, spoken lines\n";
    for (const KindYearNumbers &numbers : kKindYears) {
        const int kind = *kindOfName(numbers.kind);
        SeededRandom random(4711, static_cast<std::uint32_t>(numbers.year));
        for (int question = 0; question < 2; ++question) {
            const QuantityQuestion drawn = drawLessonQuestion(kind, numbers.year, false, random);
            std::vector<std::string> right;
            for (const QuantityPart &part : drawn.asked)
                right.push_back(part.number);
            std::vector<std::string> tenTimes = right;
            tenTimes.front() = timesTen(tenTimes.front());
            const std::string label = std::to_string(numbers.year) + " " + numbers.kind + " " +
                                      partsText(kind, drawn.given, UnitStyle::Textbook);
            addExplanation(table, label, drawn, right);
            addExplanation(table, label, drawn, tenTimes);
        }
    }
    for (const auto &[kind, given, asked, typed] : std::array<std::tuple<int, QuantityPart, QuantityPart, const char *>, 4>{{
             {1, {"3", true}, {"300", false}, "0.03"}, {1, {"300", false}, {"3", true}, "30000"},
             {10, {"58", false}, {"0.58", true}, "0.0058"}, {8, {"2", true}, {"2000000", false}, "0.000002"}}}) {
        addExplanation(table, std::string(questionKind(kind).name) + " " + given.number, {kind, {given}, {asked}}, {typed});
    }

    table += "# mistakes asked again: day; waiting, due (question, box), mm-cm done, next mm-cm question of year 3\n";
    const std::vector<RecordEntry> practice = practiceRecords(kDayOne);
    for (int day = 0; day <= 26; ++day) {
        const std::int64_t noon = kDayOne + day * std::int64_t{86400000} + 12 * 3600000;
        std::vector<RecordEntry> kept;
        for (const RecordEntry &entry : practice) {
            if (entry.time < noon)
                kept.push_back(entry);
        }
        std::string due;
        for (const BoxedQuestion &question : dueQuestions(kept, noon, 540))
            due += " " + question.questionText + ":" + std::to_string(question.box);
        SeededRandom random(4711, static_cast<std::uint32_t>(day));
        const PracticeQuestion next = nextPracticeQuestion(kept, 0, 3, noon, 540, random);
        table += std::to_string(day) + "\t" + std::to_string(waitingCount(kept, noon, 540)) + due + "\t" +
                 (doneForTheDay(kept, 0, noon, 540) ? "done" : "not done") + "\t" +
                 partsText(0, next.question.given, UnitStyle::Textbook) + " = " +
                 partsText(0, next.question.asked, UnitStyle::Textbook) + (next.mistake ? " again" : " fresh") + "\n";
    }

    table += "# mistake sets: seed, pupil; question, answer, unit\n";
    const std::vector<MistakePupil> pupils{
        {"山田 花子", {{1, {"   250cm", "m", "  2.50", {}}, 1}, {0, {"     3cm", "mm", "    30", {}}, 2}}},
        {"", {{10, {"  0.35", "％", "    35", {}}, 1}, {4, {"  1500g", "kg", " 1.500", {}}, 3}, {8, {"      2立方m", "立方cm", "2000000", {}}, 1}}}};
    for (const std::uint32_t seed : {0u, 4711u}) {
        SheetOptions options;
        options.count = 8;
        options.seed = seed;
        for (const PupilSet &set : planMistakeJob(options, pupils).sets) {
            for (const SheetEntry &entry : set.questions)
                table += std::to_string(seed) + " pupil " + std::to_string(set.pupil + 1) + "\t" + entry.questionText + "\t" +
                         entry.answerText + "\t" + entry.answerUnit + "\n";
        }
    }
    return table;
}
