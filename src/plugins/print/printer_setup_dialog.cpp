// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plugins/print/printer_setup_dialog.h"

#include "core/program_texts.h"
#include "plugins/print/worksheet_printer.h"
#include "program_error/program_error.h"

#include <QFileSystemModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

// A dialog on its scratch printer; the dialog goes first, as it points to the printer.
struct PrinterSetupDialog::Made {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QPrintDialog> dialog;
    QWidget *owner = nullptr;
    bool forChosen = false; // made for a confirmed printer rather than the default one
};

PrinterSetupDialog::PrinterSetupDialog(WorksheetPrinter &printer) : printer_(printer) {}
PrinterSetupDialog::~PrinterSetupDialog() = default;

std::unique_ptr<PrinterSetupDialog::Made> PrinterSetupDialog::make(QWidget *owner)
{
    auto made = std::make_unique<Made>();
    made->owner = owner;
    made->forChosen = printer_.chosen();
    made->printer = printer_.scratchCopy();
    // What the first sheet needs of the printer is asked beside the dialog.
    printer_.prepare(made->printer->printerName());
    made->dialog = std::make_unique<QPrintDialog>(made->printer.get(), owner);
    // Sheets go to a printer, one page each: no file, no page range.
    made->dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    made->dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    made->dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    made->dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    // With no printing to a file, the file name's completer never shows; its
    // model would watch the home folder, and letting go of that watch holds
    // the thread until the kernel's next grace period: 10 to 50 ms, just as
    // the run begins.
    for (QFileSystemModel *files : made->dialog->findChildren<QFileSystemModel *>())
        files->setOption(QFileSystemModel::DontWatchForChanges);
    return made;
}

void PrinterSetupDialog::prepare(QWidget *owner)
{
    prepared_ = make(owner);
}

void PrinterSetupDialog::dropPrepared()
{
    if (prepared_)
        printer_.dropPrepared();
    prepared_.reset();
}

bool PrinterSetupDialog::Execute(QWidget *owner)
{
    // Taken now: a run started from inside this dialog prepares its own.
    std::unique_ptr<Made> made = std::move(prepared_);

    // Until a printer is chosen the dialog opens on the default printer,
    // which is one of the printers there are. Names only: full printer
    // information would read every printer's driver file; one question to
    // CUPS, as each costs several milliseconds.
    const bool chosen = printer_.chosen();
    QString defaultName;
    if (chosen ? QPrinterInfo::availablePrinterNames().isEmpty()
               : (defaultName = QPrinterInfo::defaultPrinterName()).isEmpty())
        throw ProgramError(texts::kNoDefaultPrinter);

    // A dialog made while the user was asked opens on what it was made for;
    // when that is no longer the printer to open on, it is made afresh.
    // The printer in use changes only here, after a dialog is taken.
    if (!made || made->owner != owner || made->forChosen != chosen ||
        (!chosen && made->printer->printerName() != defaultName))
        made = make(owner);
    if (made->dialog->exec() != QDialog::Accepted)
        return false;
    made->dialog.reset();
    printer_.refuseInsideAnotherRun();
    printer_.use(std::move(made->printer));
    return true;
}
