// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet_printer.h"

#include "painter_canvas.h"
#include "printer_queue.h"
#include "program_error.h"
#include "program_texts.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace {

// Written without the blank of the window's face name; the application maps
// both names to the same installed gothic face.
const char *const kSheetFont = "ＭＳゴシック";
constexpr int kSheetFontPoints = 16;

} // namespace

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
    QPrinter &target = printer();
    target.setDocName(QString());
    QPainter painter;
    // What the spooler says about a job is not looked at: the run goes on.
    if (!painter.begin(&target))
        return;
    painter.setFont(QFont(QString::fromUtf8(kSheetFont), kSheetFontPoints));
    QPen pen(Qt::black, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    PainterCanvas canvas(painter);
    draw(canvas);
    painter.end();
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
}

WorksheetPrinter::Run::Run(WorksheetPrinter &printer) : printer_(printer)
{
    ++printer_.openRuns_;
}

WorksheetPrinter::Run::~Run()
{
    --printer_.openRuns_;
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
