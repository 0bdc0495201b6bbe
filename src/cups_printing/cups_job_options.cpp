// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cups_printing/cups_job_options.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

namespace {

// Where Qt's CUPS print engine keeps the options its dialogs chose (page set,
// pages per sheet, the printer's own PPD options...), as name, value, name,
// value. Qt has kept the key since 4.2 but does not publish it.
constexpr auto kDialogCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray sides(const QPrinter &printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                            : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

} // namespace

CupsJobOptions cupsJobOptions(const QPrinter &printer)
{
    CupsJobOptions options;
    options.emplaceBack("media", printer.pageLayout().pageSize().key().toUtf8());
    // Always said, so that the spooler's own default never replaces the dialog's 1.
    options.emplaceBack("copies", QByteArray::number(printer.copyCount()));
    if (printer.copyCount() > 1 && printer.collateCopies())
        options.emplaceBack("Collate", "True");
    options.emplaceBack("sides", sides(printer));
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        options.emplaceBack("landscape", "");
    const QStringList fromDialog = printer.printEngine()->property(kDialogCupsOptions).toStringList();
    for (qsizetype index = 0; index + 1 < fromDialog.size(); index += 2)
        options.emplaceBack(fromDialog[index].toUtf8(), fromDialog[index + 1].toUtf8());
    return options;
}
