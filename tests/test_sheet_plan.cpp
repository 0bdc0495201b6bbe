// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan of a job of worksheets, page by page, and what each page says
// under its rows: the footer with the set and the seed, and on an answer
// page the options that make the sheets again.
#include "core/kinds.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/option_names.h"

#include <QStringList>
#include <QTest>

namespace {

// The texts that a page draws smaller than its rows, under them: each with
// its size in points and its place, y from the end of the usable height.
class FooterCanvas final : public SheetCanvas {
public:
    explicit FooterCanvas(std::int32_t usableHeight) : usableHeight_(usableHeight) {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override
    {
        if (points_ < kSheetFontPoints)
            texts << QStringLiteral("%1pt %2 %3 [%4]").arg(points_).arg(x).arg(y - usableHeight_).arg(QString::fromStdString(text));
    }
    void setTextPoints(double points) override { points_ = points; }
    QStringList texts;

private:
    std::int32_t usableHeight_;
    double points_ = 0;
};

SheetOptions optionsOf(std::vector<int> kinds, int count, int sets, AnswerOrder answers,
                       SheetLayout layout = SheetLayout::Drill)
{
    SheetOptions options;
    options.kinds = std::move(kinds);
    options.count = count;
    options.sets = sets;
    options.answers = answers;
    options.layout = layout;
    return options;
}

// The table's first kinds, those of 3.1.0 at most.
std::vector<int> firstKinds(int count)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < count; ++kind)
        kinds.push_back(kind);
    return kinds;
}

std::vector<int> everyKind()
{
    return firstKinds(kKindCount);
}

} // namespace

Q_DECLARE_METATYPE(SheetOptions)

class SheetPlanTest : public QObject {
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void footer_data();
    void footer();
    void optionsText_data();
    void optionsText();
    void linesUnderTheRows_data();
    void linesUnderTheRows();
};

void SheetPlanTest::pages_data()
{
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("plan"); // set (from 1), Q or A, page of the set (from 1)
    QTest::newRow("pairs 10") << optionsOf({0}, 10, 2, AnswerOrder::Pairs) << 10 << "1Q1 1A1 2Q1 2A1";
    QTest::newRow("pairs 25") << optionsOf({0}, 25, 2, AnswerOrder::Pairs) << 10
                              << "1Q1 1A1 1Q2 1A2 1Q3 1A3 2Q1 2A1 2Q2 2A2 2Q3 2A3";
    QTest::newRow("end 10") << optionsOf({0}, 10, 2, AnswerOrder::End) << 10 << "1Q1 2Q1 1A1 2A1";
    QTest::newRow("end 25") << optionsOf({0}, 25, 2, AnswerOrder::End) << 10
                            << "1Q1 1Q2 1Q3 2Q1 2Q2 2Q3 1A1 1A2 1A3 2A1 2A2 2A3";
    QTest::newRow("none 10") << optionsOf({0}, 10, 2, AnswerOrder::None) << 10 << "1Q1 2Q1";
    QTest::newRow("none 25") << optionsOf({0}, 25, 2, AnswerOrder::None) << 10 << "1Q1 1Q2 1Q3 2Q1 2Q2 2Q3";
    QTest::newRow("pairs 1") << optionsOf({0}, 1, 2, AnswerOrder::Pairs) << 10 << "1Q1 1A1 2Q1 2A1";
    QTest::newRow("one set of 100") << optionsOf({0}, 100, 1, AnswerOrder::None) << 10
                                    << "1Q1 1Q2 1Q3 1Q4 1Q5 1Q6 1Q7 1Q8 1Q9 1Q10";
    // mm and cm on A4: two columns of 19 rows of 16 points, 11 mm apart.
    QTest::newRow("worksheet 38") << optionsOf({0}, 38, 2, AnswerOrder::Pairs, SheetLayout::Worksheet) << 38
                                  << "1Q1 1A1 2Q1 2A1";
    QTest::newRow("worksheet 80") << optionsOf({0}, 80, 1, AnswerOrder::End, SheetLayout::Worksheet) << 38
                                  << "1Q1 1Q2 1Q3 1A1 1A2 1A3";
    // Year 2's rows of 20 points, 14 mm apart: fifteen to a column, and one
    // column, where mixed units ask two boxes.
    SheetOptions young = optionsOf({0}, 80, 1, AnswerOrder::End, SheetLayout::Worksheet);
    young.year = 2;
    QTest::newRow("worksheet 80, year 2") << young << 15 << "1Q1 1Q2 1Q3 1Q4 1Q5 1Q6 1A1 1A2 1A3 1A4 1A5 1A6";
    SheetOptions some = optionsOf({0}, 15, 10, AnswerOrder::Pairs);
    some.onlySets = {2, 6, 7};
    QTest::newRow("only some sets, pairs") << some << 10 << "3Q1 3A1 3Q2 3A2 7Q1 7A1 7Q2 7A2 8Q1 8A1 8Q2 8A2";
    some.answers = AnswerOrder::End;
    QTest::newRow("only some sets, end") << some << 10 << "3Q1 3Q2 7Q1 7Q2 8Q1 8Q2 3A1 3A2 7A1 7A2 8A1 8A2";
}

void SheetPlanTest::pages()
{
    QFETCH(SheetOptions, options);
    QFETCH(int, perPage);
    QFETCH(QString, plan);
    QCOMPARE(questionsPerPage(options), perPage);
    QStringList planned;
    for (const PlannedPage &page : planPages(options))
        planned << QStringLiteral("%1%2%3").arg(page.set + 1).arg(page.kind == SheetKind::Answer ? 'A' : 'Q').arg(page.pair + 1);
    QCOMPARE(planned.join(' '), plan);
    QCOMPARE(pagesPerSet(options), (options.count + perPage - 1) / perPage);
}

void SheetPlanTest::footer_data()
{
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("set");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::newRow("the README's") << 30 << 1 << 4711u << "セット 2/30\u3000シード 4711" << "こたえ\u3000セット 2/30\u3000シード 4711";
    QTest::newRow("one set, seed 0") << 1 << 0 << 0u << "セット 1/1\u3000シード 0" << "こたえ\u3000セット 1/1\u3000シード 0";
    QTest::newRow("the last of the most")
        << 100 << 99 << 4294967295u << "セット 100/100\u3000シード 4294967295" << "こたえ\u3000セット 100/100\u3000シード 4294967295";
}

void SheetPlanTest::footer()
{
    QFETCH(int, sets);
    QFETCH(int, set);
    QFETCH(uint, seed);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    SheetOptions options;
    options.sets = sets;
    options.seed = seed;
    QCOMPARE(QString::fromStdString(footerText(options, set, SheetKind::Question)), question);
    QCOMPARE(QString::fromStdString(footerText(options, set, SheetKind::Answer)), answer);
}

void SheetPlanTest::optionsText_data()
{
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<QString>("text");
    QTest::newRow("the defaults") << SheetOptions() << "--kind mm-cm --count 10 --sets 1 --seed 0";
    SheetOptions options = optionsOf({3, 10}, 12, 2, AnswerOrder::End);
    options.seed = 31;
    options.wholeOnly = true;
    options.paper = Paper::B5;
    QTest::newRow("whole numbers, B5, answers at the end")
        << options << "--kind m-km --kind percent --count 12 --sets 2 --seed 31 --whole --paper B5 --answers end";
    // Every kind by its name: "all" would take in the kinds added later.
    options = optionsOf(everyKind(), 10, 1, AnswerOrder::Pairs);
    options.seed = 2;
    QTest::newRow("every kind, each named")
        << options
        << "--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 --kind m2-ha "
           "--kind cm3-m3 --kind cm3-l --kind percent --kind dl-l --kind ml-dl --kind ml-l --kind kg-t --kind m2-a "
           "--kind a-ha --count 10 --sets 1 --seed 2";
    options.kinds = firstKinds(16);
    QTest::newRow("sixteen kinds, each named")
        << options
        << "--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 --kind m2-ha "
           "--kind cm3-m3 --kind cm3-l --kind percent --kind dl-l --kind ml-dl --kind ml-l --kind kg-t --kind m2-a "
           "--count 10 --sets 1 --seed 2";
    options = optionsOf({16, 0}, 50, 30, AnswerOrder::None, SheetLayout::Worksheet);
    options.paper = Paper::Letter;
    options.seed = 4294967295u;
    QTest::newRow("in the options' order, the rest that differ")
        << options << "--kind a-ha --kind mm-cm --count 50 --sets 30 --seed 4294967295 --paper Letter --answers none --layout worksheet";
    // The larger papers by the names the command line takes.
    options = optionsOf({0}, 10, 1, AnswerOrder::Pairs);
    options.paper = paperNamed("B4").value_or(Paper::A4);
    QTest::newRow("B4") << options << "--kind mm-cm --count 10 --sets 1 --seed 0 --paper B4";
    options.paper = paperNamed("A3").value_or(Paper::A4);
    QTest::newRow("A3") << options << "--kind mm-cm --count 10 --sets 1 --seed 0 --paper A3";
    // The sets of the run only: they make the same sheets as the whole run.
    options = optionsOf({1}, 10, 30, AnswerOrder::Pairs);
    options.onlySets = {2, 6};
    QTest::newRow("only some sets") << options << "--kind cm-m --count 10 --sets 30 --seed 0";
    // A school year's numbers, after the kinds they are for.
    options = optionsOf({1, 11}, 24, 2, AnswerOrder::Pairs, SheetLayout::Worksheet);
    options.year = 3;
    QTest::newRow("a year's numbers")
        << options << "--kind cm-m --kind dl-l --numbers-of-grade 3 --count 24 --sets 2 --seed 0 --layout worksheet";
}

void SheetPlanTest::optionsText()
{
    QFETCH(SheetOptions, options);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(::optionsText(options)), text);
}

void SheetPlanTest::linesUnderTheRows_data()
{
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<QStringList>("question"); // the first question page's: size, x, y below the rows, text
    QTest::addColumn<QStringList>("answer");   // the first answer page's
    SheetOptions options;
    options.seed = 4711;
    QTest::newRow("one kind") << options << QStringList{"10pt 200 50 [セット 1/1\u3000シード 4711]"}
                              << QStringList{"10pt 200 50 [こたえ\u3000セット 1/1\u3000シード 4711]",
                                             "6pt 200 140 [--kind mm-cm --count 10 --sets 1 --seed 4711]"};
    // Options of many kinds take a second line, broken before an option,
    // which lifts the first line and the footer by a line's height.
    options = optionsOf(firstKinds(16), 100, 100, AnswerOrder::End, SheetLayout::Worksheet);
    options.seed = 4294967295u;
    options.wholeOnly = true;
    const QString footer = "10pt 200 50 [セット 1/100\u3000シード 4294967295]";
    const QString lifted = "10pt 200 -5 [こたえ\u3000セット 1/100\u3000シード 4294967295]";
    QTest::newRow("sixteen kinds, A4")
        << options << QStringList{footer}
        << QStringList{lifted,
                       "6pt 200 85 [--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 "
                       "--kind m2-ha --kind cm3-m3 --kind cm3-l --kind percent --kind dl-l --kind ml-dl --kind ml-l]",
                       "6pt 200 140 [--kind kg-t --kind m2-a --count 100 --sets 100 --seed 4294967295 --whole --answers end "
                       "--layout worksheet]"};
    options.paper = Paper::B5;
    QTest::newRow("sixteen kinds, B5")
        << options << QStringList{footer}
        << QStringList{lifted,
                       "6pt 200 85 [--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 "
                       "--kind m2-ha --kind cm3-m3 --kind cm3-l --kind percent]",
                       "6pt 200 140 [--kind dl-l --kind ml-dl --kind ml-l --kind kg-t --kind m2-a --count 100 --sets 100 "
                       "--seed 4294967295 --whole --paper B5 --answers end --layout worksheet]"};
    options.layout = SheetLayout::Drill;
    options.kinds.resize(8);
    QTest::newRow("eight kinds, B5")
        << options << QStringList{footer}
        << QStringList{lifted,
                       "6pt 200 85 [--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 "
                       "--kind m2-ha --count 100 --sets 100 --seed 4294967295 --whole]",
                       "6pt 200 140 [--paper B5 --answers end]"};
    // The wider papers hold more of the options on a line.
    options.layout = SheetLayout::Worksheet;
    options.kinds = firstKinds(16);
    options.paper = paperNamed("B4").value_or(Paper::A4);
    QTest::newRow("sixteen kinds, B4")
        << options << QStringList{footer}
        << QStringList{lifted,
                       "6pt 200 85 [--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 "
                       "--kind m2-ha --kind cm3-m3 --kind cm3-l --kind percent --kind dl-l --kind ml-dl --kind ml-l --kind kg-t "
                       "--kind m2-a --count 100]",
                       "6pt 200 140 [--sets 100 --seed 4294967295 --whole --paper B4 --answers end --layout worksheet]"};
    options.paper = paperNamed("A3").value_or(Paper::A4);
    QTest::newRow("sixteen kinds, A3")
        << options << QStringList{footer}
        << QStringList{lifted,
                       "6pt 200 85 [--kind mm-cm --kind cm-m --kind mm-m --kind m-km --kind g-kg --kind cm2-m2 --kind m2-km2 "
                       "--kind m2-ha --kind cm3-m3 --kind cm3-l --kind percent --kind dl-l --kind ml-dl --kind ml-l --kind kg-t "
                       "--kind m2-a --count 100 --sets 100 --seed 4294967295 --whole]",
                       "6pt 200 140 [--paper A3 --answers end --layout worksheet]"};
}

void SheetPlanTest::linesUnderTheRows()
{
    QFETCH(SheetOptions, options);
    QFETCH(QStringList, question);
    QFETCH(QStringList, answer);
    const PaperArea area = paperArea(options.paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    const std::vector<SheetEntry> questions = drawSet(options, 0);
    for (const SheetKind kind : {SheetKind::Question, SheetKind::Answer}) {
        FooterCanvas canvas(page.U);
        drawMakerPage(canvas, page, options, {0, 0, kind}, questions);
        QCOMPARE(canvas.texts, kind == SheetKind::Answer ? answer : question);
    }
}

QTEST_APPLESS_MAIN(SheetPlanTest)
#include "test_sheet_plan.moc"
