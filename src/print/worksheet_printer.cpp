// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_printer.h"

#include "printer_queue.h"
#include "program_error.h"
#include "program_texts.h"

#include <QPrinter>

#ifdef SORATOKO_WITH_CUPS
#include "cups_destination.h"
#include "cups_job_options.h"
#include "sheet_pdf.h"
#else
#include "painter_canvas.h"
#endif

WorksheetPrinter::WorksheetPrinter() = default;
WorksheetPrinter::~WorksheetPrinter() = default;

QSize WorksheetPrinter::printableArea()
{
    requireUsable();
    return {printer().width(), printer().height()};
}

void WorksheetPrinter::printSheet(const std::function<void(SheetCanvas &)> &draw)
{
    refuseInsideAnotherRun();
    requireUsable();
#ifdef SORATOKO_WITH_CUPS
    // The sheet goes to CUPS as a PDF of Qt's making, but sent by us: the
    // printer's details were asked once for the run rather than once a job.
    CupsDestination &target = destination();
    const QByteArray pdf = sheetPdf(printer(), draw);
    // What the spooler says about a job is not looked at: the run goes on.
    if (!pdf.isEmpty())
        target.submit(pdf, cupsJobOptions(printer()));
#else
    QPrinter &target = printer();
    target.setDocName(QString());
    // What the spooler says about a job is not looked at: the run goes on.
    paintSheet(target, draw);
#endif
}

std::unique_ptr<QPrinter> WorksheetPrinter::scratchCopy()
{
    const QPrinter &current = printer();
    auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The name first: choosing a printer resets the page to its defaults.
    copy->setPrinterName(current.printerName());
    copy->setPageLayout(current.pageLayout());
    copy->setColorMode(current.colorMode());
    copy->setDuplex(current.duplex());
    copy->setCopyCount(current.copyCount());
    copy->setCollateCopies(current.collateCopies());
    return copy;
}

void WorksheetPrinter::use(std::unique_ptr<QPrinter> printer)
{
    printer_ = std::move(printer);
    chosen_ = true;
#ifdef SORATOKO_WITH_CUPS
    destination_.reset();
#endif
}

WorksheetPrinter::Run::Run(WorksheetPrinter &printer) : printer_(printer)
{
    ++printer_.openRuns_;
}

WorksheetPrinter::Run::~Run()
{
    --printer_.openRuns_;
#ifdef SORATOKO_WITH_CUPS
    // The next run asks afresh: the printer may have changed in between.
    if (printer_.openRuns_ == 0)
        printer_.destination_.reset();
#endif
}

void WorksheetPrinter::refuseInsideAnotherRun() const
{
    if (openRuns_ > 1)
        throw ProgramError(texts::kPrintingInProgress);
}

QPrinter &WorksheetPrinter::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void WorksheetPrinter::requireUsable()
{
    // A printer that Qt has turned into PDF output would write files instead.
    if (printer().outputFormat() != QPrinter::NativeFormat || !printerTakesJobs(printer().printerName()))
        throw ProgramError(texts::kPrinterNotValid);
}

#ifdef SORATOKO_WITH_CUPS
CupsDestination &WorksheetPrinter::destination()
{
    if (!destination_) {
        destination_ = CupsDestination::find(printer().printerName());
        if (!destination_)
            throw ProgramError(texts::kPrinterNotValid);
    }
    return *destination_;
}
#endif
