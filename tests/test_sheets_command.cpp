// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's command line, run as a user runs it, without a
// display; its PDFs are read back with poppler's tools.

#include "sheets_pdf_reading.h"

#include "core/kinds.h"
#include "core/quantity_question.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/maker_texts.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <numeric>
#include <cwchar>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment of a command started over ssh or from cron: no display,
// no platform chosen for it and no desktop session.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Run runSheets(const QStringList &arguments, const QString &locale = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORATOKO_SHEETS_PROGRAM), arguments);
    if (!process.waitForFinished(300000))
        qFatal("soratoko-sheets did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QStringList kindNames()
{
    QStringList names;
    for (const UnitKind &kind : unitKinds())
        names << kind.name;
    return names;
}

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class SheetsCommandTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyRowIsAnExactConversion_data();
    void everyRowIsAnExactConversion();
    void numberTextsKeepTheirLeadingBlanks();
    void pageOrder_data();
    void pageOrder();
    void seedsAndSets();
    void setsAskNoQuestionTwice_data();
    void setsAskNoQuestionTwice();
    void onlySetsAreThoseOfTheWholeRun();
    void answerKeyCarriesTheOptions();
    void answerKeyNamesKindsAndYear_data();
    void answerKeyNamesKindsAndYear();
    void worksheetLayout();
    void worksheetOfEachYear_data();
    void worksheetOfEachYear();
    void kindsByGrade_data();
    void kindsByGrade();
    void sameSeedAnywhere_data();
    void sameSeedAnywhere();
    void papers_data();
    void papers();
    void badInput_data();
    void badInput();
    void helpVersionAndKinds_data();
    void helpVersionAndKinds();
    void helpInTerminalColumns_data();
    void helpInTerminalColumns();
    void seedFromTheClockIsPrinted();
    void outputsThatAreNoPlainFile();
    void progressOnATerminalOnly();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path(const QString &name) const { return folder_->filePath(name); }
};

void SheetsCommandTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void SheetsCommandTest::everyRowIsAnExactConversion_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("whole");
    for (const QString &name : kindNames()) {
        QTest::addRow("%s", qPrintable(name)) << QStringList{name} << false;
        QTest::addRow("%s whole", qPrintable(name)) << QStringList{name} << true;
    }
    QTest::newRow("two kinds") << QStringList{QStringLiteral("mm-m"), QStringLiteral("percent")} << false;
    QTest::newRow("all") << QStringList{QStringLiteral("all")} << false;
    QTest::newRow("all whole") << QStringList{QStringLiteral("all")} << true;
    QTest::newRow("default kind") << QStringList{} << false;
}

void SheetsCommandTest::everyRowIsAnExactConversion()
{
    QFETCH(QStringList, kinds);
    QFETCH(bool, whole);
    constexpr int count = 35;
    constexpr int sets = 3;
    QStringList arguments{"--count", QString::number(count), "--sets", QString::number(sets), "--seed", "4711",
                          "--output", path("sheets.pdf")};
    for (const QString &kind : kinds)
        arguments << "--kind" << kind;
    if (whole)
        arguments << "--whole";
    const Run run = runSheets(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    QStringList allowed = kinds;
    if (allowed.isEmpty())
        allowed << QStringLiteral("mm-cm");
    if (allowed.contains(QStringLiteral("all")))
        allowed = kindNames();

    const QList<SheetPage> pages = readSheetPages(path("sheets.pdf"));
    // Pairs: question sheet, then its answer sheet, four pairs for 35 questions.
    QCOMPARE(pages.size(), sets * 4 * 2);
    QSet<QString> kindsSeen;
    for (int index = 0; index < pages.size(); index += 2) {
        const SheetPage &questions = pages[index];
        const SheetPage &answers = pages[index + 1];
        const int set = index / 8 + 1;
        const int pair = (index % 8) / 2;
        const QString where = QStringLiteral("set %1, pair %2").arg(set).arg(pair + 1);
        QCOMPARE(questions.footer, QStringLiteral("セット %1/%2 シード 4711").arg(set).arg(sets));
        QCOMPARE(answers.footer, "こたえ " + questions.footer);
        QVERIFY2(questions.hasNameBox && answers.hasNameBox, qPrintable(where));
        const int rows = pair < 3 ? 10 : count - 30;
        QCOMPARE(questions.rows.size(), rows);
        QCOMPARE(answers.rows.size(), rows);
        for (int row = 0; row < rows; ++row) {
            const QString rowWhere = where + QStringLiteral(", row %1: ").arg(row + 1) + answers.rows[row];
            const auto question = parseQuestionRow(questions.rows[row]);
            const auto answer = parseAnswerRow(answers.rows[row]);
            QVERIFY2(question && answer, qPrintable(questions.rows[row] + " / " + rowWhere));
            QCOMPARE(answer->number, question->number);
            QCOMPARE(answer->unit, question->unit);
            QCOMPARE(answer->answerUnit, question->answerUnit);
            const UnitKind *kind = kindOfUnits(*answer);
            QVERIFY2(kind, qPrintable(rowWhere));
            QVERIFY2(allowed.contains(kind->name), qPrintable(rowWhere));
            kindsSeen.insert(kind->name);
            QVERIFY2(isExactConversion(*answer, *kind), qPrintable(rowWhere));
            if (whole)
                QVERIFY2(largerNumberIsWhole(*answer, *kind), qPrintable(rowWhere));
        }
    }
    // Several kinds are mixed: 105 questions show every one of them.
    QCOMPARE(kindsSeen.size(), allowed.size());
}

void SheetsCommandTest::numberTextsKeepTheirLeadingBlanks()
{
    const Run run = runSheets({"--kind", "all", "--count", "100", "--seed", "99", "--output", path("blanks.pdf")});
    QCOMPARE(run.exitCode, 0);
    const QList<PlacedPage> pages = readPlacedPages(path("blanks.pdf"));
    QCOMPARE(pages.size(), 20);
    int checked = 0;
    for (const PlacedPage &page : pages) {
        for (const PlacedRow &row : page.rows) {
            const auto answer = parseAnswerRow(row.text);
            const auto question = answer ? std::optional<ConversionRow>() : parseQuestionRow(row.text);
            const ConversionRow &conversion = answer ? *answer : *question;
            QVERIFY2(answer || question, qPrintable(row.text));
            const UnitKind *kind = kindOfUnits(conversion);
            QVERIFY2(kind, qPrintable(row.text));
            QCOMPARE(row.leadingBlanks, leadingBlanksOf(conversion.number, conversion.unit, *kind));
            if (answer)
                QCOMPARE(row.answerBlanks, leadingBlanksOf(answer->answer, answer->answerUnit, *kind));
            ++checked;
        }
    }
    QCOMPARE(checked, 200);
}

void SheetsCommandTest::pageOrder_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("sheets"); // set and Q or A, page by page
    QTest::newRow("pairs 10") << "pairs" << 10 << QStringList{"1Q", "1A", "2Q", "2A"};
    QTest::newRow("pairs 25") << "pairs" << 25
                              << QStringList{"1Q", "1A", "1Q", "1A", "1Q", "1A", "2Q", "2A", "2Q", "2A", "2Q", "2A"};
    QTest::newRow("end 10") << "end" << 10 << QStringList{"1Q", "2Q", "1A", "2A"};
    QTest::newRow("end 25") << "end" << 25
                            << QStringList{"1Q", "1Q", "1Q", "2Q", "2Q", "2Q", "1A", "1A", "1A", "2A", "2A", "2A"};
    QTest::newRow("none 10") << "none" << 10 << QStringList{"1Q", "2Q"};
    QTest::newRow("none 25") << "none" << 25 << QStringList{"1Q", "1Q", "1Q", "2Q", "2Q", "2Q"};
    QTest::newRow("pairs 1") << "pairs" << 1 << QStringList{"1Q", "1A", "2Q", "2A"};
}

void SheetsCommandTest::pageOrder()
{
    QFETCH(QString, answers);
    QFETCH(int, count);
    QFETCH(QStringList, sheets);
    const Run run = runSheets({"--answers", answers, "--count", QString::number(count), "--sets", "2", "--seed",
                               "5", "--output", path("order.pdf")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(pdfPageCount(path("order.pdf")), sheets.size());

    const QList<SheetPage> pages = readSheetPages(path("order.pdf"));
    QStringList seen;
    for (const SheetPage &page : pages) {
        const QString set = page.footer.section(QStringLiteral("セット "), 1).section(QLatin1Char('/'), 0, 0);
        const bool answerSheet = !page.rows.isEmpty() && parseAnswerRow(page.rows.first()).has_value();
        seen << set + (answerSheet ? "A" : "Q");
    }
    QCOMPARE(seen, sheets);
    // An answer sheet answers its question sheet row for row, wherever it stands.
    QMap<QString, QStringList> questionsOfSet;
    QMap<QString, QStringList> answersOfSet;
    for (int index = 0; index < pages.size(); ++index) {
        for (const QString &row : pages[index].rows) {
            if (const auto answer = parseAnswerRow(row))
                answersOfSet[sheets[index].left(1)] << answer->number + answer->unit;
            else if (const auto question = parseQuestionRow(row))
                questionsOfSet[sheets[index].left(1)] << question->number + question->unit;
        }
    }
    QCOMPARE(questionsOfSet.value("1").size(), count);
    if (answers != QLatin1String("none"))
        QCOMPARE(answersOfSet, questionsOfSet);
    else
        QVERIFY(answersOfSet.isEmpty());
}

void SheetsCommandTest::seedsAndSets()
{
    const QStringList common{"--kind", "all", "--count", "20", "--sets", "3"};
    QVERIFY(runSheets(common + QStringList{"--seed", "123", "--output", path("a.pdf")}).exitCode == 0);
    QVERIFY(runSheets(common + QStringList{"--seed", "123", "--output", path("b.pdf")}).exitCode == 0);
    QVERIFY(runSheets(common + QStringList{"--seed", "124", "--output", path("c.pdf")}).exitCode == 0);

    const QString first = pdfText(path("a.pdf"));
    QVERIFY(!first.isEmpty());
    QCOMPARE(pdfText(path("b.pdf")), first);
    const QList<SheetPage> pages = readSheetPages(path("a.pdf"));
    const QList<SheetPage> otherSeed = readSheetPages(path("c.pdf"));
    QCOMPARE(pages.size(), 12);
    QCOMPARE(otherSeed.size(), 12);
    // Every set, and every set of another seed, has questions of its own.
    QSet<QStringList> questionSheets;
    for (const QList<SheetPage> &document : {pages, otherSeed}) {
        for (int index = 0; index < document.size(); index += 2)
            questionSheets.insert(document[index].rows);
    }
    QCOMPARE(questionSheets.size(), 12);
}

void SheetsCommandTest::setsAskNoQuestionTwice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pool"); // the different questions the kinds can give
    // Whole numbers: 10 numbers a kind, asked either way.
    QTest::newRow("mm-cm whole, 10 of 20, 30 sets") << QStringList{"--kind", "mm-cm", "--whole", "--count", "10", "--sets", "30"} << 20;
    QTest::newRow("mm-cm whole, all 20") << QStringList{"--kind", "mm-cm", "--whole", "--count", "20", "--sets", "5"} << 20;
    QTest::newRow("percent whole, 25 of 20: a second round") << QStringList{"--kind", "percent", "--whole", "--count", "25", "--sets", "4"} << 20;
    QTest::newRow("m2-km2 whole, 40 of 38") << QStringList{"--kind", "m2-km2", "--whole", "--count", "40", "--sets", "3"} << 38;
    QTest::newRow("two kinds whole, 40 of 40") << QStringList{"--kind", "g-kg", "--kind", "cm3-l", "--whole", "--count", "40", "--sets", "3"} << 40;
    QTest::newRow("all kinds, 100") << QStringList{"--kind", "all", "--count", "100", "--sets", "3"} << 100000;
}

// No question comes twice in a set while the kinds still have one that has
// not been asked; after that, a new round of them.
void SheetsCommandTest::setsAskNoQuestionTwice()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pool);
    const int count = arguments[arguments.indexOf("--count") + 1].toInt();
    const int sets = arguments[arguments.indexOf("--sets") + 1].toInt();
    QCOMPARE(runSheets(arguments + QStringList{"--seed", "20261216", "--answers", "end", "--output", path("sets.pdf")}).exitCode, 0);
    const QList<SheetPage> pages = readSheetPages(path("sets.pdf"));
    const int pagesPerSet = (count + 9) / 10;
    QCOMPARE(pages.size(), 2 * sets * pagesPerSet);
    for (int set = 0; set < sets; ++set) {
        QStringList rows;
        for (int page = 0; page < pagesPerSet; ++page)
            rows += pages[sets * pagesPerSet + set * pagesPerSet + page].rows;
        QCOMPARE(rows.size(), count);
        for (int start = 0; start < count; start += pool) {
            const QStringList round = rows.mid(start, pool);
            QSet<QString> different;
            for (const QString &row : round) {
                const auto answer = parseAnswerRow(row);
                QVERIFY2(answer, qPrintable(row));
                different.insert(answer->number + answer->unit + "→" + answer->answerUnit);
            }
            QVERIFY2(different.size() == round.size(),
                     qPrintable(QStringLiteral("set %1: %2 different of %3").arg(set + 1).arg(different.size()).arg(round.size())));
        }
    }
}

// One pupil's set again: the very pages the whole run has for it.
void SheetsCommandTest::onlySetsAreThoseOfTheWholeRun()
{
    const QStringList run{"--kind", "all", "--count", "15", "--sets", "10", "--seed", "9"};
    QCOMPARE(runSheets(run + QStringList{"--output", path("all.pdf")}).exitCode, 0);
    QCOMPARE(runSheets(run + QStringList{"--only-sets", "9, 3,7-9", "--output", path("some.pdf")}).exitCode, 0);
    const QList<SheetPage> all = readSheetPages(path("all.pdf"));
    const QList<SheetPage> some = readSheetPages(path("some.pdf"));
    QCOMPARE(all.size(), 40);
    QCOMPARE(some.size(), 16);
    int page = 0;
    for (const int set : {3, 7, 8, 9}) {
        for (int inSet = 0; inSet < 4; ++inSet, ++page) {
            const SheetPage &expected = all[(set - 1) * 4 + inSet];
            QCOMPARE(some[page].footer, expected.footer);
            QCOMPARE(some[page].rows, expected.rows);
        }
    }
}

// The answer key says how to make its sheets again, and so does the PDF's
// document information: a teacher with only the paper makes the same sheets.
void SheetsCommandTest::answerKeyCarriesTheOptions()
{
    const QStringList run{"--kind", "m-km", "--kind", "percent", "--count", "12", "--sets", "2", "--seed", "31",
                          "--whole", "--paper", "b5", "--answers", "end"};
    QCOMPARE(runSheets(run + QStringList{"--output", path("key.pdf")}).exitCode, 0);
    const QString options = "--kind m-km --kind percent --count 12 --sets 2 --seed 31 --whole --paper B5 --answers end";
    const QList<SheetPage> pages = readSheetPages(path("key.pdf"));
    QCOMPARE(pages.size(), 8);
    for (int page = 0; page < pages.size(); ++page) {
        const bool answers = page >= 4;
        const int set = page % 4 / 2 + 1;
        QCOMPARE(pages[page].footer, QStringLiteral("%1セット %2/2 シード 31").arg(answers ? "こたえ " : "").arg(set));
        QCOMPARE(pages[page].options, answers ? options : QString());
    }
    QVERIFY(pdfInfo(path("key.pdf")).contains("Creator:         soratoko-sheets " + options + " --output " + path("key.pdf")));

    // The options read off the paper make the very same sheets.
    QCOMPARE(runSheets(options.split(' ') + QStringList{"--output", path("again.pdf")}).exitCode, 0);
    QCOMPARE(pdfText(path("again.pdf")), pdfText(path("key.pdf")));
}

// The answer key names every kind it meant, never "all", which takes in each
// kind added later, and the school year of its numbers; read off the paper
// and given again, the options make the same sheets, page for page.
void SheetsCommandTest::answerKeyNamesKindsAndYear_data()
{
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<QString>("options"); // as the last answer page prints them
    const auto named = [](const std::vector<int> &kinds) {
        QStringList names;
        for (const int kind : kinds)
            names << "--kind " + QString::fromLatin1(questionKind(kind).name);
        return names.join(' ');
    };
    std::vector<int> every(kKindCount);
    std::iota(every.begin(), every.end(), 0);
    QTest::newRow("every kind") << QStringList{"--kind", "all", "--seed", "2"}
                                << named(every) + " --count 10 --sets 1 --seed 2";
    QTest::newRow("year 2") << QStringList{"--grade", "2", "--count", "30", "--seed", "5", "--layout", "worksheet"}
                            << named(kindsOfGrade(2)) + " --numbers-of-grade 2 --count 30 --sets 1 --seed 5 --layout worksheet";
    std::vector<int> years35 = kindsOfGrade(3);
    for (const int kind : kindsOfGrade(5)) {
        if (std::find(years35.begin(), years35.end(), kind) == years35.end())
            years35.push_back(kind);
    }
    std::sort(years35.begin(), years35.end());
    QTest::newRow("years 5 and 3: the numbers of 5") << QStringList{"--grade", "5", "--grade", "3", "--seed", "8", "--sets", "2"}
                                                     << named(years35) + " --numbers-of-grade 5 --count 10 --sets 2 --seed 8";
    QTest::newRow("a year's kinds with another's numbers")
        << QStringList{"--numbers-of-grade", "4", "--grade", "3", "--seed", "9"}
        << named(kindsOfGrade(3)) + " --numbers-of-grade 4 --count 10 --sets 1 --seed 9";
    QTest::newRow("kinds with a year's numbers") << QStringList{"--kind", "cm-m", "--numbers-of-grade", "3", "--seed", "1"}
                                                 << "--kind cm-m --numbers-of-grade 3 --count 10 --sets 1 --seed 1";
}

void SheetsCommandTest::answerKeyNamesKindsAndYear()
{
    QFETCH(QStringList, run);
    QFETCH(QString, options);
    QCOMPARE(runSheets(run + QStringList{"--output", path("first.pdf")}).exitCode, 0);
    const QList<SheetPage> pages = readSheetPages(path("first.pdf"));
    QCOMPARE(pages.last().options, options);
    QVERIFY(pdfInfo(path("first.pdf")).contains("Creator:         soratoko-sheets " + options + " --output "));
    QCOMPARE(runSheets(options.split(' ') + QStringList{"--output", path("again.pdf")}).exitCode, 0);
    QCOMPARE(pdfText(path("again.pdf")).split('\f'), pdfText(path("first.pdf")).split('\f'));
}

// The worksheet layout: 24 numbered questions a page, a set over several
// pages numbered "k / n", every answer right, the same questions as the
// drill's layout gives for the same options and seed.
void SheetsCommandTest::worksheetLayout()
{
    const QStringList run{"--kind", "all", "--count", "50", "--sets", "2", "--seed", "12", "--answers", "end"};
    QCOMPARE(runSheets(run + QStringList{"--layout", "worksheet", "--output", path("worksheet.pdf")}).exitCode, 0);
    QCOMPARE(runSheets(run + QStringList{"--output", path("drill.pdf")}).exitCode, 0);
    SheetOptions options;
    options.kinds.clear();
    for (int kind = 0; kind < kKindCount; ++kind)
        options.kinds.push_back(kind);
    options.count = 50;
    options.layout = SheetLayout::Worksheet;
    const int perPage = questionsPerPage(options);
    const int pagesOfASet = pagesPerSet(options);
    QVERIFY(pagesOfASet >= 2);
    QCOMPARE(pdfPageCount(path("worksheet.pdf")), 4 * pagesOfASet);
    QStringList pages = pdfText(path("worksheet.pdf")).split('\f');
    pages.removeLast();
    // "( 7) 12.5m² = 125000 cm²", the answer in its box; a bare decimal has no unit.
    static const QRegularExpression entry(QStringLiteral("\\(\\s*(\\d+)\\) +([\\d.]+)(\\S*) += +([\\d.]+)(?: +([^\\s(\\d]\\S*))?"));
    QList<QPair<int, QStringList>> worksheetAnswers;
    for (int page = 0; page < pages.size(); ++page) {
        const bool answers = page >= 2 * pagesOfASet;
        const int ofSet = page % pagesOfASet;
        QVERIFY2(pages[page].contains("単位の換算"), qPrintable(pages[page]));
        QVERIFY(pages[page].contains(QString::fromUtf8(sheetTexts::kWorksheetInstruction)));
        QCOMPARE(pages[page].contains("こたえ"), answers);
        QVERIFY(pages[page].contains(QStringLiteral("%1 / %2").arg(ofSet + 1).arg(pagesOfASet)));
        const int onPage = std::min(perPage, 50 - ofSet * perPage);
        QVERIFY2(pages[page].contains(QStringLiteral("／%1点").arg(onPage)), qPrintable(pages[page]));
        for (const char *field : {"組", "番", "名前", "月", "日"})
            QVERIFY2(pages[page].contains(field), qPrintable(field));
        if (!answers)
            continue;
        QList<QPair<int, QStringList>> found;
        for (const QString &line : pages[page].split('\n')) {
            for (const QRegularExpressionMatch &match : entry.globalMatch(line))
                found << qMakePair(match.captured(1).toInt(), QStringList{match.captured(2), match.captured(3), match.captured(4), match.captured(5)});
        }
        // Numbered on from page to page, down a column and then the next.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QCOMPARE(found.size(), onPage);
        for (int index = 0; index < found.size(); ++index)
            QCOMPARE(found[index].first, ofSet * perPage + index + 1);
        worksheetAnswers += found;
    }
    // The same questions, in the same order, as the drill's layout, with the
    // units as textbooks write them.
    QStringList drillRows;
    for (const SheetPage &page : readSheetPages(path("drill.pdf"))) {
        if (page.footer.startsWith("こたえ"))
            drillRows += page.rows;
    }
    QCOMPARE(worksheetAnswers.size(), drillRows.size());
    for (int index = 0; index < drillRows.size(); ++index) {
        const auto conversion = parseAnswerRow(drillRows[index]);
        QVERIFY2(conversion, qPrintable(drillRows[index]));
        const UnitKind *kind = kindOfUnits(*conversion);
        QVERIFY2(kind && isExactConversion(*conversion, *kind), qPrintable(drillRows[index]));
        const int table = *kindOfName(kind->name.toStdString());
        const auto symbol = [&](const QString &unit) {
            return QString::fromStdString(unitText(table, unit != kind->smaller, UnitStyle::Textbook));
        };
        const QStringList expected{conversion->number, symbol(conversion->unit), conversion->answer, symbol(conversion->answerUnit)};
        QCOMPARE(worksheetAnswers[index].second, expected);
    }
}

// A worksheet of each school year's kinds, read back: the instruction line
// and every unit of the year's kinds as textbooks write them.
void SheetsCommandTest::worksheetOfEachYear_data()
{
    QTest::addColumn<int>("year");
    for (const int year : {2, 3, 4, 5})
        QTest::addRow("year %d", year) << year;
}

void SheetsCommandTest::worksheetOfEachYear()
{
    QFETCH(int, year);
    const QString pdf = path(QStringLiteral("year-%1.pdf").arg(year));
    QCOMPARE(runSheets({"--grade", QString::number(year), "--layout", "worksheet", "--count", "100", "--seed", "5",
                        "--answers", "end", "--output", pdf})
                 .exitCode,
             0);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QString::fromUtf8(sheetTexts::kWorksheetInstruction)));
    for (const int kind : kindsOfGrade(year)) {
        for (const bool larger : {false, true}) {
            const QString unit = QString::fromStdString(unitText(kind, larger, UnitStyle::Textbook));
            // After its number: "12.5m²", "48%"; or after an answer's box.
            const QRegularExpression written(QStringLiteral("\\d ?%1(\\s|$|\\d)").arg(QRegularExpression::escape(unit)));
            QVERIFY2(unit.isEmpty() || text.contains(written), qPrintable(unit));
        }
    }
    // None of the drill's ways of writing a unit.
    for (const char *drillUnit : {"平方", "立方", "ﾘｯﾄﾙ", "小数"})
        QVERIFY2(!text.contains(QString::fromUtf8(drillUnit)), drillUnit);
}

// --grade picks the kinds of a school year's lessons and its numbers, alone,
// repeated (the numbers of the highest year) or mixed with --kind: the same
// sheets as naming those kinds with --numbers-of-grade.
void SheetsCommandTest::kindsByGrade_data()
{
    QTest::addColumn<QStringList>("byGrade");
    QTest::addColumn<QStringList>("byKind");
    // Which kinds a year has is the option reading's test; here the command
    // line takes them as the table gives them, in its order, each once.
    const auto ofYears = [](std::initializer_list<int> years, const QStringList &more = {}) {
        std::vector<int> kinds;
        for (const int year : years) {
            const std::vector<int> ofYear = kindsOfGrade(year);
            kinds.insert(kinds.end(), ofYear.cbegin(), ofYear.cend());
        }
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        QStringList arguments;
        for (const int kind : kinds) {
            if (!more.contains(QString::fromLatin1(questionKind(kind).name)))
                arguments << "--kind" << QString::fromLatin1(questionKind(kind).name);
        }
        for (const QString &name : more)
            arguments << "--kind" << name;
        return arguments << "--numbers-of-grade" << QString::number(std::max(years));
    };
    QTest::newRow("year 2") << QStringList{"--grade", "2"} << ofYears({2});
    QTest::newRow("year 3") << QStringList{"--grade", "3"} << ofYears({3});
    QTest::newRow("years 4 and 5") << QStringList{"--grade", "5", "--grade", "4"} << ofYears({4, 5});
    QTest::newRow("year 3 and a kind") << QStringList{"--grade", "3", "--kind", "percent"} << ofYears({3}, {"percent"});
    QTest::newRow("a kind of the year again") << QStringList{"--kind", "kg-t", "--grade", "3", "--grade", "3"}
                                              << ofYears({3}, {"kg-t"});
    QTest::newRow("every year") << QStringList{"--grade", "2", "--grade", "3", "--grade", "4", "--grade", "5"}
                                << QStringList{"--kind", "all", "--numbers-of-grade", "5"};
}

void SheetsCommandTest::kindsByGrade()
{
    QFETCH(QStringList, byGrade);
    QFETCH(QStringList, byKind);
    const QStringList run{"--count", "30", "--seed", "77"};
    QCOMPARE(runSheets(run + byGrade + QStringList{"--output", path("grade.pdf")}).exitCode, 0);
    QCOMPARE(runSheets(run + byKind + QStringList{"--output", path("kind.pdf")}).exitCode, 0);
    QCOMPARE(pdfText(path("grade.pdf")), pdfText(path("kind.pdf")));
    // And not those of the maker's own numbers.
    byKind.resize(byKind.size() - 2);
    QCOMPARE(runSheets(run + byKind + QStringList{"--output", path("own.pdf")}).exitCode, 0);
    QVERIFY(pdfText(path("own.pdf")) != pdfText(path("grade.pdf")));
}

void SheetsCommandTest::sameSeedAnywhere_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("answers");
    // The seventeen kinds of "--kind all" in 3.1.0, named one by one.
    QStringList seventeen;
    for (const QString &name : kindNames().mid(0, 17))
        seventeen << "--kind" << name;
    QTest::newRow("the seventeen kinds of 3.1.0")
        << seventeen << QStringList{"21.3319平方m = 213319 平方cm", "3.138L = 3138 mL", "19781kg = 19.781 t"};
    // What "--kind all" gave in 3.0.0: its eleven kinds named one by one.
    QStringList eleven;
    for (const QString &name : kindNames().mid(0, 11))
        eleven << "--kind" << name;
    QTest::newRow("the eleven kinds of 3.0.0")
        << eleven << QStringList{"21.3319平方m = 213319 平方cm", "3.138m = 3138 mm", "1781mm = 178.1 cm"};
}

void SheetsCommandTest::sameSeedAnywhere()
{
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, answers);
    // The draws are fixed by the C++ standard's engine and our own bounded
    // draw, so these rows come out on every machine and library.
    QVERIFY(runSheets(kinds + QStringList{"--count", "3", "--seed", "4711", "--output", path("fixed.pdf")}).exitCode == 0);
    const QList<SheetPage> pages = readSheetPages(path("fixed.pdf"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[1].rows, answers);
}

void SheetsCommandTest::papers_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("size"); // as pdfinfo gives it, in points
    QTest::newRow("A4") << "A4" << "595 x 842";
    QTest::newRow("B5, the Japanese one") << "B5" << "516 x 729";
    QTest::newRow("Letter") << "letter" << "612 x 792";
    QTest::newRow("B4, the Japanese one") << "B4" << "729 x 1032";
    QTest::newRow("A3") << "a3" << "842 x 1191";
}

void SheetsCommandTest::papers()
{
    QFETCH(QString, paper);
    QFETCH(QString, size);
    const Run run = runSheets({"--paper", paper, "--seed", "1", "--output", path("paper.pdf")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(pdfInfo(path("paper.pdf")).contains(QRegularExpression("Page size:\\s+" + size + "\\b")),
             qPrintable(pdfInfo(path("paper.pdf"))));
    const QList<SheetPage> pages = readSheetPages(path("paper.pdf"));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].rows.size(), 10);
    QCOMPARE(pages[1].rows.size(), 10);
}

void SheetsCommandTest::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString kinds = kindNames().join(", ") + ", all";
    QTest::newRow("unknown kind") << QStringList{"--kind", "km-mm"} << 2
                                  << "unknown kind \"km-mm\"; the kinds are " + kinds;
    QTest::newRow("unknown kind among good ones") << QStringList{"--kind", "mm-cm", "--kind", "inch"} << 2
                                                  << "unknown kind \"inch\"; the kinds are " + kinds;
    QTest::newRow("kind missing its name") << QStringList{"--output", "x.pdf", "--kind"} << 2
                                           << "Missing value after '--kind'.";
    // Each value the option readings take or refuse is in test_option_reading;
    // here one of each, as the command line says it.
    for (const char *count : {"0", "ten"}) {
        QTest::addRow("count %s", count) << QStringList{"--count", count} << 2
                                         << QStringLiteral("--count must be a whole number from 1 to 100, not \"%1\"").arg(count);
    }
    for (const char *sets : {"101"}) {
        QTest::addRow("sets %s", sets) << QStringList{"--sets", sets} << 2
                                       << QStringLiteral("--sets must be a whole number from 1 to 100, not \"%1\"").arg(sets);
    }
    for (const char *seed : {"4294967296"}) {
        QTest::addRow("seed %s", seed)
            << QStringList{"--seed", seed} << 2
            << QStringLiteral("--seed must be a whole number from 0 to 4294967295, not \"%1\"").arg(seed);
    }
    QTest::newRow("unknown paper") << QStringList{"--paper", "A5"} << 2
                                   << "unknown paper \"A5\"; the papers are A4, B5, Letter, B4 and A3";
    QTest::newRow("unknown answers order")
        << QStringList{"--answers", "after"} << 2
        << "unknown order of answer sheets \"after\"; the orders are pairs, end and none";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << "Unknown option 'colour'.";
    QTest::newRow("stray argument") << QStringList{"sheets.pdf"} << 2 << "unexpected argument \"sheets.pdf\"";
    QTest::newRow("no output") << QStringList{"--kind", "all", "NO-OUTPUT"} << 2
                               << "no output file: give --output FILE.pdf";
    QTest::newRow("folder does not exist") << QStringList{"--output", "FOLDER/missing/sheets.pdf"} << 1
                                           << "cannot write FOLDER/missing/sheets.pdf: the folder FOLDER/missing does not exist";
    // Even root cannot make a file there.
    QTest::newRow("folder cannot be written") << QStringList{"--output", "/proc/sheets.pdf"} << 1
                                              << "cannot write /proc/sheets.pdf: ";
    QTest::newRow("output is a folder") << QStringList{"--output", "FOLDER"} << 1 << "cannot write FOLDER: it is a folder";
    // An option of one value given twice: neither value is taken.
    const QList<QStringList> twice{{"count", "5", "7"}, {"sets", "2", "3"}, {"seed", "1", "2"}, {"paper", "A4", "B5"},
                                   {"answers", "pairs", "end"}, {"numbers-of-grade", "2", "3"}, {"output", "FOLDER/a.pdf", "FOLDER/b.pdf"}};
    for (const QStringList &option : twice) {
        const QString name = "--" + option[0];
        QTest::addRow("%s twice", qPrintable(name)) << QStringList{name, option[1], name, option[2]} << 2
                                                    << name + " is given more than once; give it once";
    }
    for (const char *list : {"9-7", ""}) {
        QTest::addRow("only-sets \"%s\"", list)
            << QStringList{"--sets", "10", "--only-sets", list} << 2
            << QStringLiteral("--only-sets must name sets from 1 to 10, as 3,7-9, not \"%1\"").arg(list);
    }
    for (const char *grade : {"6", ""}) {
        QTest::addRow("grade \"%s\"", grade) << QStringList{"--grade", grade} << 2
                                              << QStringLiteral("--grade must be a school year with kinds, 2 to 5, not \"%1\"").arg(grade);
        QTest::addRow("numbers of grade \"%s\"", grade)
            << QStringList{"--grade", "3", "--numbers-of-grade", grade} << 2
            << QStringLiteral("--numbers-of-grade must be a school year with lessons, 2 to 5, not \"%1\"").arg(grade);
    }
    QTest::newRow("numbers of grade in Japanese") << QStringList{"--numbers-of-grade", "1", "LANG-ja"} << 2
                                                  << QStringLiteral("--numbers-of-grade は授業のある学年（2〜5）にしてください。「1」は使えません");
    // The device is no place for a PDF, and says so.
    QTest::newRow("full device") << QStringList{"--output", "/dev/full"} << 1 << "cannot write /dev/full: No space left on device";
}

void SheetsCommandTest::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString target = path("sheets.pdf");
    const QString folder = QDir(folder_->path()).absolutePath();
    for (QString &argument : arguments)
        argument.replace("FOLDER", folder);
    message.replace("FOLDER", folder);
    if (arguments.removeAll("NO-OUTPUT") == 0 && !arguments.contains("--output"))
        arguments << "--output" << target;
    const QString locale = arguments.removeAll("LANG-ja") != 0 ? QStringLiteral("ja_JP.UTF-8") : QStringLiteral("C.UTF-8");

    for (const bool fileThere : {false, true}) {
        QFile::remove(target);
        if (fileThere) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an old worksheet");
        }
        const QDateTime modified = QFileInfo(target).lastModified();
        const QByteArray digest = fileDigest(target);
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const Run run = runSheets(arguments, locale);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.endsWith('\n') && run.err.count('\n') == 1, qPrintable(run.err));
        QVERIFY2(run.err.startsWith("soratoko-sheets: " + message), qPrintable(run.err));

        // No file written, none left behind, an old one untouched.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QCOMPARE(QFileInfo::exists(target), fileThere);
        QCOMPARE(fileDigest(target), digest);
        QCOMPARE(QFileInfo(target).lastModified(), modified);
    }
}

void SheetsCommandTest::helpVersionAndKinds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected"); // lines or parts of lines of stdout
    QTest::newRow("help in English") << QStringList{"--help"} << "C.UTF-8"
                                     << QStringList{"Usage: ", "--kind <NAME>", "--output <FILE.pdf>",
                                                    "Questions in each set, 1 to 100. Default: 10.",
                                                    "Paper: A4, B5, Letter, B4 or A3. Default: A4.",
                                                    "--grade <N>", "--numbers-of-grade <N>",
                                                    "Lists the kinds of question with their school years"};
    QTest::newRow("help in Japanese") << QStringList{"-h"} << "ja_JP.UTF-8"
                                      << QStringList{"使い方: ", "--kind <名前>", "--output <ファイル.pdf>",
                                                     "1セットの問題数。1〜100。省略時: 10。",
                                                     "用紙: A4、B5、Letter、B4、A3 のどれか。省略時: A4。",
                                                     "--numbers-of-grade <数>"};
    QTest::newRow("help in English elsewhere") << QStringList{"--help"} << "de_DE.UTF-8"
                                               << QStringList{"Whole numbers only."};
    QTest::newRow("version") << QStringList{"--version"} << "C.UTF-8" << QStringList{"soratoko-sheets 3.2.0.0"};
    QStringList kinds;
    const QStringList labels{"ｍｍ←→ｃｍ", "ｃｍ←→ｍ", "ｍｍ←→ｍ", "ｍ←→ｋｍ", "ｇ←→ｋｇ", "平方ｃｍ←→平方ｍ",
                             "平方ｍ←→平方ｋｍ", "平方ｍ←→ha", "立方ｃｍ←→立方ｍ", "立方ｃｍ←→リットル", "割合←→％",
                             "ｄＬ←→Ｌ", "ｍＬ←→ｄＬ", "ｍＬ←→Ｌ", "ｋｇ←→ｔ", "平方ｍ←→ａ", "ａ←→ha"};
    // The year that brings in the kind's units, then the years whose lessons ask it.
    const QList<std::pair<int, QString>> years{
        {2, "2, 3"}, {2, "2, 3, 4"}, {2, "2, 4"}, {3, "3, 4"}, {3, "3, 4"}, {4, "4, 5"}, {4, "4"}, {4, "4, 5"}, {5, "5"},
        {5, "5"}, {5, "5"}, {2, "2, 3"}, {2, "2"}, {2, "2, 3, 4"}, {3, "3, 4"}, {4, "4"}, {4, "4"}};
    QStringList inJapanese;
    for (int kind = 0; kind < labels.size(); ++kind) {
        const QString head = kindNames()[kind] + "\t" + labels[kind] + "\t";
        kinds << head + QStringLiteral("brought in in year %1\tin the lessons of years %2").arg(years[kind].first).arg(years[kind].second);
        inJapanese << head + QStringLiteral("%1年\t%2年の授業").arg(years[kind].first).arg(QString(years[kind].second).replace(", ", "・"));
    }
    QTest::newRow("kinds") << QStringList{"--list-kinds"} << "C.UTF-8" << kinds;
    QTest::newRow("kinds in Japanese") << QStringList{"--list-kinds"} << "ja_JP.UTF-8" << inJapanese;
}

void SheetsCommandTest::helpVersionAndKinds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    const Run run = runSheets(arguments, locale);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const QString &part : expected)
        QVERIFY2(run.out.contains(part), qPrintable(part + "\nnot in:\n" + run.out));
    // Every kind of the table, one to a line, those named here first.
    if (arguments == QStringList{"--list-kinds"}) {
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), kindNames().size());
        QCOMPARE(lines.mid(0, expected.size()), expected);
    }
}

void SheetsCommandTest::helpInTerminalColumns_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("optionsHeading");
    QTest::newRow("English") << "C.UTF-8" << "Options:";
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << "オプション:";
}

// On a terminal, where a kanji or a full-width sign takes two columns
// (glibc's wcwidth says how many), every description of an option starts in
// one column, on its first line and its wrapped lines alike, and no line
// runs past the 80 columns of a terminal.
void SheetsCommandTest::helpInTerminalColumns()
{
    QFETCH(QString, locale);
    QFETCH(QString, optionsHeading);
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
    const auto columns = [](const QString &text) { return wcswidth(text.toStdWString().c_str(), std::size_t(-1)); };
    const Run run = runSheets({"--help"}, locale);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');
    const qsizetype heading = lines.indexOf(optionsHeading);
    QVERIFY2(heading >= 0, qPrintable(run.out));
    // The names, then at least two blanks; a wrapped line has blanks alone.
    static const QRegularExpression optionLine("^(  (?:-\\S.*?)?\\s{2,})(\\S.*)$");
    QMap<int, QStringList> startingAt; // the lines by the column their description starts in
    QStringList overlong;
    int wrapped = 0;
    for (const QString &line : lines.mid(heading + 1, lines.size() - heading - 2)) {
        const QRegularExpressionMatch parts = optionLine.match(line);
        QVERIFY2(parts.hasMatch(), qPrintable(line));
        startingAt[columns(parts.captured(1))] << line;
        if (columns(line) < 0 || columns(line) >= 80)
            overlong << line;
        if (parts.captured(1).trimmed().isEmpty())
            ++wrapped;
    }
    QVERIFY2(startingAt.size() == 1, qPrintable(startingAt.last().join('\n')));
    QCOMPARE(overlong, QStringList());
    QVERIFY(wrapped >= 5);
    QVERIFY(lines.last().isEmpty());
}

void SheetsCommandTest::seedFromTheClockIsPrinted()
{
    const Run run = runSheets({"--sets", "2", "--output", path("clock.pdf")});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpressionMatch seed = QRegularExpression("^Seed: (\\d+)\\n$").match(run.out);
    QVERIFY2(seed.hasMatch(), qPrintable(run.out));
    const QList<SheetPage> pages = readSheetPages(path("clock.pdf"));
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.last().footer, "こたえ セット 2/2 シード " + seed.captured(1));

    // The printed seed makes the same sheets again.
    QCOMPARE(runSheets({"--sets", "2", "--seed", seed.captured(1), "--output", path("again.pdf")}).exitCode, 0);
    QCOMPARE(pdfText(path("again.pdf")), pdfText(path("clock.pdf")));
}

// Standard output, devices and pipes are written into, never replaced by a
// plain file, and a display that is named but gone is not needed.
void SheetsCommandTest::outputsThatAreNoPlainFile()
{
    const QStringList arguments{"--sets", "2", "--seed", "5"};
    QCOMPARE(runSheets(arguments + QStringList{"--output", path("plain.pdf")}).exitCode, 0);

    // "-" and /dev/stdout: the PDF on standard output, here a file of the test's.
    for (const QString &output : {QStringLiteral("-"), QStringLiteral("/dev/stdout")}) {
        QProcess process;
        QProcessEnvironment environment = withoutDisplay();
        environment.insert("LC_ALL", "C.UTF-8");
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(path("from-stdout.pdf"));
        process.start(QStringLiteral(SORATOKO_SHEETS_PROGRAM), arguments + QStringList{"--output", output});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
        QCOMPARE(pdfText(path("from-stdout.pdf")), pdfText(path("plain.pdf")));
        QCOMPARE(pdfPageCount(path("from-stdout.pdf")), 4);
    }
    QVERIFY(!QFileInfo::exists("-"));

    // /dev/null stays the device it is.
    const Run toNull = runSheets(arguments + QStringList{"--output", "/dev/null"});
    QCOMPARE(toNull.exitCode, 0);
    QVERIFY(!QFileInfo("/dev/null").isFile());
    QVERIFY(QFileInfo("/dev/null").exists());

    // A pipe: whoever reads it gets the PDF, and the pipe stays a pipe.
    const QString fifo = path("sheets.fifo");
    QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
    QProcess reader;
    reader.setStandardOutputFile(path("from-fifo.pdf"));
    reader.start("cat", {fifo});
    QVERIFY(reader.waitForStarted());
    QCOMPARE(runSheets(arguments + QStringList{"--output", fifo}).exitCode, 0);
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(pdfText(path("from-fifo.pdf")), pdfText(path("plain.pdf")));
    QVERIFY(!QFileInfo(fifo).isFile());

    // A display that is named but gone, as over ssh or from cron.
    QProcess stale;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert("DISPLAY", ":1999");
    environment.insert("LC_ALL", "C.UTF-8");
    stale.setProcessEnvironment(environment);
    stale.start(QStringLiteral(SORATOKO_SHEETS_PROGRAM), arguments + QStringList{"--output", path("stale.pdf")});
    QVERIFY(stale.waitForFinished(60000));
    QCOMPARE(stale.exitStatus(), QProcess::NormalExit);
    QCOMPARE(stale.exitCode(), 0);
    QCOMPARE(pdfText(path("stale.pdf")), pdfText(path("plain.pdf")));
}

void SheetsCommandTest::progressOnATerminalOnly()
{
    const QStringList arguments{"--count", "100", "--sets", "6", "--seed", "8", "--output", path("long.pdf")};
    const Run piped = runSheets(arguments);
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.err, QString());

    // script(1) gives the program a terminal as its stderr.
    QString command = QStringLiteral(SORATOKO_SHEETS_PROGRAM);
    for (const QString &argument : arguments)
        command += " '" + argument + "'";
    QProcess script;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert("LC_ALL", "C.UTF-8");
    script.setProcessEnvironment(environment);
    script.start("script", {"-qec", command, "/dev/null"});
    QVERIFY(script.waitForFinished(300000));
    QCOMPARE(script.exitCode(), 0);
    const QString seen = QString::fromUtf8(script.readAllStandardOutput());
    QVERIFY2(seen.contains("\rWriting page 1 of 120"), qPrintable(seen));
    QVERIFY2(seen.contains("\rWriting page 120 of 120\r\n"), qPrintable(seen.right(200)));
    QCOMPARE(pdfPageCount(path("long.pdf")), 120);

    // 100 pages are not yet a long job.
    command.replace("'6'", "'5'");
    script.start("script", {"-qec", command, "/dev/null"});
    QVERIFY(script.waitForFinished(300000));
    QCOMPARE(script.exitCode(), 0);
    QVERIFY(!QString::fromUtf8(script.readAllStandardOutput()).contains("Writing page"));
}

QTEST_GUILESS_MAIN(SheetsCommandTest)
#include "test_sheets_command.moc"
