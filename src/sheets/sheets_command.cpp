// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_command.h"

#include "sheets/command_line.h"
#include "core/kinds.h"
#include "sheets/command_printing.h"
#include "sheets/pdf_output.h"
#include "sheets/seed_source.h"
#include "sheets/standard_streams.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// A job this long takes long enough to want a sign of life.
constexpr int kPagesBeforeProgress = 100;

class SheetsCommand {
    Q_DECLARE_TR_FUNCTIONS(SheetsCommand)

public:
    // A kind's line of --list-kinds: its name and caption, the year that
    // brings in its units and the years whose lessons ask it.
    static QString kindLine(int kind)
    {
        const QuestionKindInfo &info = questionKind(kind);
        QStringList years;
        for (const int year : lessonYearsOf(kind))
            years << QString::number(year);
        return QString::fromLatin1(info.name) + u'\t' + QString::fromUtf8(info.label) + u'\t' +
               tr("brought in in year %1").arg(info.grade) + u'\t' +
               tr("in the lessons of years %1").arg(years.join(tr(", ", "between school years")));
    }
    static QString seedLine(std::uint32_t seed) { return tr("Seed: %1").arg(seed); }
    static QString progressLine(int drawn, int total) { return tr("Writing page %1 of %2").arg(drawn).arg(total); }
    static QString noDisplay()
    {
        return tr("no display to open the window on; to make sheets without one, see %1 --help")
            .arg(QCoreApplication::applicationName());
    }
};

void complain(const QString &message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << Qt::endl;
}

SheetDocument::Progress progressOnTerminal(int pages)
{
    if (pages <= kPagesBeforeProgress || !errorsGoToATerminal())
        return {};
    return [](int drawn, int total) {
        QTextStream err(stderr);
        err << '\r' << SheetsCommand::progressLine(drawn, total);
        if (drawn == total)
            err << '\n';
        err.flush();
    };
}

} // namespace

int runCommandLine(const QStringList &arguments)
{
    using Action = CommandLineRequest::Action;
    CommandLine commandLine;
    CommandLineRequest request = commandLine.read(arguments);
    QTextStream out(stdout);
    switch (request.action) {
    case Action::UsageError:
        complain(request.error);
        return kExitUsage;
    case Action::ShowHelp:
        out << commandLine.helpText();
        return kExitOk;
    case Action::ShowVersion:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return kExitOk;
    case Action::ListKinds:
        for (int kind = 0; kind < kKindCount; ++kind)
            out << SheetsCommand::kindLine(kind) << '\n';
        return kExitOk;
    case Action::MakeSheets:
        break;
    }

    if (!request.seedGiven)
        request.options.seed = seedFromClock();
    const SheetDocument document(request.options);
    if (!request.output.isEmpty()) {
        const QString failure = PdfOutput::write(document, request.output, progressOnTerminal(document.pageCount()));
        if (!failure.isEmpty()) {
            complain(failure);
            return kExitOutputFailed;
        }
    }
    if (request.print) {
        if (const QString failure = printRun(document, request.printer); !failure.isEmpty()) {
            complain(failure);
            return kExitOutputFailed;
        }
    }
    // Only a seed that made sheets is worth writing down.
    if (!request.seedGiven)
        out << SheetsCommand::seedLine(request.options.seed) << Qt::endl;
    return kExitOk;
}

int refuseWindowWithoutDisplay()
{
    complain(SheetsCommand::noDisplay());
    return kExitUsage;
}
