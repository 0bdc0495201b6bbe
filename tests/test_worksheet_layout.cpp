// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "core/drill_state.h"
#include "core/kinds.h"
#include "core/quiz_session.h"
#include "sheet_layout/maker_worksheet.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/drill_print_run.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/drill_sheet.h"
#include "sheet_layout/option_names.h"
#include "sheet_render/painter_canvas.h"
#include "sheet_render/sheet_document.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

// Records what a sheet draws, one line of text per call.
class RecordingCanvas final : public SheetCanvas {
public:
    void moveTo(std::int32_t x, std::int32_t y) override { calls << QStringLiteral("move %1 %2").arg(x).arg(y); }
    void lineTo(std::int32_t x, std::int32_t y) override { calls << QStringLiteral("line %1 %2").arg(x).arg(y); }
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override
    {
        calls << QStringLiteral("text %1 %2 [%3]").arg(x).arg(y).arg(QString::fromStdString(text));
    }
    void setTextPoints(double points) override { calls << QStringLiteral("points %1").arg(points); }
    QStringList calls;
};

// Records the boxes a page draws (each a closed path of four lines) and
// each text with the room it takes in the sheet font at its size, measured
// by Qt as the painter canvas sets that font.
class MeasuringCanvas final : public SheetCanvas {
public:
    struct Text {
        QString text;
        QRectF room;
    };

    MeasuringCanvas() { setTextPoints(kSheetFontPoints); }
    void moveTo(std::int32_t x, std::int32_t y) override { path_ = {QPointF(x, y)}; }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        path_ << QPointF(x, y);
        if (path_.size() == 5 && path_.first() == path_.last()) {
            QRectF box;
            for (const QPointF &corner : path_)
                box = box.isNull() ? QRectF(corner, QSizeF()) : box.united(QRectF(corner, QSizeF()));
            boxes << box;
        }
    }
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override
    {
        const QFontMetricsF metrics(font_);
        const QString shown = QString::fromStdString(text);
        texts << Text{shown, QRectF(x, y, metrics.horizontalAdvance(shown), metrics.ascent() + metrics.descent())};
    }
    void setTextPoints(double points) override { font_ = sheetFont(points, kMakerLayoutDpi); }

    const QFont &font() const { return font_; }

    QList<QRectF> boxes;
    QList<Text> texts;

private:
    QFont font_;
    QList<QPointF> path_;
};

// How far a text stands out of a room, in millimetres on paper: the
// largest of its four overhangs, 0 when inside.
double overhangMillimetres(const QRectF &text, const QRectF &room)
{
    const double pixels = std::max({room.left() - text.left(), text.right() - room.right(), room.top() - text.top(),
                                    text.bottom() - room.bottom(), 0.0});
    return pixels / kMakerLayoutDpi * 25.4;
}

SheetBuffer numberedBuffer()
{
    SheetBuffer buffer;
    for (std::size_t index = 0; index < buffer.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        buffer[index] = {" q" + number, "u" + number, "  a" + number};
    }
    return buffer;
}

// A quiz that shows nothing, for the print run's questions.
class SilentFace final : public QuizFace {
public:
    void showText(QuizField, const std::string &) override {}
    void setMessageColour(MessageColour) override {}
    void focusTypedAnswer() override {}
    Outcome showPicture(Picture) override { return {}; }
    Outcome playSound(Sound) override { return {}; }
    std::optional<std::string> askCount(const std::string &, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }
};

// A printer that records each sheet, or fails from a given sheet on.
class RecordingPrinter final : public SheetPrinter {
public:
    Outcome setup() override { return {}; }
    Result<Area> printableArea() override { return Area{600, 800}; }
    Outcome printSheet(const std::function<void(SheetCanvas &)> &draw) override
    {
        if (failFrom >= 0 && static_cast<int>(sheets.size()) >= failFrom)
            return Outcome::failure("選択したプリンタは有効ではありません");
        RecordingCanvas canvas;
        draw(canvas);
        sheets << canvas.calls.filter(QStringLiteral("text ")).size() - 1; // the name label is no row
        return {};
    }
    QList<int> sheets; // the rows each sheet printed
    int failFrom = -1;
};

} // namespace

class WorksheetLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void rowsWithinTheTotal_data();
    void rowsWithinTheTotal();
    void rowTexts_data();
    void rowTexts();
    void printRunPairsForTheTotal_data();
    void printRunPairsForTheTotal();
    void printRunStopsAtASheetThatFails();
    void worksheetPagePlaces_data();
    void worksheetPagePlaces();
    void paperAreaIsThePdfWritersPage_data();
    void paperAreaIsThePdfWritersPage();
    void everyTextInsideItsBox_data();
    void everyTextInsideItsBox();
};

void WorksheetLayoutTest::printRunPairsForTheTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("rows"); // of each sheet, question and answer in turn
    QTest::newRow("none") << 0 << QList<int>{0, 0};
    QTest::newRow("negative") << -3 << QList<int>{0, 0};
    QTest::newRow("ten") << 10 << QList<int>{10, 10};
    QTest::newRow("twenty-five") << 25 << QList<int>{10, 10, 10, 10, 5, 5};
}

void WorksheetLayoutTest::printRunPairsForTheTotal()
{
    QFETCH(int, total);
    QFETCH(QList<int>, rows);
    DrillState state;
    SilentFace face;
    QuizSession session(state, face);
    state.QuestionTotal = total;
    RecordingPrinter printer;
    QVERIFY(printQuizSheets(session, printer).ok());
    QCOMPARE(printer.sheets, rows);
    QCOMPARE(sheetPairs(total), rows.size() / 2);
    // Ten questions drawn for every pair, as in a quiz.
    QCOMPARE(state.QuestionNo, 10 * sheetPairs(total));
}

// A sheet that cannot be printed (the printer gone, the page not painted)
// ends the run there: nothing is drawn after it.
void WorksheetLayoutTest::printRunStopsAtASheetThatFails()
{
    DrillState state;
    SilentFace face;
    QuizSession session(state, face);
    state.QuestionTotal = 100;
    RecordingPrinter printer;
    printer.failFrom = 3;
    const Outcome outcome = printQuizSheets(session, printer);
    QVERIFY(!outcome.ok());
    QCOMPARE(QString::fromStdString(outcome.message()), QStringLiteral("選択したプリンタは有効ではありません"));
    QCOMPARE(printer.sheets.size(), 3);
    QCOMPARE(state.QuestionNo, 20);
}

void WorksheetLayoutTest::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("outline");
    QTest::addColumn<QString>("label");

    QTest::newRow("600 x 800") << 600 << 800 << 600 << 50 << 25
                               << QStringList{"move 200 50", "line 400 50", "line 400 75", "line 200 75", "line 200 50"}
                               << "text 300 70 [なまえ]";
    QTest::newRow("601 x 815") << 601 << 815 << 615 << 51 << 25
                               << QStringList{"move 200 51", "line 401 51", "line 401 76", "line 200 76", "line 200 51"}
                               << "text 300 71 [なまえ]";
    // Row and box heights truncate; a page too small for the margins still draws.
    QTest::newRow("tiny") << 150 << 223 << 23 << 1 << 0
                          << QStringList{"move 200 1", "line -50 1", "line -50 1", "line 200 1", "line 200 1"}
                          << "text 75 21 [なまえ]";
}

void WorksheetLayoutTest::geometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, usable);
    QFETCH(int, row);
    QFETCH(int, box);
    QFETCH(QStringList, outline);
    QFETCH(QString, label);

    const PageGeometry page = PageGeometry::ofPrintableArea(width, height);
    QCOMPARE(page.W, width);
    QCOMPARE(page.U, usable);
    QCOMPARE(page.R, row);
    QCOMPARE(page.B, box);
    QCOMPARE(page.M, 200);

    for (const SheetKind kind : {SheetKind::Question, SheetKind::Answer}) {
        RecordingCanvas canvas;
        std::int32_t counter = 1;
        drawSheet(canvas, page, numberedBuffer(), kind, 10, counter);
        QStringList expected = outline;
        expected << label;
        for (int index = 1; index <= 10; ++index) {
            const QString text = kind == SheetKind::Question ? QStringLiteral(" q%1(u%1) =").arg(index)
                                                              : QStringLiteral(" q%1 =   a%1 u%1").arg(index);
            expected << QStringLiteral("text 200 %1 [%2]").arg((index + 1) * row).arg(text);
        }
        QCOMPARE(canvas.calls, expected);
    }
}

void WorksheetLayoutTest::rowsWithinTheTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("counter"); // the run's next question when the sheet begins
    QTest::addColumn<bool>("answerSheet");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("counterAfter");

    QTest::newRow("question sheet, full") << 25 << 1 << false << 10 << 1;
    QTest::newRow("answer sheet, full") << 25 << 1 << true << 10 << 11;
    QTest::newRow("question sheet, 21 to 25") << 25 << 21 << false << 5 << 21;
    QTest::newRow("answer sheet, 21 to 25") << 25 << 21 << true << 5 << 26;
    QTest::newRow("answer sheet, one question") << 1 << 1 << true << 1 << 2;
    QTest::newRow("answer sheet, 91 to 100") << 100 << 91 << true << 10 << 101;
    QTest::newRow("question sheet, total 0") << 0 << 1 << false << 0 << 1;
    QTest::newRow("answer sheet, total 0") << 0 << 1 << true << 0 << 1;
    QTest::newRow("answer sheet, negative total") << -7 << 1 << true << 0 << 1;
}

void WorksheetLayoutTest::rowsWithinTheTotal()
{
    QFETCH(int, total);
    QFETCH(int, counter);
    QFETCH(bool, answerSheet);
    QFETCH(int, rows);
    QFETCH(int, counterAfter);

    RecordingCanvas canvas;
    std::int32_t questionCounter = counter;
    const PageGeometry page = PageGeometry::ofPrintableArea(600, 800);
    drawSheet(canvas, page, numberedBuffer(), answerSheet ? SheetKind::Answer : SheetKind::Question, total,
              questionCounter);
    QCOMPARE(questionCounter, counterAfter);

    // The box and its label always; then rows from the first entry on, with none left out between.
    QCOMPARE(canvas.calls.size(), 6 + rows);
    QCOMPARE(canvas.calls[5], QStringLiteral("text 300 70 [なまえ]"));
    for (int row = 1; row <= rows; ++row) {
        const QString call = canvas.calls[5 + row];
        QVERIFY2(call.startsWith(QStringLiteral("text 200 %1 [ q%2").arg((row + 1) * 50).arg(row)), qPrintable(call));
    }
}

void WorksheetLayoutTest::rowTexts_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("questionRow");
    QTest::addColumn<QString>("answerRow");

    // Number texts keep their leading blanks on paper.
    QTest::newRow("mm to cm") << "    25mm" << "cm" << "   2.5" << "    25mm(cm) =" << "    25mm =    2.5 cm";
    QTest::newRow("no blanks") << "22kg" << "g" << " 22000" << "22kg(g) =" << "22kg =  22000 g";
    QTest::newRow("decimal without unit") << "  0.5" << "％" << "    50" << "  0.5(％) =" << "  0.5 =     50 ％";
    QTest::newRow("litres") << "   500立方cm" << "ﾘｯﾄﾙ" << " 0.5" << "   500立方cm(ﾘｯﾄﾙ) =" << "   500立方cm =  0.5 ﾘｯﾄﾙ";
}

void WorksheetLayoutTest::rowTexts()
{
    QFETCH(QString, question);
    QFETCH(QString, unit);
    QFETCH(QString, answer);
    QFETCH(QString, questionRow);
    QFETCH(QString, answerRow);

    SheetBuffer buffer;
    buffer[0] = {question.toStdString(), unit.toStdString(), answer.toStdString()};
    const PageGeometry page = PageGeometry::ofPrintableArea(600, 800);
    for (const auto &[kind, expected] : {std::pair{SheetKind::Question, questionRow}, std::pair{SheetKind::Answer, answerRow}}) {
        RecordingCanvas canvas;
        std::int32_t counter = 1;
        drawSheet(canvas, page, buffer, kind, 1, counter);
        QCOMPARE(canvas.calls.last(), QStringLiteral("text 200 100 [%1]").arg(expected));
    }
}

// The worksheet layout on A4 at 600 pixels an inch: the title line, the
// four boxes, and each question numbered on its own line.
void WorksheetLayoutTest::worksheetPagePlaces_data()
{
    QTest::addColumn<int>("kind"); // 0 questions, 1 answers
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::newRow("a full first page of three") << 0 << 24 << 0 << 3;
    QTest::newRow("the last page, half full") << 0 << 7 << 2 << 3;
    QTest::newRow("a set on one page: no page number") << 0 << 20 << 0 << 1;
    QTest::newRow("answers") << 1 << 24 << 1 << 2;
}

void WorksheetLayoutTest::worksheetPagePlaces()
{
    QFETCH(int, kind);
    QFETCH(int, entries);
    QFETCH(int, page);
    QFETCH(int, pages);
    const PageGeometry geometry = PageGeometry::ofPrintableArea(4961, 7016);
    std::vector<SheetEntry> questions;
    for (int index = 0; index < entries; ++index)
        questions.push_back({" q" + std::to_string(index), "u", " a" + std::to_string(index)});
    const SheetKind sheet = kind == 0 ? SheetKind::Question : SheetKind::Answer;
    RecordingCanvas canvas;
    drawWorksheetPage(canvas, geometry, questions, {sheet, page, pages, page * kWorksheetQuestionsPerPage + 1});

    const std::int32_t unit = (7016 - 200) / 30; // a thirtieth of the usable height
    QCOMPARE(unit, 227);
    const QString title = sheet == SheetKind::Answer ? QStringLiteral("単位の換算\u3000こたえ") : QStringLiteral("単位の換算");
    QVERIFY(canvas.calls.contains(QStringLiteral("text 200 %1 [%2]").arg(unit).arg(title)));
    const bool numbered = canvas.calls.filter(QStringLiteral(" / %1]").arg(pages)).size() == 1;
    QCOMPARE(numbered, pages > 1);
    // Four boxes: 組・番, 名前, the date, the score, each of five points.
    QCOMPARE(canvas.calls.filter(QStringLiteral("move ")).size(), 4);
    QVERIFY(canvas.calls.contains(QStringLiteral("move 200 %1").arg(3 * unit)));
    QVERIFY(canvas.calls.contains(QStringLiteral("line 4761 %1").arg(5 * unit)));
    QVERIFY(canvas.calls.filter(QStringLiteral("[名前]")).size() == 1);

    // Every question in its place, numbered on from the page before.
    const QStringList rows = canvas.calls.filter(QRegularExpression(QStringLiteral("\\[\\(\\s*\\d+\\) ")));
    QCOMPARE(rows.size(), entries);
    const int pitch = (7016 - 200 - 7 * unit) / 24;
    QCOMPARE(pitch, 217);
    for (int index = 0; index < entries; ++index) {
        const int number = page * kWorksheetQuestionsPerPage + index + 1;
        const int x = 200;
        const int y = 7 * unit + index * pitch;
        const QString numberText = number < 10 ? QStringLiteral("( %1)").arg(number) : QStringLiteral("(%1)").arg(number);
        const QString text = sheet == SheetKind::Question
                                 ? QStringLiteral(" q%1 = \u3000\u3000\u3000\u3000u").arg(index)
                                 : QStringLiteral(" q%1 =  a%1 u").arg(index);
        QCOMPARE(rows[index], QStringLiteral("text %1 %2 [%3 %4]").arg(x).arg(y).arg(numberText, text));
    }
}

void WorksheetLayoutTest::paperAreaIsThePdfWritersPage_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QSizeF>("millimetres"); // the paper's own size
    QTest::newRow("A4") << "A4" << QSizeF(210, 297);
    QTest::newRow("B5") << "B5" << QSizeF(182, 257);
    QTest::newRow("Letter") << "Letter" << QSizeF(215.9, 279.4);
    QTest::newRow("B4, the Japanese one") << "B4" << QSizeF(257, 364);
    QTest::newRow("A3") << "A3" << QSizeF(297, 420);
}

// A face without Qt (the web page) lays pages out on the area the PDF writer
// gives the desktop maker, so that both break rows in the same places.
void WorksheetLayoutTest::paperAreaIsThePdfWritersPage()
{
    QFETCH(QString, paper);
    QFETCH(QSizeF, millimetres);
    const std::optional<Paper> named = paperNamed(paper.toStdString());
    QVERIFY(named);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setResolution(static_cast<int>(kMakerLayoutDpi));
    writer.setPageLayout(SheetDocument::pageLayout(*named));
    const PaperArea area = paperArea(*named);
    QCOMPARE(area.width, writer.width());
    QCOMPARE(area.height, writer.height());
    const QSizeF written = writer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    QVERIFY(qAbs(written.width() - millimetres.width()) < 0.5);
    QVERIFY(qAbs(written.height() - millimetres.height()) < 0.5);
    QVERIFY(qAbs(area.widthMillimetres - millimetres.width()) < 0.5);
    QVERIFY(qAbs(area.heightMillimetres - millimetres.height()) < 0.5);
}

void WorksheetLayoutTest::everyTextInsideItsBox_data()
{
    QTest::addColumn<QString>("paperName");
    QTest::addColumn<SheetLayout>("layout");
    for (const char *paper : {"A4", "B5", "Letter", "B4", "A3"}) {
        QTest::addRow("%s, drill", paper) << paper << SheetLayout::Drill;
        QTest::addRow("%s, worksheet", paper) << paper << SheetLayout::Worksheet;
    }
}

// Every text of every page, questions and answers, header fields, title,
// page numbers and footers, with its real width in the sheet font: inside
// the box drawn around it, or else inside the printable area and clear of
// every box, and clear of every other text. Two jobs: every kind with its
// decimals, and the longest options line (sixteen kinds named one by one,
// every option away from its default, the hundredth of a hundred sets).
void WorksheetLayoutTest::everyTextInsideItsBox()
{
    QFETCH(QString, paperName);
    QFETCH(SheetLayout, layout);
    const std::optional<Paper> named = paperNamed(paperName.toStdString());
    QVERIFY(named);
    const Paper paper = *named;
    SheetOptions everyKind;
    everyKind.kinds.clear();
    for (int kind = 0; kind < kKindCount; ++kind)
        everyKind.kinds.push_back(kind);
    everyKind.count = kMaxQuestionCount;
    everyKind.seed = 4711;
    SheetOptions longest = everyKind;
    longest.kinds.erase(longest.kinds.begin() + 1);
    longest.wholeOnly = true;
    longest.sets = kMaxSetCount;
    longest.onlySets = {kMaxSetCount - 1};
    longest.seed = 4294967295U;
    longest.answers = AnswerOrder::End;
    for (SheetOptions *options : {&everyKind, &longest}) {
        options->paper = paper;
        options->layout = layout;
    }

    const PaperArea area = paperArea(paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    const QRectF printable(0, 0, area.width, area.height);
    // Each fault once, with the first page that has it.
    QStringList faults;
    QStringList seen;
    QString where;
    const auto fault = [&](const QString &what) {
        if (!seen.contains(what)) {
            seen << what;
            faults << QStringLiteral("%1 (%2)").arg(what, where);
        }
    };
    int texts = 0;
    for (const SheetOptions &options : {everyKind, longest}) {
        const std::vector<SheetEntry> questions = drawSet(options, options.onlySets.empty() ? 0 : options.onlySets.front());
        for (const PlannedPage &planned : planPages(options)) {
            MeasuringCanvas canvas;
            QCOMPARE(QFontInfo(canvas.font()).family(), QStringLiteral("IPAGothic"));
            drawMakerPage(canvas, page, options, planned, questions);
            where = QStringLiteral("%1 page %2 of set %3")
                                      .arg(planned.kind == SheetKind::Answer ? "answer" : "question")
                                      .arg(planned.pair + 1)
                                      .arg(planned.set + 1);
            for (qsizetype index = 0; index < canvas.texts.size(); ++index) {
                const MeasuringCanvas::Text &text = canvas.texts[index];
                const auto box = std::find_if(canvas.boxes.cbegin(), canvas.boxes.cend(),
                                              [&](const QRectF &b) { return b.contains(text.room.topLeft()); });
                const bool boxed = box != canvas.boxes.cend();
                const double outside = overhangMillimetres(text.room, boxed ? *box : printable);
                if (outside > 0) {
                    fault(QStringLiteral("\"%1\" stands %2 mm outside its %3")
                              .arg(text.text)
                              .arg(outside, 0, 'f', 1)
                              .arg(boxed ? "box" : "printable area"));
                }
                if (!boxed && std::any_of(canvas.boxes.cbegin(), canvas.boxes.cend(),
                                          [&](const QRectF &other) { return other.intersects(text.room); }))
                    fault(QStringLiteral("\"%1\" runs into a box").arg(text.text));
                for (qsizetype later = index + 1; later < canvas.texts.size(); ++later) {
                    if (canvas.texts[later].room.intersects(text.room))
                        fault(QStringLiteral("\"%1\" overlaps \"%2\"").arg(text.text, canvas.texts[later].text));
                }
                ++texts;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    qInfo("%d texts", texts);
}

SORATOKO_TEST_MAIN(WorksheetLayoutTest)
#include "test_worksheet_layout.moc"
