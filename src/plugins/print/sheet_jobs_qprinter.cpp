// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheets through Qt's own printer, where there is no CUPS (Windows).
#include "plugins/print/sheet_jobs.h"

#include "core/program_texts.h"
#include "program_error/program_error.h"
#include "sheet_render/painter_canvas.h"

#include <QPrinter>

namespace {

class QPrinterSheetJobs final : public SheetJobs {
public:
    void print(QPrinter &printer, const std::function<void(SheetCanvas &)> &draw) override
    {
        printer.setDocName(QString());
        if (!paintSheet(printer, draw))
            throw ProgramError(texts::kPrinterNotValid);
    }

    void forgetPrinter() override {}
};

} // namespace

std::unique_ptr<SheetJobs> SheetJobs::create()
{
    return std::make_unique<QPrinterSheetJobs>();
}
