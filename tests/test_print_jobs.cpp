// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the spooler receives with each sheet: the printer, paper and number
// of copies chosen in the setup dialog, as job options and in the document.
#include "core/drill_state.h"
#include "print_spooler.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <memory>

namespace {

using Step = std::function<void(QWidget *)>;

// Answers the modal widgets of a run in turn, one step for each widget shown.
class Answers {
public:
    Answers(ModalBoxCatcher &catcher, QList<Step> steps) : steps_(std::move(steps))
    {
        catcher.answerWith([this](QWidget *modal) {
            if (modal == last_ || next_ >= steps_.size())
                return;
            last_ = modal;
            steps_[next_++](modal);
        });
    }
    bool allTaken() const { return next_ == steps_.size(); }

private:
    QList<Step> steps_;
    qsizetype next_ = 0;
    QPointer<QWidget> last_;
};

void pressRole(QWidget *dialog, QDialogButtonBox::ButtonRole role)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == role) {
            button->click();
            return;
        }
    }
    QFAIL("dialog button missing");
}

void pressYes(QWidget *box)
{
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->text() == QStringLiteral("はい(&Y)")) {
            button->click();
            return;
        }
    }
    QFAIL("no Yes button");
}

} // namespace

class PrintJobsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jobsCarryTheChosenPaperAndCopies_data();
    void jobsCarryTheChosenPaperAndCopies();

private:
    PrintSpooler spooler_; // before anything talks to CUPS
    WindowFixture window_;
};

void PrintJobsTest::initTestCase()
{
    QVERIFY2(spooler_.problem().isEmpty(), qPrintable(spooler_.problem()));
}

void PrintJobsTest::init()
{
    QVERIFY(spooler_.reset());
    QVERIFY(spooler_.addQueue("PDF2"));
    QVERIFY(window_.open());
}

void PrintJobsTest::cleanup()
{
    window_.close();
}

void PrintJobsTest::jobsCarryTheChosenPaperAndCopies_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("paper"); // as named in the properties dialog; empty: left alone
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QSizeF>("page"); // in points

    QTest::newRow("default printer as it comes") << "PDF" << "" << false << 1 << "A4" << QSizeF(595.3, 841.9);
    QTest::newRow("another printer, A5, three copies") << "PDF2" << "A5" << false << 3 << "A5" << QSizeF(419.5, 595.3);
    QTest::newRow("JIS B5 in landscape, two copies") << "PDF2" << "B5 (JIS)" << true << 2 << "JISB5" << QSizeF(728.5, 515.9);
}

void PrintJobsTest::jobsCarryTheChosenPaperAndCopies()
{
    QFETCH(QString, printer);
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(int, copies);
    QFETCH(QString, media);
    QFETCH(QSizeF, page);

    // A step that cannot do its part cancels its dialog, so the run still ends.
    QString problem;
    auto choose = [&problem](QWidget *dialog, const char *comboName, const QString &text) {
        auto *combo = dialog->findChild<QComboBox *>(QString::fromLatin1(comboName));
        const int index = combo ? combo->findText(text) : -1;
        if (index < 0) {
            problem = QStringLiteral("no %1 in %2").arg(text, QString::fromLatin1(comboName));
            pressRole(dialog, QDialogButtonBox::RejectRole);
            return false;
        }
        combo->setCurrentIndex(index);
        return true;
    };
    QList<Step> steps{pressYes, [&, printer, paper, copies](QWidget *dialog) {
        if (!choose(dialog, "printers", printer))
            return;
        dialog->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(copies);
        if (paper.isEmpty()) {
            pressRole(dialog, QDialogButtonBox::AcceptRole);
            return;
        }
        // Opened after the catcher's poll has returned, as it is modal itself.
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->findChild<QPushButton *>(QStringLiteral("properties"))->click();
        });
    }};
    if (!paper.isEmpty()) {
        steps << [&, paper, landscape](QWidget *properties) {
            if (!choose(properties, "pageSizeCombo", paper))
                return;
            if (landscape)
                properties->findChild<QRadioButton *>(QStringLiteral("landscape"))->click();
            pressRole(properties, QDialogButtonBox::AcceptRole);
        };
        steps << [&problem](QWidget *dialog) {
            pressRole(dialog, problem.isEmpty() ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        };
    }
    const Answers answers(*window_.boxes, steps);
    drill().QuestionTotal = 10;
    window_.form->CheckBox1->setChecked(true);
    QTest::mouseClick(window_.form->BitBtn1, Qt::LeftButton);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(answers.allTaken());
    QVERIFY(!drill().Printing);

    const QList<PrintSpooler::Job> jobs = spooler_.printedJobs();
    QCOMPARE(jobs.size(), 2);
    for (const PrintSpooler::Job &job : jobs) {
        QCOMPARE(job.queue, printer);
        const QMap<QString, QString> attributes = PrintSpooler::jobAttributes(job.id, {"media", "copies"});
        QCOMPARE(attributes.value("media"), media);
        QCOMPARE(attributes.value("copies"), QString::number(copies));
        // The document is one page of that paper in that orientation ...
        QCOMPARE(PrintSpooler::pdfPages(job.sent), 1);
        const QSizeF size = PrintSpooler::pdfPageSize(job.sent);
        QVERIFY2(std::abs(size.width() - page.width()) < 1 && std::abs(size.height() - page.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // ... which the printer printed as often as asked.
        QCOMPARE(PrintSpooler::pdfPages(job.pdf), copies);
    }
}

SORATOKO_TEST_MAIN(PrintJobsTest)
#include "test_print_jobs.moc"
