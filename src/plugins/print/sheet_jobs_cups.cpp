// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets to CUPS: each a PDF of Qt's making, sent by us with the printer's
// details asked once a run rather than once a job, as Qt's printer would,
// and handed over while the next sheet is drawn.
#include "plugins/print/sheet_jobs.h"

#include "core/program_error.h"
#include "core/program_texts.h"
#include "cups_printing/cups_destination.h"
#include "cups_printing/cups_job_options.h"
#include "cups_printing/cups_job_queue.h"
#include "sheet_render/sheet_pdf.h"

#include <QPrinter>

namespace {

class CupsSheetJobs final : public SheetJobs {
public:
    void print(QPrinter &printer, const std::function<void(SheetCanvas &)> &draw) override
    {
        if (!queue_) {
            auto destination = CupsDestination::find(printer.printerName());
            if (!destination)
                throw ProgramError(texts::kPrinterNotValid);
            queue_ = std::make_unique<CupsJobQueue>(std::move(destination));
        }
        QByteArray pdf = sheetPdf(printer.pageLayout(), printer.resolution(), draw);
        if (pdf.isEmpty())
            throw ProgramError(texts::kPrinterNotValid);
        // As on Windows, what the printer makes of the job is not looked at.
        queue_->submit(std::move(pdf), cupsJobOptions(printer));
    }

    // Waits until the spooler has every job of the printer before.
    void forgetPrinter() override { queue_.reset(); }

private:
    std::unique_ptr<CupsJobQueue> queue_;
};

} // namespace

std::unique_ptr<SheetJobs> SheetJobs::create()
{
    return std::make_unique<CupsSheetJobs>();
}
