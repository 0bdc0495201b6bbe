// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plugins/print/printer_setup_dialog.h"

#include "core/program_error.h"
#include "core/program_texts.h"
#include "plugins/print/worksheet_printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

PrinterSetupDialog::PrinterSetupDialog(WorksheetPrinter &printer) : printer_(printer) {}

bool PrinterSetupDialog::Execute(QWidget *owner)
{
    // Until a printer is chosen the dialog opens on the default printer,
    // which is one of the printers there are. Names only: full printer
    // information would read every printer's driver file; one question to
    // CUPS, as each costs several milliseconds.
    if (printer_.chosen() ? QPrinterInfo::availablePrinterNames().isEmpty()
                          : QPrinterInfo::defaultPrinterName().isEmpty())
        throw ProgramError(texts::kNoDefaultPrinter);

    std::unique_ptr<QPrinter> scratch = printer_.scratchCopy();
    printer_.prepare(scratch->printerName());
    {
        QPrintDialog dialog(scratch.get(), owner);
        // Sheets go to a printer, one page each: no file, no page range.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    printer_.refuseInsideAnotherRun();
    printer_.use(std::move(scratch));
    return true;
}
