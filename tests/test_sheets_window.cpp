// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's window, driven with the keyboard as a user without a
// mouse drives it; the PDF saved through its save dialog is read back.

#include "print_spooler.h"
#include "sheets_pdf_reading.h"
#include "sheets/sheets_setup.h"
#include "sheets/sheets_window.h"
#include "core/kinds.h"
#include "sheet_layout/option_names.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// A kind's box, named for its place in the table of kinds.
QString kindBox(int kind)
{
    return QStringLiteral("KindBox%1").arg(kind);
}

// Each school year of the table: the kinds whose units it brings in, in its
// column under its box, and the kinds of its lessons, which the box ticks
// (which of the kinds' years is right is the option reading's test).
struct YearKinds {
    int year;
    QString box;
    Qt::Key key; // its mnemonic
    QStringList column;
    QStringList lessons;
};
QList<YearKinds> years()
{
    QList<YearKinds> years;
    for (const int year : schoolYears()) {
        YearKinds of{year, QStringLiteral("GradeBox%1").arg(year), static_cast<Qt::Key>(Qt::Key_0 + year), {}, {}};
        for (const int kind : kindsBroughtIn(year))
            of.column << kindBox(kind);
        for (const int kind : kindsOfGrade(year))
            of.lessons << kindBox(kind);
        years << of;
    }
    return years;
}
const QList<YearKinds> kYears = years();

// Each year's box before its kinds, then the other controls.
QStringList tabOrder()
{
    QStringList order;
    for (const YearKinds &year : kYears)
        order << year.box << year.column;
    return order << "AllKindsBox" << "NumbersBox" << "CountBox" << "WholeBox" << "SetsBox" << "OnlySetsEdit" << "SeedEdit"
                 << "PaperBox" << "AnswersBox" << "LayoutBox" << "SaveButton" << "PrintButton";
}
const QStringList kTabOrder = tabOrder();



// The names of a year's kinds, in the table's order.
QStringList kindNamesOfYear(int year)
{
    QStringList names;
    for (const int kind : kindsOfGrade(year))
        names << QString::fromLatin1(questionKind(kind).name);
    return names;
}

// Runs `handle` on the next modal widget to open, from inside its event loop.
void whenModalOpens(std::function<void(QWidget *)> handle)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        handle(modal);
    });
    timer->start();
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class SheetsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabOrderAndAccessibleNames();
    void kindsStandUnderTheirYear();
    void yearBoxesTickTheirKinds_data();
    void yearBoxesTickTheirKinds();
    void yearsKindsInTheSavedPdf_data();
    void yearsKindsInTheSavedPdf();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void accessKeysOpenTheirDialogs_data();
    void accessKeysOpenTheirDialogs();
    void noKindNoSheets();
    void refusedSeeds_data();
    void refusedSeeds();
    void printAllSheetsAsOneJob_data();
    void printAllSheetsAsOneJob();
    void drawnSeedServesSaveAndPrint();
    void failedSaveLeavesItsMessageFree();
    void printFromTheCommandLine();
    void allKindsAndTheLastChoices();
    void onlySomeSets();
    void choicesKeptUnderTheOrganisation();

private:
    // Saves through the file dialog under `target`; `next` handles the modal
    // widget that opens after it, if any.
    void saveAs(const QString &target, std::function<void(QWidget *)> next = {});

    void tabTo(const QString &name);
    QCheckBox *box(const QString &name) const { return window_->findChild<QCheckBox *>(name); }
    // The names of the ticked kind boxes, in the order of their numbers.
    QStringList tickedKinds() const;

    PrintSpooler spooler_; // before anything talks to CUPS
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SheetsWindow> window_;
};

void SheetsWindowTest::initTestCase()
{
    QVERIFY2(spooler_.problem().isEmpty(), qPrintable(spooler_.problem()));
}

void SheetsWindowTest::init()
{
    // Each case starts from the window's own defaults, not from the last one's choices.
    QSettings().clear();
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<SheetsWindow>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->findChild<QWidget *>("KindBox0")->setFocus();
}

void SheetsWindowTest::cleanup()
{
    window_.reset();
}

// Tab moves on from the control that has the focus; it must land on `name`.
void SheetsWindowTest::tabTo(const QString &name)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
}

QStringList SheetsWindowTest::tickedKinds() const
{
    QStringList ticked;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const QString name = QStringLiteral("KindBox%1").arg(kind);
        if (box(name)->isChecked())
            ticked << name;
    }
    return ticked;
}

void SheetsWindowTest::tabOrderAndAccessibleNames()
{
    box(kTabOrder.first())->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < kTabOrder.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, kTabOrder);

    for (const QString &name : kTabOrder) {
        auto *control = window_->findChild<QWidget *>(name);
        QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(name));
    }
    QCOMPARE(accessibleName(window_->findChild<QWidget *>("KindBox6")), QString("平方ｍ←→平方ｋｍ"));
    QCOMPARE(accessibleName(window_->findChild<QWidget *>("KindBox14")), QString("ｋｇ←→ｔ"));
    QCOMPARE(accessibleName(window_->findChild<QWidget *>("GradeBox3")), QString("3年の種類"));
    QCOMPARE(box("GradeBox3")->text(), QString("3年(&3)"));
    // The years head their columns.
    QVERIFY(box("GradeBox3")->font().bold());
    QVERIFY(!box("KindBox3")->font().bold());
    QCOMPARE(window_->findChild<QPushButton *>("SaveButton")->text(), QString("PDFに保存(&V)…"));
    QCOMPARE(window_->findChild<QPushButton *>("PrintButton")->text(), QString("印刷(&R)…"));
    // A screen reader reads the buttons' words, without the access key.
    QCOMPARE(accessibleName(window_->findChild<QWidget *>("SaveButton")), QString("PDFに保存"));
    QCOMPARE(accessibleName(window_->findChild<QWidget *>("PrintButton")), QString("印刷"));
    QCOMPARE(window_->windowTitle(), QString("ソラトコ 問題用紙"));
    // The paper box lists the papers that the window takes its choice from, in their order.
    auto *papers = window_->findChild<QComboBox *>("PaperBox");
    QStringList listed;
    for (int item = 0; item < papers->count(); ++item)
        listed << papers->itemText(item);
    QStringList named;
    for (const Paper paper : kPapers)
        named << QString::fromLatin1(nameOf(paper));
    QCOMPARE(listed, named);
    // The numbers' box lists the maker's own numbers, then each year with lessons.
    auto *numbers = window_->findChild<QComboBox *>("NumbersBox");
    listed.clear();
    for (int item = 0; item < numbers->count(); ++item)
        listed << numbers->itemText(item);
    named = QStringList{"いままでの数"};
    for (const int year : lessonYears())
        named << QStringLiteral("%1年").arg(year);
    QCOMPARE(listed, named);
    for (int item = 0; item < numbers->count(); ++item)
        QCOMPARE(numbersYearAt(item).value_or(-1), item == 0 ? 0 : lessonYears()[item - 1]);
    QCOMPARE(numbers->currentIndex(), 0);
    QCOMPARE(numbers->accessibleName(), QString("問題の数の範囲"));
    // The drill window's face.
    QCOMPARE(QFontInfo(window_->findChild<QWidget *>("KindBox0")->font()).family(), QString("IPAGothic"));
}

// Every kind stands once, in the column of its school year, under the
// year's box, with its caption not cut short.
void SheetsWindowTest::kindsStandUnderTheirYear()
{
    QStringList placed;
    for (const YearKinds &year : kYears) {
        const QRect head = box(year.box)->geometry();
        QVERIFY2(box(year.box)->width() >= box(year.box)->sizeHint().width(), qPrintable(year.box));
        int bottom = head.bottom();
        for (const QString &name : year.column) {
            QCheckBox *kind = box(name);
            QVERIFY2(kind->isVisible(), qPrintable(name));
            QCOMPARE(kind->parentWidget(), box(year.box)->parentWidget());
            QCOMPARE(kind->x(), head.x());
            QVERIFY2(kind->y() > bottom, qPrintable(name)); // one under the other
            bottom = kind->geometry().bottom();
            QVERIFY2(kind->width() >= kind->sizeHint().width(), qPrintable(name + ": " + kind->text()));
            placed << name;
        }
    }
    QCOMPARE(placed.size(), kKindCount);
    QCOMPARE(QSet<QString>(placed.cbegin(), placed.cend()).size(), kKindCount);
    QCOMPARE(window_->findChildren<QCheckBox *>(QRegularExpression("^KindBox\\d+$")).size(), kKindCount);
    QCOMPARE(window_->findChildren<QCheckBox *>(QRegularExpression("^GradeBox\\d+$")).size(), kYears.size());
}

void SheetsWindowTest::yearBoxesTickTheirKinds_data()
{
    QTest::addColumn<int>("year");
    for (int year = 0; year < kYears.size(); ++year)
        QTest::addRow("%s", qPrintable(kYears[year].box)) << year;
}

// A year's box, reached by its mnemonic, ticks and unticks the kinds of its
// year's lessons and no others, and ticked chooses the year's numbers; it
// shows ticked while every kind of its year's lessons is, however they were
// ticked.
void SheetsWindowTest::yearBoxesTickTheirKinds()
{
    QFETCH(int, year);
    const YearKinds &chosen = kYears[year];
    const auto yearBoxesTicked = [this] {
        QStringList ticked;
        for (const YearKinds &other : kYears) {
            if (box(other.box)->isChecked())
                ticked << other.box;
        }
        return ticked;
    };
    auto *save = window_->findChild<QPushButton *>("SaveButton");
    auto *numbers = window_->findChild<QComboBox *>("NumbersBox");
    // From no kind at all.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(tickedKinds(), QStringList());
    QVERIFY(!save->isEnabled());

    QTest::keyClick(window_.get(), chosen.key, Qt::AltModifier);
    QTRY_COMPARE(tickedKinds(), chosen.lessons);
    QCOMPARE(QApplication::focusWidget(), box(chosen.box));
    QCOMPARE(yearBoxesTicked(), QStringList{chosen.box});
    QVERIFY(!box("AllKindsBox")->isChecked());
    QVERIFY(save->isEnabled());
    QCOMPARE(numbers->currentText(), QStringLiteral("%1年").arg(chosen.year));

    // Unticked, the kinds go; the numbers stay as chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(tickedKinds(), QStringList());
    QCOMPARE(yearBoxesTicked(), QStringList());
    QVERIFY(!save->isEnabled());
    QCOMPARE(numbers->currentText(), QStringLiteral("%1年").arg(chosen.year));
    numbers->setCurrentIndex(0);

    // The year's lessons' kinds, each ticked by the keyboard.
    for (const QString &kind : chosen.lessons) {
        QVERIFY(!box(chosen.box)->isChecked());
        box(kind)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(tickedKinds(), chosen.lessons);
    QCOMPARE(yearBoxesTicked(), QStringList{chosen.box});
    QCOMPARE(numbers->currentIndex(), 0); // kinds alone choose no numbers
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!box(chosen.box)->isChecked());

    // A kind of another year's column, not of these lessons, stays as it is.
    QString other;
    for (const YearKinds &column : kYears) {
        for (const QString &kind : column.column) {
            if (other.isEmpty() && column.box != chosen.box && !chosen.lessons.contains(kind))
                other = kind;
        }
    }
    box(other)->click();
    QTest::keyClick(window_.get(), chosen.key, Qt::AltModifier);
    QTRY_COMPARE(tickedKinds().size(), chosen.lessons.size() + 1);
    QVERIFY(tickedKinds().contains(other));
    QCOMPARE(yearBoxesTicked(), QStringList{chosen.box});
    box(chosen.box)->click();
    QCOMPARE(tickedKinds(), QStringList{other});
}

void SheetsWindowTest::yearsKindsInTheSavedPdf_data()
{
    QTest::addColumn<QStringList>("keys"); // after mm-cm is unticked: "alt+N", "tab to KIND", "up", "home"
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("kinds");    // as the options line names them
    QTest::addColumn<QString>("numbers");  // the options line's year, or nothing
    const auto named = [](const QStringList &names) { return "--kind " + names.join(" --kind "); };
    QStringList year3 = kindNamesOfYear(3) << "a-ha";
    std::sort(year3.begin(), year3.end(), [](const QString &a, const QString &b) {
        return *kindOfName(a.toStdString()) < *kindOfName(b.toStdString()); // the table's order
    });
    QTest::newRow("year 2") << QStringList{"alt+2"} << QStringList{"--grade", "2"} << named(kindNamesOfYear(2)) << "2";
    QTest::newRow("year 3 and a kind of year 4") << QStringList{"alt+3", "tab to a-ha"}
                                                 << QStringList{"--grade", "3", "--kind", "a-ha"} << named(year3) << "3";
    QTest::newRow("year 4's kinds with year 2's numbers")
        << QStringList{"alt+4", "alt+n", "up", "up"} << QStringList{"--grade", "4", "--numbers-of-grade", "2"}
        << named(kindNamesOfYear(4)) << "2";
    QStringList year5;
    for (const QString &name : kindNamesOfYear(5))
        year5 << "--kind" << name;
    QTest::newRow("year 5's kinds with the maker's own numbers")
        << QStringList{"alt+5", "alt+n", "home"} << year5 << named(kindNamesOfYear(5)) << "";
}

// A year by its box, with one more kind or the numbers of another year or
// the maker's own, chosen by the keyboard, makes the same sheets, page for
// page, as the command line's --grade, --kind and --numbers-of-grade; the
// answer key names the kinds and the year.
void SheetsWindowTest::yearsKindsInTheSavedPdf()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, command);
    QFETCH(QString, kinds);
    QFETCH(QString, numbers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // mm-cm off
    for (const QString &key : keys) {
        if (key.startsWith("alt+")) {
            QTest::keyClick(window_.get(), Qt::Key(key.back().toUpper().unicode()), Qt::AltModifier);
            // A box's access key clicks it a moment later, as a click shows.
            if (key.back().isDigit())
                QTRY_VERIFY(box(QStringLiteral("GradeBox") + key.back())->isChecked());
        } else if (key.startsWith("tab to ")) {
            const QString to = kindBox(*kindOfName(key.mid(7).toStdString()));
            for (qsizetype at = kTabOrder.indexOf(QApplication::focusWidget()->objectName()) + 1; kTabOrder[at - 1] != to; ++at)
                tabTo(kTabOrder[at]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else {
            QTest::keyClick(QApplication::focusWidget(), key == "up" ? Qt::Key_Up : Qt::Key_Home);
        }
    }
    window_->findChild<QSpinBox *>("CountBox")->setValue(30);
    window_->findChild<QLineEdit *>("SeedEdit")->setText("66");

    const QString target = folder_->filePath("year.pdf");
    saveAs(target);
    QTRY_VERIFY(QFileInfo::exists(target));
    const QList<SheetPage> pages = readSheetPages(target);
    QCOMPARE(pages.size(), 6);
    QCOMPARE(pages.last().options,
             kinds + (numbers.isEmpty() ? QString() : " --numbers-of-grade " + numbers) + " --count 30 --sets 1 --seed 66");

    const QString fromCommand = folder_->filePath("command.pdf");
    QProcess process;
    process.start(SORATOKO_SHEETS_PROGRAM, command + QStringList{"--count", "30", "--seed", "66", "--output", fromCommand});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(pdfText(target).split('\f'), pdfText(fromCommand).split('\f'));
}

void SheetsWindowTest::saveThroughTheDialog_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("downs"); // presses of Down from A4 in the paper box
    QTest::addColumn<QString>("size"); // as pdfinfo gives it, in points
    QTest::newRow("B5") << "B5" << 1 << "516 x 729";
    QTest::newRow("B4") << "B4" << 3 << "729 x 1032";
}

void SheetsWindowTest::saveThroughTheDialog()
{
    QFETCH(QString, paper);
    QFETCH(int, downs);
    QFETCH(QString, size);
    // Kinds m-km and percent instead of mm-cm.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (qsizetype at = kTabOrder.indexOf("KindBox0") + 1; kTabOrder[at - 1] != "AllKindsBox"; ++at) {
        tabTo(kTabOrder[at]);
        if (kTabOrder[at] == "KindBox3" || kTabOrder[at] == "KindBox10")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(tickedKinds(), (QStringList{"KindBox3", "KindBox10"}));
    tabTo("NumbersBox");
    tabTo("CountBox");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    tabTo("WholeBox");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    tabTo("SetsBox");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    tabTo("OnlySetsEdit");
    tabTo("SeedEdit");
    QTest::keyClicks(QApplication::focusWidget(), "77");
    tabTo("PaperBox");
    for (int down = 0; down < downs; ++down)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(window_->findChild<QComboBox *>("PaperBox")->currentText(), paper);
    tabTo("AnswersBox");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // all answer sheets at the end
    tabTo("LayoutBox");
    tabTo("SaveButton");

    const QString target = folder_->filePath("クラス.pdf");
    QString suggested;
    whenModalOpens([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(target);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_VERIFY(QFileInfo::exists(target));
    QCOMPARE(suggested, QString("問題用紙_2種類_シード77.pdf"));
    const QString status = window_->findChild<QLabel *>("StatusLabel")->text();
    QVERIFY2(status.contains(target) && status.contains("シード: 77"), qPrintable(status));

    // Two sets of three pairs, the answer sheets after every question sheet.
    QCOMPARE(pdfPageCount(target), 12);
    QVERIFY2(pdfInfo(target).contains(QRegularExpression("Page size:\\s+" + size + "\\b")), qPrintable(pdfInfo(target)));
    const QList<SheetPage> pages = readSheetPages(target);
    QCOMPARE(pages.size(), 12);
    for (int index = 0; index < pages.size(); ++index) {
        const bool answerSheet = index >= 6;
        const int set = index % 6 < 3 ? 1 : 2;
        QCOMPARE(pages[index].footer, QStringLiteral("%1セット %2/2 シード 77").arg(answerSheet ? "こたえ " : "").arg(set));
        QCOMPARE(pages[index].rows.size(), index % 3 < 2 ? 10 : 5);
        for (const QString &row : pages[index].rows) {
            const auto conversion = answerSheet ? parseAnswerRow(row) : parseQuestionRow(row);
            QVERIFY2(conversion, qPrintable(row));
            const UnitKind *kind = kindOfUnits(*conversion);
            QVERIFY2(kind && (kind->name == "m-km" || kind->name == "percent"), qPrintable(row));
            if (answerSheet) {
                QVERIFY2(isExactConversion(*conversion, *kind), qPrintable(row));
                QVERIFY2(largerNumberIsWhole(*conversion, *kind), qPrintable(row));
            }
        }
    }

    // The same sheets as the command line makes from the same choices.
    const QString fromCommand = folder_->filePath("command.pdf");
    QProcess command;
    command.start(SORATOKO_SHEETS_PROGRAM, {"--kind", "m-km", "--kind", "percent", "--count", "25", "--whole", "--sets",
                                            "2", "--seed", "77", "--paper", paper, "--answers", "end", "--output", fromCommand});
    QVERIFY(command.waitForFinished(120000));
    QCOMPARE(command.exitCode(), 0);
    QCOMPARE(pdfText(target), pdfText(fromCommand));
}

void SheetsWindowTest::accessKeysOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("PDFに保存(&V)…") << "SaveButton" << int(Qt::Key_V) << "QFileDialog";
    QTest::newRow("印刷(&R)…") << "PrintButton" << int(Qt::Key_R) << "QPrintDialog";
}

// Alt and a button's access key press it, as a click does: no other
// control of the window has the same key.
void SheetsWindowTest::accessKeysOpenTheirDialogs()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, dialog);
    QMultiMap<QKeySequence, QString> keys;
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        QString text;
        if (auto *pressable = qobject_cast<QAbstractButton *>(control))
            text = pressable->text();
        else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
            text = label->text();
        if (const QKeySequence mnemonic = QKeySequence::mnemonic(text); !mnemonic.isEmpty())
            keys.insert(mnemonic, control->objectName());
    }
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    QCOMPARE(keys.values(pressed), QStringList{button});
    QCOMPARE(keys.uniqueKeys().size(), keys.size());

    window_->findChild<QLineEdit *>("SeedEdit")->setText("5");
    QString opened;
    whenModalOpens([&](QWidget *modal) {
        opened = modal->metaObject()->className();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(window_.get(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(opened, dialog);
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void SheetsWindowTest::noKindNoSheets()
{
    auto *save = window_->findChild<QPushButton *>("SaveButton");
    auto *print = window_->findChild<QPushButton *>("PrintButton");
    QVERIFY(save->isEnabled() && print->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // the only kind chosen, off
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
    QCOMPARE(window_->findChild<QLabel *>("StatusLabel")->text(), QString("問題の種類を一つ以上選んでください。"));
    tabTo("KindBox1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(save->isEnabled() && print->isEnabled());
    QCOMPARE(window_->findChild<QLabel *>("StatusLabel")->text(), QString());
}

void SheetsWindowTest::refusedSeeds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::newRow("-1, saved") << "-1" << "SaveButton";
    QTest::newRow("-1, printed") << "-1" << "PrintButton";
    QTest::newRow("beyond the highest") << "4294967296" << "SaveButton";
    QTest::newRow("with a letter") << "12x" << "PrintButton";
}

// Typed into the seed field, a seed the maker cannot use stays as typed and
// is refused in the window's box, with the focus back in the field; no
// dialog opens and nothing is made.
void SheetsWindowTest::refusedSeeds()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    auto *seed = window_->findChild<QLineEdit *>("SeedEdit");
    QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), seed);
    QTest::keyClicks(seed, typed);
    QCOMPARE(seed->text(), typed);
    for (const QString &next : kTabOrder.mid(kTabOrder.indexOf("SeedEdit") + 1)) {
        tabTo(next);
        if (next == button)
            break;
    }
    QString warning;
    bool otherDialog = false;
    whenModalOpens([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            warning = box->text();
        else
            otherDialog = true;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(warning, QString("シードは 0〜4294967295 の整数にしてください。"));
    QVERIFY(!otherDialog);
    QCOMPARE(window_->focusWidget(), seed);
    QCOMPARE(seed->text(), typed);
    QCOMPARE(window_->findChild<QLabel *>("StatusLabel")->text(), QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void SheetsWindowTest::printAllSheetsAsOneJob_data()
{
    QTest::addColumn<int>("paper"); // the paper box's item
    QTest::addColumn<QString>("size"); // the printed job's pages, as pdfinfo gives them in points
    QTest::newRow("A4") << 0 << "595 x 842";
    QTest::newRow("B5") << 1 << "516 x 729";
    QTest::newRow("B4") << 3 << "729 x 1032";
}

// The job's pages are of the paper chosen in the window, whatever the
// printer's own default paper is.
void SheetsWindowTest::printAllSheetsAsOneJob()
{
    QFETCH(int, paper);
    QFETCH(QString, size);
    QVERIFY(spooler_.reset());
    window_->findChild<QComboBox *>("PaperBox")->setCurrentIndex(paper);
    window_->findChild<QSpinBox *>("CountBox")->setValue(15);
    window_->findChild<QSpinBox *>("SetsBox")->setValue(3);
    window_->findChild<QLineEdit *>("SeedEdit")->setText("2026");
    bool printDialogOpened = false;
    whenModalOpens([&](QWidget *modal) {
        printDialogOpened = qobject_cast<QPrintDialog *>(modal) != nullptr;
        QTest::keyClick(modal, printDialogOpened ? Qt::Key_Return : Qt::Key_Escape);
    });
    auto *print = window_->findChild<QPushButton *>("PrintButton");
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    QVERIFY(printDialogOpened);
    QVERIFY(spooler_.waitUntilPrinted());

    // Three sets of two pairs, twelve pages in one job.
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].title, QString("ソラトコ 問題用紙"));
    QCOMPARE(pdfPageCount(jobs[0].sent), 12);
    QVERIFY2(pdfInfo(jobs[0].sent).contains(QRegularExpression("Page size:\\s+" + size + "\\b")), qPrintable(pdfInfo(jobs[0].sent)));
    const QList<SheetPage> pages = readSheetPages(jobs[0].sent);
    QCOMPARE(pages.size(), 12);
    for (int index = 0; index < pages.size(); ++index) {
        QCOMPARE(pages[index].footer,
                 QStringLiteral("%1セット %2/3 シード 2026").arg(index % 2 ? "こたえ " : "").arg(index / 4 + 1));
        QCOMPARE(pages[index].rows.size(), index % 4 < 2 ? 10 : 5);
        if (index % 2 == 0)
            continue;
        for (const QString &row : pages[index].rows) {
            const auto answer = parseAnswerRow(row);
            QVERIFY2(answer && kindOfUnits(*answer) && isExactConversion(*answer, *kindOfUnits(*answer)), qPrintable(row));
        }
    }
    const QString status = window_->findChild<QLabel *>("StatusLabel")->text();
    QVERIFY2(status.contains("シード: 2026"), qPrintable(status));
}

void SheetsWindowTest::saveAs(const QString &target, std::function<void(QWidget *)> next)
{
    whenModalOpens([target, next](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
        if (!name) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        name->setText(target);
        if (next)
            whenModalOpens(next);
        QTest::keyClick(name, Qt::Key_Return);
    });
    window_->findChild<QPushButton *>("SaveButton")->click();
}

// With the seed field empty, the seed drawn for the saved PDF stands in the
// field and the printed sheets use it too: the key a teacher keeps belongs
// to the sheets the pupils got. A change of an option lets it go; a seed the
// teacher typed stays.
void SheetsWindowTest::drawnSeedServesSaveAndPrint()
{
    QVERIFY(spooler_.reset());
    auto *seed = window_->findChild<QLineEdit *>("SeedEdit");
    QCOMPARE(seed->text(), QString());
    const QString target = folder_->filePath("key.pdf");
    saveAs(target);
    QTRY_VERIFY(QFileInfo::exists(target));
    const QString drawn = seed->text();
    QVERIFY2(QRegularExpression("^\\d+$").match(drawn).hasMatch(), qPrintable(drawn));
    const QList<SheetPage> saved = readSheetPages(target);
    QCOMPARE(saved.first().footer, "セット 1/1 シード " + drawn);

    whenModalOpens([](QWidget *modal) {
        QTest::keyClick(modal, qobject_cast<QPrintDialog *>(modal) ? Qt::Key_Return : Qt::Key_Escape);
    });
    window_->findChild<QPushButton *>("PrintButton")->click();
    QVERIFY(spooler_.waitUntilPrinted());
    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 1);
    const QList<SheetPage> printed = readSheetPages(jobs[0].sent);
    QCOMPARE(printed.size(), saved.size());
    for (int page = 0; page < saved.size(); ++page) {
        QCOMPARE(printed[page].rows, saved[page].rows);
        QCOMPARE(printed[page].footer, saved[page].footer);
    }
    QCOMPARE(seed->text(), drawn);
    // このセットだけ makes the same sheets again: the drawn seed stays.
    auto *only = window_->findChild<QLineEdit *>("OnlySetsEdit");
    only->setFocus();
    QTest::keyClicks(only, "1");
    QCOMPARE(seed->text(), drawn);
    only->clear();

    window_->findChild<QSpinBox *>("CountBox")->setValue(20);
    QCOMPARE(seed->text(), QString());

    seed->setFocus();
    QTest::keyClicks(seed, "31");
    window_->findChild<QSpinBox *>("SetsBox")->setValue(4);
    QCOMPARE(seed->text(), QString("31"));
}

// Saving fails as the file is opened: the message comes up alone, stays
// alone while the progress dialog's delay runs out, and Return closes it.
void SheetsWindowTest::failedSaveLeavesItsMessageFree()
{
    QString message;
    bool progressShown = false;
    bool boxOnTop = false;
    saveAs("/proc/sheets.pdf", [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        message = box->text();
        // Longer than the progress dialog would wait before it shows itself.
        QTest::qWait(5500);
        for (QWidget *widget : QApplication::topLevelWidgets())
            progressShown = progressShown || (qobject_cast<QProgressDialog *>(widget) && widget->isVisible());
        boxOnTop = QApplication::activeModalWidget() == box;
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTRY_VERIFY(!message.isEmpty());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(message.contains("/proc/sheets.pdf"), qPrintable(message));
    QVERIFY(!progressShown);
    QVERIFY(boxOnTop);
}

// --print and --printer: the whole run as one job, on the default printer or
// a named one, with the drill's message for a printer that is not there.
void SheetsWindowTest::printFromTheCommandLine()
{
    const auto runSheets = [](const QStringList &arguments) {
        QProcess command;
        command.start(SORATOKO_SHEETS_PROGRAM, arguments);
        command.waitForFinished(120000);
        return std::make_pair(command.exitCode(), QString::fromUtf8(command.readAllStandardError()));
    };
    const QStringList run{"--count", "12", "--sets", "3", "--seed", "8"};
    for (const QStringList &destination : {QStringList{"--print"}, QStringList{"--printer", "Staffroom"}}) {
        QVERIFY(spooler_.reset());
        QVERIFY(spooler_.addQueue("Staffroom"));
        const auto [exitCode, errors] = runSheets(run + destination);
        QCOMPARE(errors, QString());
        QCOMPARE(exitCode, 0);
        QVERIFY(spooler_.waitUntilPrinted());
        const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].queue, destination.size() == 1 ? QString("PDF") : QString("Staffroom"));
        QCOMPARE(jobs[0].title, QString("ソラトコ 問題用紙"));
        const QList<SheetPage> pages = readSheetPages(jobs[0].sent);
        QCOMPARE(pages.size(), 12);
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(pages[page].footer, QStringLiteral("%1セット %2/3 シード 8").arg(page % 2 ? "こたえ " : "").arg(page / 4 + 1));
            QCOMPARE(pages[page].rows.size(), page % 4 < 2 ? 10 : 2);
        }
        QVERIFY(pdfInfo(jobs[0].sent).contains("soratoko-sheets --kind mm-cm --count 12 --sets 3 --seed 8 " + destination.join(' ')));
    }

    QVERIFY(spooler_.reset());
    const auto [exitCode, errors] = runSheets(run + QStringList{"--printer", "Nowhere"});
    QCOMPARE(exitCode, 1);
    QCOMPARE(errors, QString("soratoko-sheets: 選択したプリンタは有効ではありません\n"));
    QVERIFY(spooler_.printedJobs().isEmpty());
}

// 全部 ticks every kind and shows when every kind is ticked; the choices come
// back the next time the window opens.
void SheetsWindowTest::allKindsAndTheLastChoices()
{
    auto *all = window_->findChild<QCheckBox *>("AllKindsBox");
    QVERIFY(!all->isChecked());
    all->setFocus();
    QTest::keyClick(all, Qt::Key_Space);
    QCOMPARE(tickedKinds().size(), kKindCount);
    for (const YearKinds &year : kYears)
        QVERIFY2(box(year.box)->isChecked(), qPrintable(year.box));
    window_->findChild<QCheckBox *>("KindBox4")->click();
    QVERIFY(!all->isChecked());
    window_->findChild<QCheckBox *>("KindBox4")->click();
    QVERIFY(all->isChecked());
    // The last kind of the last year to come in.
    box("KindBox16")->click();
    QVERIFY(!all->isChecked());
    QVERIFY(!box("GradeBox4")->isChecked());
    box("GradeBox4")->click();
    QVERIFY(all->isChecked());
    QTest::keyClick(all, Qt::Key_Space);
    QCOMPARE(tickedKinds(), QStringList());
    for (const YearKinds &year : kYears)
        QVERIFY2(!box(year.box)->isChecked(), qPrintable(year.box));

    window_->findChild<QCheckBox *>("KindBox3")->click();
    window_->findChild<QCheckBox *>("KindBox9")->click();
    box("KindBox12")->click();
    box("KindBox15")->click();
    window_->findChild<QSpinBox *>("CountBox")->setValue(35);
    window_->findChild<QCheckBox *>("WholeBox")->setChecked(true);
    window_->findChild<QSpinBox *>("SetsBox")->setValue(28);
    window_->findChild<QComboBox *>("PaperBox")->setCurrentIndex(1);
    window_->findChild<QComboBox *>("AnswersBox")->setCurrentIndex(2);
    window_->findChild<QComboBox *>("NumbersBox")->setCurrentIndex(2);
    window_->close();
    window_ = std::make_unique<SheetsWindow>();
    QCOMPARE(tickedKinds(), (QStringList{"KindBox3", "KindBox9", "KindBox12", "KindBox15"}));
    QCOMPARE(window_->findChild<QSpinBox *>("CountBox")->value(), 35);
    QVERIFY(window_->findChild<QCheckBox *>("WholeBox")->isChecked());
    QCOMPARE(window_->findChild<QSpinBox *>("SetsBox")->value(), 28);
    QCOMPARE(window_->findChild<QComboBox *>("PaperBox")->currentIndex(), 1);
    QCOMPARE(window_->findChild<QComboBox *>("AnswersBox")->currentIndex(), 2);
    QCOMPARE(window_->findChild<QComboBox *>("NumbersBox")->currentText(), QString("3年"));
    QCOMPARE(QSettings().value("numbers").toInt(), 3); // the year, not its place in the box
    QCOMPARE(window_->findChild<QLineEdit *>("SeedEdit")->text(), QString());
}

// このセットだけ: the named sets of the run and no others; a set beyond the
// run's is refused before any dialog. Full-width digits are the same.
void SheetsWindowTest::onlySomeSets()
{
    window_->findChild<QSpinBox *>("SetsBox")->setValue(5);
    window_->findChild<QLineEdit *>("SeedEdit")->setText("40");
    auto *only = window_->findChild<QLineEdit *>("OnlySetsEdit");
    only->setText("7");
    QString warning;
    whenModalOpens([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            warning = box->text();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    window_->findChild<QPushButton *>("SaveButton")->click();
    QCOMPARE(warning, QString("セットは 1〜5 の番号を、3,7-9 のように書いてください。"));
    QCOMPARE(window_->focusWidget(), only);

    // As typed with the input method on, blanks around: the same sets and seed.
    only->setText(QString::fromUtf8("\u3000４，２ "));
    window_->findChild<QLineEdit *>("SeedEdit")->setText(QString::fromUtf8("４０"));
    const QString target = folder_->filePath("two.pdf");
    saveAs(target);
    QTRY_VERIFY(QFileInfo::exists(target));
    const QList<SheetPage> pages = readSheetPages(target);
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages[0].footer, QString("セット 2/5 シード 40"));
    QCOMPARE(pages[3].footer, QString("こたえ セット 4/5 シード 40"));
}

// The window keeps the teacher's choices in the settings of the programs'
// organisation, as a desktop keeps each vendor's.
void SheetsWindowTest::choicesKeptUnderTheOrganisation()
{
    window_->close();
    const QString configFolder = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                                     ? QDir::homePath() + "/.config"
                                     : qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString file = configFolder + "/Soratoko/soratoko-sheets.conf";
    QCOMPARE(QSettings().fileName(), file);
    const QSettings kept(file, QSettings::IniFormat);
    QCOMPARE(kept.value("kinds").toStringList(), QStringList{"mm-cm"});
    QCOMPARE(kept.value("numbers").toInt(), 0);
}

int main(int argc, char *argv[])
{
    prepareWindowEnvironment();
    QApplication application(argc, argv);
    setUpSheetsApplication();
    installWindowTranslators(application);
    SheetsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sheets_window.moc"
