// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Print run on the real window: 100 questions, so 20 one-page jobs, through
// a CUPS server with a PDF queue. The boxes and the print dialog are answered
// by a timer watching the active modal widget, as a teacher would click them;
// Yes in the confirmation box once it has been read, 300 ms after it showed.
//
// Measured from the confirmation (Yes pressed in the confirmation box):
//   program: until the run has handed its last job to the spooler, seen as
//            the moment the handler goes on to start the new quiz; the time
//            the print dialog stood waiting for its OK is taken out, as it
//            is the user's, not the program's.
//   spooler: until CUPS reports all 20 jobs completed, less the same wait.
// While the program runs, the spooler holds the new jobs (Hold-New-Jobs, as
// `cupsdisable --hold` without stopping the queue, so that the program still
// sees a printer that takes jobs), and releases them once the run is over:
// otherwise the queue's filters would convert the first jobs on the same two
// cores while the program draws the next, and the program's time would
// depend on how fast the spooler is.
// The question count is set through the real input box of CheckBox1, which
// also skips the information box.
//
//   print_run_bench ASSET_FOLDER SPOOLER_ROOT
// SPOOLER_ROOT is the server folder written by tests/services/print_spooler_start.sh
// (cups.sock, out/). Prints:
//   jobs=20 program_ms=<ms> spooler_ms=<ms> share=<program/spooler> ...
// and the program's time in parts on a second line.
#include "drill_window/drill_setup.h"
#include "qt_setup/application_setup.h"
#include "core/drill_state.h"
#include "drill_window/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <cups/cups.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int kQuestions = 100;
constexpr int kJobs = 20;
constexpr int kSpoolerDeadlineMs = 180000;
constexpr int kPollMs = 10;
constexpr qint64 kReadingNs = 300'000'000;

const QString kYes = QStringLiteral("はい(&Y)");
const QString kTypeAnswer = QStringLiteral("答えを入れてリターン");

struct JobCount {
    int all = 0;
    int completed = 0;
    int highestId = 0;
};

// Jobs after the one numbered `after`, as CUPS sees them.
JobCount jobsAfter(int after)
{
    JobCount count;
    cups_job_t *jobs = nullptr;
    const int total = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    for (int index = 0; index < total; ++index) {
        count.highestId = std::max(count.highestId, jobs[index].id);
        if (jobs[index].id <= after)
            continue;
        ++count.all;
        if (jobs[index].state == IPP_JSTATE_COMPLETED)
            ++count.completed;
    }
    cupsFreeJobs(total, jobs);
    return count;
}

// The default queue keeps new jobs held (true) or lets them and those held print.
bool holdNewJobs(bool hold)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return false;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", dest->name);
    cupsFreeDests(1, dest);
    ipp_t *request = ippNewRequest(hold ? IPP_OP_HOLD_NEW_JOBS : IPP_OP_RELEASE_HELD_NEW_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Every job's PDF is there and has text on it.
int readablePdfs(const QString &outFolder, int after)
{
    int readable = 0;
    for (int id = after + 1; id <= after + kJobs; ++id) {
        const QStringList named = QDir(outFolder).entryList({QStringLiteral("*job_%1.pdf").arg(id)});
        if (named.isEmpty())
            continue;
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {outFolder + "/" + named.first(), QStringLiteral("-")});
        if (text.waitForFinished(30000) && !text.readAllStandardOutput().trimmed().isEmpty())
            ++readable;
    }
    return readable;
}

QAbstractButton *buttonWithRole(QWidget *dialog, QDialogButtonBox::ButtonRole role)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (!buttons)
        return nullptr;
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == role)
            return button;
    }
    return nullptr;
}

// Answers the modal widgets of one print run and notes when each was answered.
class Teacher : public QObject {
public:
    explicit Teacher(QElapsedTimer &clock) : clock_(clock)
    {
        connect(&timer_, &QTimer::timeout, this, &Teacher::poll);
        timer_.start(1);
    }

    qint64 confirmed = -1;    // Yes pressed in the confirmation box
    qint64 dialogSeen = -1;   // the print dialog on screen
    qint64 dialogOk = -1;     // its OK pressed
    QString printer;          // the printer chosen in the dialog
    QString problem;          // a box the run should not have shown

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered_)
            return;
        // A teacher reads the confirmation box before pressing Yes.
        QAbstractButton *yes = yesButton(modal);
        if (yes) {
            if (reading_ != modal) {
                reading_ = modal;
                readingSince_ = clock_.nsecsElapsed();
            }
            if (clock_.nsecsElapsed() - readingSince_ < kReadingNs)
                return;
        }
        answered_ = modal;
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(QString::number(kQuestions));
            input->accept();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
            dialogSeen = clock_.nsecsElapsed();
            if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers")))
                printer = printers->currentText();
            QAbstractButton *ok = buttonWithRole(dialog, QDialogButtonBox::AcceptRole);
            dialogOk = clock_.nsecsElapsed();
            if (ok)
                ok->click();
            else
                dialog->accept();
        } else if (yes) {
            confirmed = clock_.nsecsElapsed();
            yes->click();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->text().contains(QStringLiteral("問題数を決めてから"))) {
                // The information box: only its close box lets the run go on.
                box->windowHandle()->close();
                return;
            }
            problem = box->text();
            (box->escapeButton() ? box->escapeButton() : box->buttons().constFirst())->click();
        }
    }

    // The confirmation box's Yes; null in any other modal widget.
    static QAbstractButton *yesButton(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return nullptr;
        const QList<QAbstractButton *> buttons = box->buttons();
        const auto found =
            std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton *button) { return button->text() == kYes; });
        return found == buttons.end() ? nullptr : *found;
    }

    QElapsedTimer &clock_;
    QTimer timer_;
    QPointer<QWidget> answered_;
    QPointer<QWidget> reading_;
    qint64 readingSince_ = 0;
};

double ms(qint64 nanoseconds)
{
    return nanoseconds / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: print_run_bench ASSET_FOLDER SPOOLER_ROOT\n");
        return 2;
    }
    const QString spoolerRoot = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    // Before anything talks to CUPS; either variable would pick another printer.
    qputenv("CUPS_SERVER", QFile::encodeName(spoolerRoot + "/cups.sock"));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");

    prepareWindowEnvironment();
    QApplication application(argc, argv);
    setUpApplication(application);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no asset folder %s\n", argv[1]);
        return 2;
    }
    const int before = jobsAfter(0).highestId;

    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // What the drill prepares after its first frame (its sound and print
    // modules, 50 ms on) is done long before a teacher's first click; here
    // the first click would come before it, and the run would time it.
    QTest::qWait(300);

    QElapsedTimer clock;
    clock.start();
    Teacher teacher(clock);

    // The number of questions, through the input box.
    window.CheckBox1->setChecked(false);
    QTest::mouseClick(window.CheckBox1, Qt::LeftButton);
    if (!window.CheckBox1->isChecked() || drill().QuestionTotal != kQuestions) {
        std::fprintf(stderr, "the question count was not set: %d\n", drill().QuestionTotal);
        return 1;
    }

    // Each question drawn shows its number; the first pair of sheets waits for the dialog.
    std::vector<qint64> drawn;
    QObject::connect(window.Edit3, &QLineEdit::textChanged, &window, [&] {
        if (drill().Printing)
            drawn.push_back(clock.nsecsElapsed());
    });
    qint64 lastHanded = -1;
    QObject::connect(window.Edit6, &QLineEdit::textChanged, &window, [&](const QString &text) {
        if (teacher.confirmed >= 0 && lastHanded < 0 && text == kTypeAnswer)
            lastHanded = clock.nsecsElapsed(); // the run is over: the new quiz starts
    });

    if (!holdNewJobs(true)) {
        std::fprintf(stderr, "the spooler would not hold new jobs: %s\n", cupsLastErrorString());
        return 1;
    }
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    const qint64 handlerEnd = clock.nsecsElapsed();
    const JobCount handed = jobsAfter(before);
    if (!holdNewJobs(false)) {
        std::fprintf(stderr, "the spooler would not release the jobs: %s\n", cupsLastErrorString());
        return 1;
    }

    if (!teacher.problem.isEmpty() || teacher.confirmed < 0 || teacher.dialogOk < 0 || lastHanded < 0) {
        std::fprintf(stderr, "the run did not go through: %s\n", qPrintable(teacher.problem));
        return 1;
    }

    JobCount spooled = handed;
    qint64 spoolerEnd = -1;
    while (clock.nsecsElapsed() - handlerEnd < kSpoolerDeadlineMs * 1000000LL) {
        spooled = jobsAfter(before);
        if (spooled.completed >= kJobs) {
            spoolerEnd = clock.nsecsElapsed();
            break;
        }
        QThread::msleep(kPollMs);
    }
    if (spoolerEnd < 0) {
        std::fprintf(stderr, "the spooler completed %d of %d jobs in time\n", spooled.completed, kJobs);
        return 1;
    }
    const int readable = readablePdfs(spoolerRoot + "/out", before);

    const qint64 dialogWait = teacher.dialogOk - teacher.dialogSeen;
    const double program = ms(lastHanded - teacher.confirmed - dialogWait);
    const double spooler = ms(spoolerEnd - teacher.confirmed - dialogWait);
    std::printf("jobs=%d program_ms=%.1f spooler_ms=%.1f share=%.3f handed_at_end=%d pdfs_with_text=%d printer=%s\n",
                spooled.completed, program, spooler, program / spooler, handed.all, readable,
                qPrintable(teacher.printer));
    // Where the program's time went: up to the dialog, from its OK to the
    // first question drawn, and each pair of sheets (10 questions drawn, 2 jobs).
    std::printf("to_dialog_ms=%.1f dialog_to_first_question_ms=%.1f", ms(teacher.dialogSeen - teacher.confirmed),
                drawn.empty() ? 0.0 : ms(drawn.front() - teacher.dialogOk));
    for (std::size_t pair = 0; pair < drawn.size() / 10; ++pair) {
        const qint64 start = drawn[pair * 10];
        const qint64 end = pair * 10 + 10 < drawn.size() ? drawn[pair * 10 + 10] : lastHanded;
        std::printf(" pair%zu_ms=%.1f", pair + 1, ms(end - start));
    }
    std::printf(" handler_after_last_job_ms=%.1f\n", ms(handlerEnd - lastHanded));
    // The run on CLOCK_MONOTONIC, for `perf record -k CLOCK_MONOTONIC` and `perf report --time`.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 zero = now.tv_sec * 1000000000LL + now.tv_nsec - clock.nsecsElapsed();
    std::printf("run_monotonic_s=%.6f,%.6f dialog_ok_to_first_question_monotonic_s=%.6f,%.6f\n",
                (zero + teacher.confirmed) / 1e9, (zero + lastHanded) / 1e9, (zero + teacher.dialogOk) / 1e9,
                (zero + (drawn.empty() ? lastHanded : drawn.front())) / 1e9);
    return readable == kJobs && handed.all == kJobs ? 0 : 1;
}
