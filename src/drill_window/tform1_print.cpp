// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print button: its two boxes, the printer from the print plugin, and
// the run, whose course is the sheet layout's.
#include "drill_window/tform1.h"

#include "core/program_texts.h"
#include "drill_window/print_gates.h"
#include "plugin_api/plugin_loader.h"
#include "program_error/program_error.h"
#include "sheet_layout/drill_print_run.h"

#include <QScopeGuard>

namespace {

// A print run held open on the print device for as long as it lives.
class PrintRun {
public:
    explicit PrintRun(PrintDevice &device) : device_(device) { device_.beginRun(); }
    ~PrintRun() { device_.endRun(); }
    PrintRun(const PrintRun &) = delete;
    PrintRun &operator=(const PrintRun &) = delete;

private:
    PrintDevice &device_;
};

// The print plugin's device as the print run sees a printer.
class DevicePrinter final : public SheetPrinter {
public:
    DevicePrinter(PrintDevice &device, QWidget *owner) : device_(device), owner_(owner) {}

    Outcome setup() override
    {
        return outcomeOf([this] { device_.setup(owner_); });
    }

    Result<Area> printableArea() override
    {
        QSize area;
        if (Outcome read = outcomeOf([&] { area = device_.printableArea(); }); !read)
            return read;
        return Area{area.width(), area.height()};
    }

    Outcome printSheet(const std::function<void(SheetCanvas &)> &draw) override
    {
        return outcomeOf([&] { device_.printSheet(draw); });
    }

private:
    PrintDevice &device_;
    QWidget *owner_;
};

} // namespace

PrintDevice &TForm1::printDevice()
{
    if (!printer_) {
        QString reason;
        auto *plugin = findPlugin<PrintPlugin>(QStringLiteral("soratoko_print"), &reason);
        if (!plugin)
            throw ProgramError(texts::kPrintModuleMissing, reason.toStdString());
        printer_ = plugin->createDevice();
    }
    return *printer_;
}

// While the confirmation box waits for the user, the setup dialog is made
// ready. A print module that cannot be loaded is reported by the run itself.
void TForm1::prepareSetupDialog()
{
    try {
        printDevice().prepareSetup(this);
    } catch (const ProgramError &) {
    }
}

// Prints a question sheet and an answer sheet for every ten questions of the
// quiz, then starts a new quiz. An error leaves Printing on and the message
// box saying so, as far as the run had come.
Outcome TForm1::BitBtn1Click()
{
    const bool confirm =
        printAsksConfirmation(CheckBox1->isChecked(), [this] { return printInformationAnsweredOk(this); });
    // A dialog made for this run is not kept for another.
    const auto dropUnused = qScopeGuard([this] {
        if (printer_)
            printer_->dropPreparedSetup();
    });
    if (confirm && printConfirmedWithYes(this, [this] { prepareSetupDialog(); })) {
        session_.beginPrinting();
        PrintDevice &device = printDevice();
        const PrintRun run(device);
        DevicePrinter printer(device, this);
        if (Outcome printed = printQuizSheets(session_, printer); !printed)
            return printed;
    }
    return session_.endPrinting(selectedKind());
}
