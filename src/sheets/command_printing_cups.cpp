// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/command_printing.h"

#include "core/program_texts.h"
#include "cups_printing/cups_destination.h"
#include "cups_printing/cups_job_options.h"
#include "sheets/pdf_output.h"
#include "sheet_layout/maker_texts.h"

#include <QBuffer>
#include <QPrinter>

QString printRun(const SheetDocument &document, const QString &printerName)
{
    const std::unique_ptr<CupsDestination> destination = CupsDestination::find(printerName);
    if (!destination)
        return QString::fromUtf8(printerName.isEmpty() ? texts::kNoDefaultPrinter : texts::kPrinterNotValid);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const QString destinationArgument =
        printerName.isEmpty() ? QStringLiteral("--print") : QStringLiteral("--printer ") + printerName;
    if (!PdfOutput::writeInto(pdf, QString::fromUtf8(sheetTexts::kTitle), document, {}, destinationArgument).isEmpty())
        return QString::fromUtf8(sheetTexts::kPrintFailed);

    // The job options Qt would give it: the paper above all.
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
    printer.setPageLayout(SheetDocument::pageLayout(document.options().paper));
    if (!destination->submit(pdf.data(), cupsJobOptions(printer), QByteArray(sheetTexts::kTitle)))
        return QString::fromUtf8(sheetTexts::kPrintFailed);
    return {};
}
