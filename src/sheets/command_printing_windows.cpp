// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/command_printing.h"

#include "core/program_texts.h"
#include "sheet_layout/maker_texts.h"

#include <QPrinter>
#include <QPrinterInfo>

// Windows' own print system: the run drawn on the printer as one document,
// as the maker's window prints it.
QString printRun(const SheetDocument &document, const QString &printerName)
{
    const QPrinterInfo found = printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (found.isNull())
        return QString::fromUtf8(printerName.isEmpty() ? texts::kNoDefaultPrinter : texts::kPrinterNotValid);

    QPrinter printer(found, QPrinter::HighResolution);
    printer.setPageLayout(SheetDocument::pageLayout(document.options().paper));
    printer.setDocName(QString::fromUtf8(sheetTexts::kTitle));
    if (!printer.isValid() || !document.draw(printer))
        return QString::fromUtf8(sheetTexts::kPrintFailed);
    return {};
}
