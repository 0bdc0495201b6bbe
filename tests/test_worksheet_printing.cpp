// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"
#include "drill_window/make_question.h"
#include "sheet_layout/page_geometry.h"
#include "print_spooler.h"
#include "scripted_random.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QWindow>
#include <memory>

namespace {

const QString kInformationText = QStringLiteral("このボタンは、問題を印刷するボタンです。\r\n\n問題数を決めてから選んでください");
const QString kConfirmationText = QStringLiteral("このボタンは\u3000問題を印刷するボタンです。\r\n\n印刷を開始しますか？");
const QString kQuizStartText = QStringLiteral("答えを入れてリターン");
const QString kPrintingText = QStringLiteral("印刷中です");
const QString kPrintDialog = QStringLiteral("print dialog");

// One question as the window drew it during a run.
struct Drawn {
    QString question;
    QString unit;
    QString answer;
    int reseeds = 0;
};

int leadingBlanks(const QString &text)
{
    int blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

QString questionRow(const Drawn &drawn)
{
    return drawn.question + "(" + drawn.unit + ") =";
}

QString answerRow(const Drawn &drawn)
{
    return drawn.question + " = " + drawn.answer + " " + drawn.unit;
}

// Where the printer puts device pixels on the PDF page, asked of Qt as the program asks it.
struct Paper {
    double scale = 0;  // points per device pixel
    QPointF origin;    // top-left corner of the printable area on the page, in points
    PageGeometry page;
    double blank = 0;  // advance of a blank in the sheet font, in points
};

Paper paperOf(const QString &printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    Paper paper;
    paper.scale = 72.0 / printer.resolution();
    paper.origin = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    paper.page = PageGeometry::ofPrintableArea(printer.width(), printer.height());
    const QFontMetricsF metrics(QFont(QStringLiteral("ＭＳゴシック"), 16), &printer);
    paper.blank = metrics.horizontalAdvance(QLatin1Char(' ')) * paper.scale;
    return paper;
}

// Answers the modal widgets of a run in turn: message boxes, the print
// dialog and its properties dialog. Each step acts on one visit of a widget;
// once the steps run out, the catcher's default presses a box's escape button.
class ModalScript {
public:
    using Step = std::function<void(QWidget *)>;

    ModalScript(ModalBoxCatcher &catcher, QList<Step> steps) : steps_(std::move(steps))
    {
        catcher.answerWith([this](QWidget *modal) { visit(modal); });
    }

    QStringList visited; // titles of the boxes and kPrintDialog, in order

private:
    void visit(QWidget *modal)
    {
        if (modal == lastVisited_)
            return;
        lastVisited_ = modal;
        if (qobject_cast<QPrintDialog *>(modal))
            visited << kPrintDialog;
        else if (qobject_cast<QMessageBox *>(modal))
            visited << modal->windowTitle();
        if (next_ < steps_.size()) {
            steps_[next_++](modal);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            (box->escapeButton() ? box->escapeButton() : box->buttons().constFirst())->click();
        }
    }

    QList<Step> steps_;
    qsizetype next_ = 0;
    QPointer<QWidget> lastVisited_;
};

// Runs an action after the catcher's poll has returned: Qt does not fire a
// timer again while its own handler runs, so a step must not open a modal itself.
void later(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

void pressButton(QWidget *modal, const QString &text)
{
    for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

void pressRole(QWidget *dialog, QDialogButtonBox::ButtonRole role)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
    QFAIL("dialog button missing");
}

ModalScript::Step step(const QString &name)
{
    if (name == "OK")
        return [](QWidget *box) { pressButton(box, "OK"); };
    if (name == "Yes")
        return [](QWidget *box) { pressButton(box, "はい(&Y)"); };
    if (name == "No")
        return [](QWidget *box) { pressButton(box, "いいえ(&N)"); };
    if (name == "Enter")
        return [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); };
    if (name == "Esc")
        return [](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); };
    if (name == "close box")
        return [](QWidget *box) { box->windowHandle()->close(); };
    if (name == "print")
        return [](QWidget *dialog) { pressRole(dialog, QDialogButtonBox::AcceptRole); };
    if (name == "cancel")
        return [](QWidget *dialog) { pressRole(dialog, QDialogButtonBox::RejectRole); };
    qFatal("unknown step %s", qPrintable(name));
}

QList<ModalScript::Step> steps(const QStringList &names)
{
    QList<ModalScript::Step> result;
    for (const QString &name : names)
        result << step(name);
    return result;
}

void choosePrinter(QWidget *dialog, const QString &name)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    QVERIFY(printers);
    const int index = printers->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    printers->setCurrentIndex(index);
}

QString chosenPrinter(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("printers"))->currentText();
}

} // namespace

class WorksheetPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsTwentyFiveQuestions();
    void gates_data();
    void gates();
    void setupDialogChoosesThePrinterInUse();
    void setupDialogMadeWhileAsking_data();
    void setupDialogMadeWhileAsking();
    void noPrinterToOpen_data();
    void noPrinterToOpen();
    void unusablePrinter_data();
    void unusablePrinter();
    void secondRunIsRefused_data();
    void secondRunIsRefused();
    void noQuestionsToPrint_data();
    void noQuestionsToPrint();

private:
    void print(int total, bool ticked, QList<ModalScript::Step> script);
    void recordQuestions(ScriptedRandom *random = nullptr);
    void verifySheetTexts(const PrintSpooler::Job &job, const QList<Drawn> &rows, bool answerSheet);
    void verifySheetPositions(const QString &pdf, const QList<Drawn> &rows, bool answerSheet);
    void verifyNameBox(const QString &pdf);
    void verifyQuizStarted();
    void verifyStoppedByError(const QString &message, int questionNo);

    PrintSpooler spooler_; // before anything talks to CUPS
    WindowFixture window_;
    std::unique_ptr<ModalScript> script_;
    QList<Drawn> drawn_;
};

void WorksheetPrintingTest::initTestCase()
{
    QVERIFY2(spooler_.problem().isEmpty(), qPrintable(spooler_.problem()));
}

void WorksheetPrintingTest::init()
{
    QVERIFY(spooler_.reset());
    drawn_.clear();
    QVERIFY(window_.open());
}

void WorksheetPrintingTest::cleanup()
{
    window_.close();
    script_.reset();
}

// Presses the print button with the number of questions set, or not, and
// answers what comes up with the script.
void WorksheetPrintingTest::print(int total, bool ticked, QList<ModalScript::Step> script)
{
    drill().QuestionTotal = total;
    window_.form->CheckBox1->setChecked(ticked);
    script_ = std::make_unique<ModalScript>(*window_.boxes, std::move(script));
    QTest::mouseClick(window_.form->BitBtn1, Qt::LeftButton);
}

// Each call of MakeQuestion ends by showing the question number.
void WorksheetPrintingTest::recordQuestions(ScriptedRandom *random)
{
    connect(window_.form->Edit3, &QLineEdit::textChanged, window_.form.get(), [this, random] {
        const DrillState &state = drill();
        drawn_ << Drawn{QString::fromStdString(state.QuestionText), QString::fromStdString(state.AnswerUnit),
                        QString::fromStdString(state.AnswerText), random ? random->reseeds() : 0};
    });
}

// One page on paper; its texts as the program sent them.
void WorksheetPrintingTest::verifySheetTexts(const PrintSpooler::Job &job, const QList<Drawn> &rows, bool answerSheet)
{
    QCOMPARE(PrintSpooler::pdfPages(job.pdf), 1);
    QCOMPARE(PrintSpooler::pdfPages(job.sent), 1);
    QStringList expected{QStringLiteral("なまえ")};
    for (const Drawn &row : rows)
        expected << (answerSheet ? answerRow(row) : questionRow(row)).simplified();
    QCOMPARE(PrintSpooler::pdfLines(job.sent), expected);
}

// Texts stand with their top-left corner where the layout put them, leading
// blanks included, once the printer's resolution and margins are allowed for.
void WorksheetPrintingTest::verifySheetPositions(const QString &pdf, const QList<Drawn> &rows, bool answerSheet)
{
    const Paper paper = paperOf(QStringLiteral("PDF"));
    const PageGeometry &page = paper.page;
    auto onPage = [&paper](double x, double y) { return paper.origin + QPointF(x, y) * paper.scale; };
    constexpr double kTolerance = 1.0; // points; the face's own ascent and side bearing
    const QList<PrintSpooler::Word> words = PrintSpooler::pdfWords(pdf);
    QVERIFY(!words.isEmpty());

    const QPointF label = onPage(page.W / 2, page.R + 20);
    QCOMPARE(words.first().text, QStringLiteral("なまえ"));
    QVERIFY2(std::abs(words.first().box.left() - label.x()) < kTolerance, qPrintable(QString::number(words.first().box.left())));
    QVERIFY2(std::abs(words.first().box.top() - label.y()) < kTolerance, qPrintable(QString::number(words.first().box.top())));

    for (int index = 0; index < rows.size(); ++index) {
        const QPointF corner = onPage(page.M, (index + 2) * page.R);
        QList<PrintSpooler::Word> line;
        for (const PrintSpooler::Word &word : words) {
            if (std::abs(word.box.top() - corner.y()) < kTolerance)
                line << word;
        }
        QVERIFY2(!line.isEmpty(), qPrintable(QStringLiteral("row %1").arg(index + 1)));
        const Drawn &row = rows[index];
        const double firstWord = corner.x() + leadingBlanks(row.question) * paper.blank;
        QVERIFY2(std::abs(line.first().box.left() - firstWord) < kTolerance,
                 qPrintable(QStringLiteral("row %1 at %2, expected %3").arg(index + 1).arg(line.first().box.left()).arg(firstWord)));
        if (answerSheet) {
            // " = " and then the answer's own blanks before its number.
            QCOMPARE(line.size(), 4);
            QCOMPARE(line[1].text, QStringLiteral("="));
            const double gap = line[2].box.left() - line[1].box.right();
            QVERIFY2(std::abs(gap - (1 + leadingBlanks(row.answer)) * paper.blank) < kTolerance, qPrintable(QString::number(gap)));
        }
    }
    QCOMPARE(words.size(), 1 + rows.size() * (answerSheet ? 4 : 2));
}

// The name box is a closed outline from (M, R) to (W - M, R + B), drawn in a hairline.
void WorksheetPrintingTest::verifyNameBox(const QString &pdf)
{
    constexpr int kDpi = 144;
    const QImage image = PrintSpooler::pdfImage(pdf, kDpi);
    QVERIFY(!image.isNull());
    const Paper paper = paperOf(QStringLiteral("PDF"));
    const PageGeometry &page = paper.page;
    auto pixel = [&](double x, double y) {
        const QPointF point = (paper.origin + QPointF(x, y) * paper.scale) * (kDpi / 72.0);
        return QPoint(qRound(point.x()), qRound(point.y()));
    };
    // Dark somewhere within a pixel of the point: a hairline falls on one pixel row or column.
    auto darkNear = [&image](QPoint point) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(image.pixel(point.x() + dx, point.y() + dy)) < 128)
                    return true;
        return false;
    };
    const int left = page.M, right = page.W - page.M, top = page.R, bottom = page.R + page.B;
    for (int step = 1; step < 10; ++step) {
        const int x = left + (right - left) * step / 10;
        const int y = top + (bottom - top) * step / 10;
        QVERIFY2(darkNear(pixel(x, top)), "top edge");
        QVERIFY2(darkNear(pixel(x, bottom)), "bottom edge");
        QVERIFY2(darkNear(pixel(left, y)), "left edge");
        QVERIFY2(darkNear(pixel(right, y)), "right edge");
        // Inside, left of the label, and outside the box the paper is blank.
        QVERIFY2(!darkNear(pixel(left + (page.W / 2 - left) * step / 10, y)), "inside the box");
        QVERIFY2(!darkNear(pixel(left / 2, y)), "left of the box");
        QVERIFY2(!darkNear(pixel(x, top / 2)), "above the box");
    }
}

void WorksheetPrintingTest::verifyQuizStarted()
{
    QVERIFY(!drill().Printing);
    QCOMPARE(window_.form->Edit6->text(), kQuizStartText);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(window_.form->Edit3->text(), QStringLiteral("1"));
}

// An error leaves the run where it stopped: no new quiz, printing still on.
void WorksheetPrintingTest::verifyStoppedByError(const QString &message, int questionNo)
{
    QCOMPARE(window_.boxes->seen().last().title, QStringLiteral("ソラトコ"));
    QCOMPARE(window_.boxes->seen().last().text, message);
    QVERIFY(drill().Printing);
    QCOMPARE(window_.form->Edit6->text(), kPrintingText);
    QCOMPARE(drill().QuestionNo, questionNo);
    QCOMPARE(window_.form->Edit3->text(), QString::number(questionNo));
}

void WorksheetPrintingTest::printsTwentyFiveQuestions()
{
    // Litres and cubic centimetres: units in kanji and half-width katakana.
    window_.form->RadioGroup1->findChild<QRadioButton *>("KindItem9")->click();
    ScriptedRandom random;
    for (int question = 0; question < 31; ++question) {
        random.push((question * 7919 + 123) % 22000);
        random.push(question % 3 == 0 ? 1 : 0);
    }
    QStringList messages;
    QList<bool> printing;
    connect(window_.form->Edit3, &QLineEdit::textChanged, window_.form.get(), [&] {
        messages << window_.form->Edit6->text();
        printing << drill().Printing;
    });
    recordQuestions(&random);
    print(25, true, steps({"Yes", "print"}));

    QCOMPARE(script_->visited, (QStringList{"警告", kPrintDialog}));
    QCOMPARE(window_.boxes->seen().size(), 1);
    // Thirty questions from one seed taken at the start, then the new quiz's first.
    QCOMPARE(drawn_.size(), 31);
    for (int question = 0; question < 30; ++question) {
        QCOMPARE(drawn_[question].reseeds, 1);
        QCOMPARE(messages[question], kPrintingText);
        QVERIFY(printing[question]);
    }
    QCOMPARE(drawn_[30].reseeds, 2);
    verifyQuizStarted();

    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 6);
    for (int sheet = 0; sheet < 6; ++sheet) {
        QCOMPARE(jobs[sheet].queue, QStringLiteral("PDF"));
        QCOMPARE(jobs[sheet].title, QString());
        const int pair = sheet / 2;
        const QList<Drawn> rows = drawn_.mid(pair * 10, pair < 2 ? 10 : 5);
        verifySheetTexts(jobs[sheet], rows, sheet % 2 == 1);
        if (sheet < 2)
            verifySheetPositions(jobs[sheet].sent, rows, sheet % 2 == 1);
    }
    verifyNameBox(jobs[0].pdf);
}

void WorksheetPrintingTest::gates_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<int>("sheets");

    const QString info = "情報", warning = "警告";
    QTest::newRow("not set, OK") << false << QStringList{"OK"} << QStringList{info} << 0;
    QTest::newRow("not set, Enter") << false << QStringList{"Enter"} << QStringList{info} << 0;
    QTest::newRow("not set, Esc") << false << QStringList{"Esc"} << QStringList{info} << 0;
    QTest::newRow("not set, closed, No") << false << QStringList{"close box", "No"} << QStringList{info, warning} << 0;
    QTest::newRow("not set, closed, Esc") << false << QStringList{"close box", "Esc"} << QStringList{info, warning} << 0;
    QTest::newRow("not set, closed, closed") << false << QStringList{"close box", "close box"} << QStringList{info, warning} << 0;
    QTest::newRow("not set, closed, Yes") << false << QStringList{"close box", "Yes", "print"}
                                          << QStringList{info, warning, kPrintDialog} << 2;
    QTest::newRow("set, Yes") << true << QStringList{"Yes", "print"} << QStringList{warning, kPrintDialog} << 2;
    QTest::newRow("set, Enter") << true << QStringList{"Enter", "print"} << QStringList{warning, kPrintDialog} << 2;
    QTest::newRow("set, No") << true << QStringList{"No"} << QStringList{warning} << 0;
    QTest::newRow("set, Esc") << true << QStringList{"Esc"} << QStringList{warning} << 0;
}

void WorksheetPrintingTest::gates()
{
    QFETCH(bool, ticked);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, visited);
    QFETCH(int, sheets);

    // The information box looks at the check box, not at a number set before.
    drill().CustomTotal = true;
    print(3, ticked, steps(answers));

    QCOMPARE(script_->visited, visited);
    for (const ModalBoxCatcher::Seen &box : window_.boxes->seen()) {
        if (box.title == "情報") {
            QCOMPARE(box.icon, QMessageBox::Information);
            QCOMPARE(box.text, kInformationText);
            QCOMPARE(box.buttons, QStringList{"OK"});
        } else {
            QCOMPARE(box.title, QStringLiteral("警告"));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.text, kConfirmationText);
            QCOMPARE(box.buttons, (QStringList{"はい(&Y)", "いいえ(&N)"}));
        }
    }
    QCOMPARE(window_.boxes->seen().size(), visited.size() - visited.count(kPrintDialog));
    verifyQuizStarted();
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), sheets);
    if (sheets > 0)
        QCOMPARE(PrintSpooler::pdfLines(jobs.last().sent).size(), 1 + 3);
}

void WorksheetPrintingTest::setupDialogChoosesThePrinterInUse()
{
    QVERIFY(spooler_.addQueue("PDF2"));
    // The paper of a sheet as the program sent it, in points.
    auto run = [this](QList<ModalScript::Step> script, const QString &queue, const QSizeF &paper) {
        window_.boxes->clear();
        const int before = spooler_.jobs().size();
        print(1, true, std::move(script));
        QVERIFY(script_->visited.contains(kPrintDialog));
        QCOMPARE(window_.boxes->seen().size(), 1);
        const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
        QCOMPARE(jobs.size(), before + 2);
        for (const PrintSpooler::Job &job : jobs.mid(before)) {
            QCOMPARE(job.queue, queue);
            const QSizeF size = PrintSpooler::pdfPageSize(job.sent);
            QVERIFY2(std::abs(size.width() - paper.width()) < 1 && std::abs(size.height() - paper.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
            QCOMPARE(PrintSpooler::pdfPages(job.pdf), 1);
        }
    };
    const QSizeF a4(595.3, 841.9), a4Landscape(841.9, 595.3), a5Landscape(595.3, 419.5);
    auto pick = [](const QString &printer, QDialogButtonBox::ButtonRole button) {
        return [printer, button](QWidget *dialog) {
            choosePrinter(dialog, printer);
            pressRole(dialog, button);
        };
    };

    // Cancelled at first: the default printer, though another was picked.
    run({step("Yes"), pick("PDF2", QDialogButtonBox::RejectRole)}, "PDF", a4);

    // OK takes the printer with the paper and orientation set in its properties.
    run({step("Yes"),
         [](QWidget *dialog) {
             QCOMPARE(chosenPrinter(dialog), QStringLiteral("PDF"));
             choosePrinter(dialog, "PDF2");
             later([dialog] { dialog->findChild<QPushButton *>(QStringLiteral("properties"))->click(); });
         },
         [](QWidget *properties) {
             auto *sizes = properties->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
             sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5")));
             properties->findChild<QRadioButton *>(QStringLiteral("landscape"))->click();
             pressRole(properties, QDialogButtonBox::AcceptRole);
         },
         step("print")},
        "PDF2", a5Landscape);

    // Cancel keeps the printer in use and its settings, whatever was picked.
    run({step("Yes"), pick("PDF", QDialogButtonBox::RejectRole)}, "PDF2", a5Landscape);

    // The dialog opens on the printer in use; OK on another one takes that,
    // with its own default paper in the orientation in use.
    run({step("Yes"),
         [](QWidget *dialog) {
             QCOMPARE(chosenPrinter(dialog), QStringLiteral("PDF2"));
             choosePrinter(dialog, "PDF");
             pressRole(dialog, QDialogButtonBox::AcceptRole);
         }},
        "PDF", a4Landscape);
}

void WorksheetPrintingTest::setupDialogMadeWhileAsking_data()
{
    QTest::addColumn<QStringList>("change"); // made while the confirmation box waits
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<QString>("opensOn");
    QTest::addColumn<bool>("madeDialogOpens");

    const QString warning = "警告", error = "ソラトコ";
    QTest::newRow("nothing changed") << QStringList{} << "はい(&Y)" << QStringList{warning, kPrintDialog} << "PDF" << true;
    QTest::newRow("another default printer") << QStringList{"lpadmin", "-d", "PDF2"} << "はい(&Y)"
                                             << QStringList{warning, kPrintDialog} << "PDF2" << false;
    QTest::newRow("default printer deleted") << QStringList{"lpadmin", "-x", "PDF"} << "はい(&Y)"
                                             << QStringList{warning, error} << "" << false;
    QTest::newRow("not confirmed") << QStringList{} << "いいえ(&N)" << QStringList{warning} << "" << false;
}

// The dialog is made while the user reads the confirmation box; what the
// user sees is the printer to open on at the moment Yes is pressed.
void WorksheetPrintingTest::setupDialogMadeWhileAsking()
{
    QFETCH(QStringList, change);
    QFETCH(QString, answer);
    QFETCH(QStringList, visited);
    QFETCH(QString, opensOn);
    QFETCH(bool, madeDialogOpens);
    QVERIFY(spooler_.addQueue("PDF2"));

    QPointer<QPrintDialog> made;
    bool madeOpened = false;
    QList<ModalScript::Step> script{
        [&](QWidget *box) {
            QTRY_VERIFY(made = window_.form->findChild<QPrintDialog *>());
            QVERIFY(!made->isVisible());
            if (!change.isEmpty())
                QVERIFY(spooler_.admin(change.first(), change.mid(1)));
            pressButton(box, answer);
        },
        [&](QWidget *dialog) {
            if (!qobject_cast<QPrintDialog *>(dialog)) {
                pressButton(dialog, "OK");
                return;
            }
            madeOpened = dialog == made.data();
            QCOMPARE(chosenPrinter(dialog), opensOn);
            pressRole(dialog, QDialogButtonBox::AcceptRole);
        },
    };
    print(1, true, script);

    QCOMPARE(script_->visited, visited);
    QCOMPARE(madeOpened, madeDialogOpens);
    if (visited.contains(QStringLiteral("ソラトコ")))
        QCOMPARE(window_.boxes->texts().last(), QStringLiteral("デフォルト プリンタが存在しません."));
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), opensOn.isEmpty() ? 0 : 2);
    for (const PrintSpooler::Job &job : jobs)
        QCOMPARE(job.queue, opensOn);
    // None is kept for the next run.
    QVERIFY(!window_.form->findChild<QPrintDialog *>());
}

void WorksheetPrintingTest::noPrinterToOpen_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::newRow("no printer at all") << QStringList{};
    QTest::newRow("no default printer") << QStringList{"Other"};
}

void WorksheetPrintingTest::noPrinterToOpen()
{
    QFETCH(QStringList, added);
    for (const QString &queue : added)
        QVERIFY(spooler_.addQueue(queue));
    QVERIFY(spooler_.admin("lpadmin", {"-x", "PDF"}));

    ScriptedRandom random;
    QTest::mouseClick(window_.form->Button1, Qt::LeftButton);
    MakeQuestion();
    MakeQuestion();
    QCOMPARE(random.reseeds(), 3);
    print(10, true, steps({"Yes"}));
    QCOMPARE(script_->visited, (QStringList{"警告", "ソラトコ"}));
    verifyStoppedByError("デフォルト プリンタが存在しません.", 3);
    QCOMPARE(random.reseeds(), 4);
    QVERIFY(spooler_.jobs().isEmpty());

    // Printing stays on: a new quiz draws without reseeding, until the print
    // button's handler next ends normally.
    QTest::mouseClick(window_.form->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(random.reseeds(), 4);
    print(10, true, steps({"No"}));
    QVERIFY(!drill().Printing);
    QCOMPARE(random.reseeds(), 5);
}

void WorksheetPrintingTest::unusablePrinter_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("moment"); // 0: in the setup dialog; else once this question is drawn
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("sheets");

    const QStringList disable{"cupsdisable", "PDF"}, reject{"cupsreject", "PDF"}, remove{"lpadmin", "-x", "PDF"};
    QTest::newRow("disabled in the dialog") << disable << 0 << 10 << 0;
    QTest::newRow("rejecting in the dialog") << reject << 0 << 10 << 0;
    QTest::newRow("deleted in the dialog") << remove << 0 << 10 << 0;
    QTest::newRow("rejecting before the first sheet") << reject << 10 << 10 << 0;
    QTest::newRow("disabled before the second pair") << disable << 20 << 25 << 2;
    QTest::newRow("deleted before the second pair") << remove << 20 << 25 << 2;
}

void WorksheetPrintingTest::unusablePrinter()
{
    QFETCH(QStringList, command);
    QFETCH(int, moment);
    QFETCH(int, total);
    QFETCH(int, sheets);

    // The jobs before the change are printed before it is made.
    auto change = [this, command] {
        QVERIFY(spooler_.waitUntilPrinted());
        QVERIFY(spooler_.admin(command.first(), command.mid(1)));
    };
    QList<ModalScript::Step> script{step("Yes")};
    if (moment == 0) {
        script << [change](QWidget *dialog) {
            change();
            pressRole(dialog, QDialogButtonBox::AcceptRole);
        };
    } else {
        script << step("print");
        connect(window_.form->Edit3, &QLineEdit::textChanged, window_.form.get(), [change, moment](const QString &number) {
            if (number.toInt() == moment)
                change();
        });
    }
    print(total, true, script);

    verifyStoppedByError("選択したプリンタは有効ではありません.", moment);
    QVERIFY(spooler_.waitUntilPrinted());
    QCOMPARE(spooler_.pdfFiles().size(), sheets);
    QVERIFY(spooler_.jobs().size() <= sheets);
}

void WorksheetPrintingTest::secondRunIsRefused_data()
{
    QTest::addColumn<QString>("innerDialog");
    QTest::addColumn<int>("firstOwnQuestion"); // of the run that prints
    QTest::newRow("confirmed") << "print" << 1;
    // Cancelling goes on to draw the inner run's questions; its first job is refused.
    QTest::newRow("cancelled") << "cancel" << 11;
}

// The window takes no input while a sheet spools, but a run can be started
// from inside another while one of its boxes is open; that run prints nothing.
void WorksheetPrintingTest::secondRunIsRefused()
{
    QFETCH(QString, innerDialog);
    QFETCH(int, firstOwnQuestion);
    recordQuestions();

    QList<ModalScript::Step> script{
        step("Yes"),
        [this](QWidget *) { later([this] { window_.form->BitBtn1->click(); }); },
        step("Yes"),
        step(innerDialog),
        step("OK"), // the error box
        step("print"),
    };
    print(5, true, script);

    QCOMPARE(script_->visited, (QStringList{"警告", kPrintDialog, "警告", kPrintDialog, "ソラトコ", kPrintDialog}));
    QCOMPARE(window_.boxes->texts().last(), QStringLiteral("現在印刷中です."));
    verifyQuizStarted();
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 2);
    const QList<Drawn> rows = drawn_.mid(firstOwnQuestion - 1, 5);
    verifySheetTexts(jobs[0], rows, false);
    verifySheetTexts(jobs[1], rows, true);
}

void WorksheetPrintingTest::noQuestionsToPrint_data()
{
    QTest::addColumn<int>("total");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
}

void WorksheetPrintingTest::noQuestionsToPrint()
{
    QFETCH(int, total);
    recordQuestions();
    print(total, true, steps({"Yes", "print"}));

    // Ten questions are drawn for the one sheet pair and none printed.
    QCOMPARE(drawn_.size(), 10 + 1);
    verifyQuizStarted();
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 2);
    for (const PrintSpooler::Job &job : jobs) {
        verifySheetTexts(job, {}, job.id == jobs.last().id);
        verifyNameBox(job.pdf);
    }
}

SORATOKO_TEST_MAIN(WorksheetPrintingTest)
#include "test_worksheet_printing.moc"
