// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets to CUPS: each a PDF of Qt's making, sent by us with the printer's
// details asked once a run rather than once a job, as Qt's printer would,
// and handed over while the next sheet is drawn. Those details are asked as
// the print dialog is made, so that the first sheet need not wait for them.
#include "plugins/print/sheet_jobs.h"

#include "core/program_texts.h"
#include "cups_printing/cups_destination.h"
#include "cups_printing/cups_job_options.h"
#include "cups_printing/cups_job_queue.h"
#include "program_error/program_error.h"
#include "sheet_render/sheet_pdf.h"

#include <QPrinter>
#include <QString>
#include <system_error>
#include <thread>

namespace {

class CupsSheetJobs final : public SheetJobs {
public:
    void print(QPrinter &printer, const std::function<void(SheetCanvas &)> &draw) override
    {
        if (!queue_) {
            auto destination = takePrepared(printer.printerName());
            if (!destination)
                destination = CupsDestination::find(printer.printerName());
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

    void prepare(const QString &printerName) override
    {
        dropPrepared();
        auto lookup = std::make_unique<PreparedLookup>();
        lookup->printerName = printerName;
        try {
            lookup->thread = std::thread([found = lookup.get(), printerName] {
                found->destination = CupsDestination::find(printerName);
            });
        } catch (const std::system_error &) {
            // No thread to spare: the first sheet asks, as it would anyway.
            return;
        }
        prepared_ = std::move(lookup);
    }

    void dropPrepared() override { static_cast<void>(takePrepared({})); }

    // Waits until the spooler has every job of the printer before.
    void forgetPrinter() override { queue_.reset(); }

    void endRun() override
    {
        forgetPrinter();
        dropPrepared();
    }

    ~CupsSheetJobs() override { dropPrepared(); }

private:
    // The printer's details asked on a thread of their own as the dialog was made.
    struct PreparedLookup {
        QString printerName;
        std::unique_ptr<CupsDestination> destination;
        std::thread thread;
    };

    // What was asked for this printer as the dialog was made, once the lookup
    // is over; null when it was asked for another, or CUPS could not
    // describe it then.
    std::unique_ptr<CupsDestination> takePrepared(const QString &printerName)
    {
        if (!prepared_)
            return nullptr;
        prepared_->thread.join();
        const std::unique_ptr<PreparedLookup> lookup = std::move(prepared_);
        if (printerName.isEmpty() || printerName != lookup->printerName)
            return nullptr;
        return std::move(lookup->destination);
    }

    std::unique_ptr<CupsJobQueue> queue_;
    std::unique_ptr<PreparedLookup> prepared_;
};

} // namespace

std::unique_ptr<SheetJobs> SheetJobs::create()
{
    return std::make_unique<CupsSheetJobs>();
}
