// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_main.h"

#include "core/drill_state.h"
#include "core/kanji_years.h"
#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/quiz_session.h"
#include "sheet_layout/maker_worksheet.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/drill_print_run.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/drill_sheet.h"
#include "sheet_layout/option_names.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/sheet_questions.h"
#include "sheet_layout/sheet_text_width.h"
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
        double points = 0;
        int pixels = 0; // the font's size
    };

    MeasuringCanvas() { setTextPoints(kSheetFontPoints); }
    void moveTo(std::int32_t x, std::int32_t y) override { path_ = {QPointF(x, y)}; }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        path_ << QPointF(x, y);
        if (path_.size() == 5 && path_.first() == path_.last()) {
            QPointF low = path_.first();
            QPointF high = path_.first();
            for (const QPointF &corner : path_) {
                low = QPointF(std::min(low.x(), corner.x()), std::min(low.y(), corner.y()));
                high = QPointF(std::max(high.x(), corner.x()), std::max(high.y(), corner.y()));
            }
            boxes << QRectF(low, high);
        }
    }
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override
    {
        const QFontMetricsF metrics(font_);
        const QString shown = QString::fromStdString(text);
        texts << Text{shown, QRectF(x, y, metrics.horizontalAdvance(shown), metrics.ascent() + metrics.descent()), points_,
                      font_.pixelSize()};
    }
    void setTextPoints(double points) override
    {
        points_ = points;
        font_ = sheetFont(points, kMakerLayoutDpi);
    }

    const QFont &font() const { return font_; }

    QList<QRectF> boxes;
    QList<Text> texts;

private:
    QFont font_;
    double points_ = 0;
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
        buffer[index] = {" q" + number, "u" + number, "  a" + number, {}};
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
    void classroomWorksheet_data();
    void classroomWorksheet();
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
    buffer[0] = {question.toStdString(), unit.toStdString(), answer.toStdString(), {}};
    const PageGeometry page = PageGeometry::ofPrintableArea(600, 800);
    for (const auto &[kind, expected] : {std::pair{SheetKind::Question, questionRow}, std::pair{SheetKind::Answer, answerRow}}) {
        RecordingCanvas canvas;
        std::int32_t counter = 1;
        drawSheet(canvas, page, buffer, kind, 1, counter);
        QCOMPARE(canvas.calls.last(), QStringLiteral("text 200 100 [%1]").arg(expected));
    }
}

// The longest entries a kind gives a lesson of `year` (or the maker's own
// numbers for year 0), every form: to the larger unit, to the smaller,
// and for a year with mixed units from them and to them.
static std::vector<SheetEntry> longestEntries(int kind, int year)
{
    const QuestionKindInfo &info = questionKind(kind);
    const auto factor = static_cast<qint64>(info.factor);
    std::vector<QuantityQuestion> forms;
    const auto plain = [&](const std::string &larger, const std::string &smaller) {
        forms.push_back({kind, {{larger, true}}, {{smaller, false}}});
        forms.push_back({kind, {{smaller, false}}, {{larger, true}}});
    };
    if (year == 0) {
        // The drill's longest: the last smaller number with every decimal
        // of its larger one, and the last whole larger number.
        const qint64 smaller = info.normalBound - 1 + info.normalOffset;
        plain(QString::number(static_cast<double>(smaller) / info.factor, 'f', info.largerDecimals).toStdString(),
              std::to_string(smaller));
        plain(std::to_string(info.wholeBound), std::to_string(info.wholeBound * factor));
    } else {
        const KindYearNumbers &numbers = kindYearNumbers(kind, year);
        qint64 power = 1;
        for (int place = 0; place < numbers.places; ++place)
            power *= 10;
        const qint64 n = numbers.high % 10 == 0 && numbers.high > 1 ? numbers.high - 1 : numbers.high;
        plain(QString::number(static_cast<double>(n) / static_cast<double>(power), 'f', numbers.places).toStdString(),
              std::to_string(n * factor / power));
        if (numbers.mixedHigh > 0) {
            const std::vector<QuantityPart> mixed{{std::to_string(numbers.mixedHigh), true}, {std::to_string(factor - 1), false}};
            const std::vector<QuantityPart> one{{std::to_string(numbers.mixedHigh * factor + factor - 1), false}};
            forms.push_back({kind, mixed, one});
            forms.push_back({kind, one, mixed});
        }
    }
    std::vector<SheetEntry> entries;
    for (const QuantityQuestion &form : forms)
        entries.push_back(sheetEntryOf(form));
    return entries;
}

// Where each character of a text stands across the page, by the sheet
// font's widths.
static QList<QPair<double, double>> characterSpans(const MeasuringCanvas::Text &text)
{
    QList<QPair<double, double>> spans;
    double at = text.room.left();
    for (const char32_t character : charactersOf(text.text.toStdString())) {
        const double width = (isHalfWidth(character) ? 0.5 : 1) * text.pixels;
        spans << qMakePair(at, at + width);
        at += width;
    }
    return spans;
}

// The classroom worksheet on every paper for each school year, with the
// longest entries of every kind: the title and the instruction line with
// furigana over exactly their kanji of later years, the boxes to write in
// at least the stated size, the answer key the same page with each answer
// inside its box, the score out of the page's own questions, and the rows
// at the year's type size and pitch, in two columns where they fit.
void WorksheetLayoutTest::classroomWorksheet_data()
{
    QTest::addColumn<QString>("paperName");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("points");         // the rows'
    QTest::addColumn<double>("boxMillimetres"); // each box at least this tall
    QTest::addColumn<double>("pitchMillimetres");
    for (const char *paper : {"A4", "B5", "Letter", "B4", "A3"}) {
        for (const int year : {0, 2, 3, 4, 5}) {
            const bool young = year == 2 || year == 3;
            QTest::addRow("%s, year %d", paper, year) << paper << year << (young ? 20.0 : 16.0) << (young ? 11.0 : 9.0)
                                                     << (young ? 14.0 : 11.0);
        }
    }
}

void WorksheetLayoutTest::classroomWorksheet()
{
    QFETCH(QString, paperName);
    QFETCH(int, year);
    QFETCH(double, points);
    QFETCH(double, boxMillimetres);
    QFETCH(double, pitchMillimetres);
    SheetOptions options;
    options.paper = *paperNamed(paperName.toStdString());
    options.layout = SheetLayout::Worksheet;
    options.year = year;
    options.kinds.clear();
    std::vector<SheetEntry> entries;
    for (int kind = 0; kind < kKindCount; ++kind) {
        options.kinds.push_back(kind);
        for (const SheetEntry &entry : longestEntries(kind, year))
            entries.push_back(entry);
    }
    options.count = static_cast<int>(entries.size());
    const PaperArea area = paperArea(options.paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    const QRectF printable(0, 0, area.width, area.height);
    const double pixelsPerMillimetre = kMakerLayoutDpi / 25.4;
    const double em = sheetFontPixels(points, kMakerLayoutDpi);
    const int perPage = questionsPerPage(options);

    QStringList faults;
    const auto fault = [&faults](const QString &what) {
        if (!faults.contains(what))
            faults << what;
    };
    QList<QRectF> questionBoxes; // of the page before, to compare with its answer key
    int columnsSeen = 0;
    for (const PlannedPage &planned : planPages(options)) {
        MeasuringCanvas canvas;
        drawMakerPage(canvas, page, options, planned, entries);
        const bool answers = planned.kind == SheetKind::Answer;
        const int first = planned.pair * perPage;
        const int onPage = std::min(perPage, options.count - first);
        const QString where = QStringLiteral(" (%1 page %2)").arg(answers ? "answer" : "question").arg(planned.pair + 1);

        // The four field boxes come first; then a box for each part asked.
        const QList<QRectF> answerBoxes = canvas.boxes.mid(4);
        int asked = 0;
        for (int index = first; index < first + onPage; ++index)
            asked += static_cast<int>(entries[static_cast<std::size_t>(index)].quantity.asked.size());
        if (answerBoxes.size() != asked)
            fault(QStringLiteral("%1 answer boxes for %2 parts asked").arg(answerBoxes.size()).arg(asked) + where);
        if (answers && answerBoxes != questionBoxes)
            fault("the answer key's boxes are not its question page's" + where);
        questionBoxes = answerBoxes;
        for (qsizetype index = 0; index < canvas.boxes.size(); ++index) {
            for (qsizetype later = index + 1; later < canvas.boxes.size(); ++later) {
                // The field boxes share their edges.
                const QRectF both = canvas.boxes[index].intersected(canvas.boxes[later]);
                if (both.width() > 0 && both.height() > 0)
                    fault(QStringLiteral("boxes %1 and %2 overlap").arg(index).arg(later) + where);
            }
        }
        int firstColumnRows = 0;
        int secondColumnRows = 0;
        for (const QRectF &box : answerBoxes) {
            if (box.height() < boxMillimetres * pixelsPerMillimetre - 1)
                fault(QStringLiteral("a box %1 mm tall").arg(box.height() / pixelsPerMillimetre, 0, 'f', 1) + where);
            if (box.width() < 2 * em + em) // four digits with half an em each side
                fault(QStringLiteral("a box %1 mm wide").arg(box.width() / pixelsPerMillimetre, 0, 'f', 1) + where);
        }
        // Rows of a column at least the year's pitch apart, top to top.
        QList<double> tops;
        for (const QRectF &box : answerBoxes) {
            if (!tops.contains(box.top()))
                tops << box.top();
        }
        std::sort(tops.begin(), tops.end());
        for (qsizetype index = 1; index < tops.size(); ++index) {
            if (tops[index] - tops[index - 1] < pitchMillimetres * pixelsPerMillimetre - 1)
                fault(QStringLiteral("rows %1 mm apart").arg((tops[index] - tops[index - 1]) / pixelsPerMillimetre, 0, 'f', 1) + where);
        }

        // Every text inside its box, or inside the printable area and clear
        // of every box and of every other text.
        const MeasuringCanvas::Text *title = nullptr;
        const MeasuringCanvas::Text *instruction = nullptr;
        QList<const MeasuringCanvas::Text *> ruby;
        QStringList answerTexts;
        double widestRow = 0;
        for (qsizetype index = 0; index < canvas.texts.size(); ++index) {
            const MeasuringCanvas::Text &text = canvas.texts[index];
            const auto box = std::find_if(canvas.boxes.cbegin(), canvas.boxes.cend(),
                                          [&](const QRectF &b) { return b.contains(text.room.topLeft()); });
            const bool boxed = box != canvas.boxes.cend();
            const double outside = overhangMillimetres(text.room, boxed ? *box : printable);
            if (outside > 0)
                fault(QStringLiteral("\"%1\" stands %2 mm outside its %3").arg(text.text).arg(outside, 0, 'f', 1).arg(boxed ? "box" : "printable area") + where);
            if (!boxed && std::any_of(canvas.boxes.cbegin(), canvas.boxes.cend(), [&](const QRectF &other) { return other.intersects(text.room); }))
                fault(QStringLiteral("\"%1\" runs into a box").arg(text.text) + where);
            for (qsizetype later = index + 1; later < canvas.texts.size(); ++later) {
                if (canvas.texts[later].room.intersects(text.room))
                    fault(QStringLiteral("\"%1\" overlaps \"%2\"").arg(text.text, canvas.texts[later].text) + where);
            }
            if (boxed && box - canvas.boxes.cbegin() >= 4)
                answerTexts << text.text;
            if (text.text.startsWith(QStringLiteral("単位の換算")))
                title = &text;
            if (text.text == QString::fromUtf8(sheetTexts::kWorksheetInstruction))
                instruction = &text;
            if (text.points < kSheetFontPoints && text.room.top() < canvas.boxes.first().top())
                ruby << &text;
            if (text.text.startsWith('(')) {
                if (text.points != points)
                    fault(QStringLiteral("a row at %1 pt").arg(text.points) + where);
                // A row reaches to the last of its boxes and texts, before the next row on its line.
                double next = printable.right();
                for (const MeasuringCanvas::Text &other : canvas.texts) {
                    if (other.text.startsWith('(') && qAbs(other.room.top() - text.room.top()) < 1 && other.room.left() > text.room.left())
                        next = std::min(next, other.room.left());
                }
                double right = text.room.right();
                const double middle = text.room.center().y();
                for (const MeasuringCanvas::Text &other : canvas.texts) {
                    if (other.room.top() < middle && other.room.bottom() > middle && other.room.left() > text.room.left() && other.room.left() < next)
                        right = std::max(right, other.room.right());
                }
                for (const QRectF &box : answerBoxes) {
                    if (box.top() < middle && box.bottom() > middle && box.left() > text.room.left() && box.left() < next)
                        right = std::max(right, box.right());
                }
                widestRow = std::max(widestRow, right - text.room.left());
                if (text.room.left() > page.M + 1) {
                    columnsSeen = 2;
                    ++secondColumnRows;
                } else {
                    ++firstColumnRows;
                }
            }
        }
        // A page's rows go down two columns evenly: 10 and 10, not 19 and 1.
        if (secondColumnRows > 0 && (firstColumnRows - secondColumnRows < 0 || firstColumnRows - secondColumnRows > 1))
            fault(QStringLiteral("columns of %1 and %2 rows").arg(firstColumnRows).arg(secondColumnRows) + where);
        // The answer key's answers, each in its box, in order; none on the question page.
        QStringList expectedAnswers;
        if (answers) {
            for (int index = first; index < first + onPage; ++index) {
                for (const QuantityPart &part : entries[static_cast<std::size_t>(index)].quantity.asked)
                    expectedAnswers << QString::fromStdString(part.number);
            }
        }
        if (answerTexts != expectedAnswers)
            fault("the answers in the boxes are " + answerTexts.join(' ') + where);
        // The score out of the page's own questions.
        const QString score = QStringLiteral("\u3000／%1点").arg(onPage);
        if (std::count_if(canvas.texts.cbegin(), canvas.texts.cend(), [&](const MeasuringCanvas::Text &t) { return t.text == score; }) != 1)
            fault(QStringLiteral("no score out of %1").arg(onPage) + where);

        // Furigana over exactly the title's and the instruction's kanji of a
        // later year than the one chosen, none for no year.
        if (!title || !instruction) {
            fault("no title or instruction line" + where);
            continue;
        }
        for (const MeasuringCanvas::Text *line : {title, instruction}) {
            QList<int> later;
            const std::vector<char32_t> characters = charactersOf(line->text.toStdString());
            for (int index = 0; index < static_cast<int>(characters.size()); ++index) {
                const std::optional<int> learned = kanjiYear(characters[static_cast<std::size_t>(index)]);
                if (year > 0 && learned && *learned > year)
                    later << index;
            }
            QList<int> covered;
            const auto spans = characterSpans(*line);
            for (const MeasuringCanvas::Text *reading : ruby) {
                if (reading->room.bottom() > line->room.top() || reading->room.bottom() < line->room.top() - line->pixels)
                    continue;
                for (int index = 0; index < spans.size(); ++index) {
                    const double middle = (spans[index].first + spans[index].second) / 2;
                    if (middle > reading->room.left() && middle < reading->room.right() && !covered.contains(index))
                        covered << index;
                }
            }
            std::sort(covered.begin(), covered.end());
            if (covered != later)
                fault(QStringLiteral("furigana over characters %1 of \"%2\", not %3")
                          .arg(QString::number(covered.size()), line->text, QString::number(later.size())) + where);
        }
        if (year == 0 && !ruby.isEmpty())
            fault("furigana with no year" + where);
        // Two columns only where the widest row fits in half the width.
        if (columnsSeen == 2 && widestRow > (page.W - 2 * page.M) / 2.0)
            fault(QStringLiteral("two columns of rows %1 mm wide").arg(widestRow / pixelsPerMillimetre, 0, 'f', 1) + where);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    // A page holds what fits of the year's rows, down to the printable area's end.
    const double rowsRoom = page.U - WorksheetGeometry::of(page, WorksheetType::ofYear(year)).firstRowY;
    const int rows = perPage / (columnsSeen == 2 ? 2 : 1);
    QVERIFY(rows * pitchMillimetres * pixelsPerMillimetre <= rowsRoom);
    QVERIFY((rows + 1) * pitchMillimetres * pixelsPerMillimetre > rowsRoom);
    qInfo("%d questions a page, %d columns", perPage, columnsSeen == 2 ? 2 : 1);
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
