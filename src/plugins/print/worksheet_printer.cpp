// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plugins/print/worksheet_printer.h"

#include "core/program_texts.h"
#include "plugins/print/printer_queue.h"
#include "plugins/print/sheet_jobs.h"
#include "program_error/program_error.h"

#include <QPrinter>

WorksheetPrinter::WorksheetPrinter() : jobs_(SheetJobs::create()) {}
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
    jobs_->print(printer(), draw);
}

std::unique_ptr<QPrinter> WorksheetPrinter::scratchCopy()
{
    // Until something is printed there is no printer in use yet, and it
    // would be the default printer as it is now: so is a new printer. Each
    // printer made reads its driver file from CUPS.
    if (!printer_)
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPrinter &current = *printer_;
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

void WorksheetPrinter::prepare(const QString &printerName)
{
    jobs_->prepare(printerName);
}

void WorksheetPrinter::dropPrepared()
{
    jobs_->dropPrepared();
}

void WorksheetPrinter::use(std::unique_ptr<QPrinter> printer)
{
    printer_ = std::move(printer);
    chosen_ = true;
    jobs_->forgetPrinter();
}

WorksheetPrinter::Run::Run(WorksheetPrinter &printer) : printer_(printer)
{
    ++printer_.openRuns_;
}

WorksheetPrinter::Run::~Run()
{
    --printer_.openRuns_;
    // The next run asks afresh: the printer may have changed in between.
    if (printer_.openRuns_ == 0)
        printer_.jobs_->endRun();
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
