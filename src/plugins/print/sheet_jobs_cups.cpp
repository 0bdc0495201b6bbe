// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets to CUPS: each a PDF of Qt's making, sent by us with the printer's
// details asked once a run rather than once a job, as Qt's printer would.
#include "plugins/print/sheet_jobs.h"

#include "core/program_error.h"
#include "core/program_texts.h"
#include "cups_printing/cups_destination.h"
#include "cups_printing/cups_job_options.h"
#include "sheet_render/sheet_pdf.h"

#include <QPrinter>

namespace {

class CupsSheetJobs final : public SheetJobs {
public:
    void print(QPrinter &printer, const std::function<void(SheetCanvas &)> &draw) override
    {
        if (!destination_)
            destination_ = CupsDestination::find(printer.printerName());
        if (!destination_)
            throw ProgramError(texts::kPrinterNotValid);
        const QByteArray pdf = sheetPdf(printer.pageLayout(), printer.resolution(), draw);
        if (pdf.isEmpty())
            throw ProgramError(texts::kPrinterNotValid);
        // As on Windows, what the printer makes of the job is not looked at.
        static_cast<void>(destination_->submit(pdf, cupsJobOptions(printer)));
    }

    void forgetPrinter() override { destination_.reset(); }

private:
    std::unique_ptr<CupsDestination> destination_;
};

} // namespace

std::unique_ptr<SheetJobs> SheetJobs::create()
{
    return std::make_unique<CupsSheetJobs>();
}
