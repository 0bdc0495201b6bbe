// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module: the one part of the program that links Qt Print Support and CUPS.
#include "print_device.h"
#include "printer_setup_dialog.h"
#include "worksheet_printer.h"

#include <memory>
#include <vector>

namespace {

class WorksheetPrintDevice final : public PrintDevice {
public:
    void beginRun() override { runs_.push_back(std::make_unique<WorksheetPrinter::Run>(printer_)); }
    void endRun() override { runs_.pop_back(); }
    bool setup(QWidget *owner) override { return dialog_.Execute(owner); }
    QSize printableArea() override { return printer_.printableArea(); }
    void printSheet(const std::function<void(SheetCanvas &)> &draw) override { printer_.printSheet(draw); }

private:
    WorksheetPrinter printer_;
    PrinterSetupDialog dialog_{printer_};
    std::vector<std::unique_ptr<WorksheetPrinter::Run>> runs_;
};

} // namespace

extern "C" Q_DECL_EXPORT PrintDevice *soratoko_create_print_device()
{
    return new WorksheetPrintDevice;
}
