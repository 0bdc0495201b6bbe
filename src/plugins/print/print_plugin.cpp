// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print plugin: the one part of the program that links Qt Print Support and CUPS.
#include "plugin_api/print_device.h"
#include "plugins/print/printer_setup_dialog.h"
#include "plugins/print/worksheet_printer.h"

#include <QObject>

#include <memory>
#include <vector>

namespace {

class WorksheetPrintDevice final : public PrintDevice {
public:
    void beginRun() override { runs_.push_back(std::make_unique<WorksheetPrinter::Run>(printer_)); }
    void endRun() override { runs_.pop_back(); }
    bool setup(QWidget *owner) override { return dialog_.Execute(owner); }
    void prepareSetup(QWidget *owner) override { dialog_.prepare(owner); }
    void dropPreparedSetup() override { dialog_.dropPrepared(); }
    QSize printableArea() override { return printer_.printableArea(); }
    void printSheet(const std::function<void(SheetCanvas &)> &draw) override { printer_.printSheet(draw); }

private:
    WorksheetPrinter printer_;
    PrinterSetupDialog dialog_{printer_};
    std::vector<std::unique_ptr<WorksheetPrinter::Run>> runs_;
};

} // namespace

class WorksheetPrintPlugin final : public QObject, public PrintPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrintPlugin_iid)
    Q_INTERFACES(PrintPlugin)
public:
    std::unique_ptr<PrintDevice> createDevice() override { return std::make_unique<WorksheetPrintDevice>(); }
};

#include "print_plugin.moc"
