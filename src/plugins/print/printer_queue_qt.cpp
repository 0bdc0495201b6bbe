// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where there is no CUPS (Windows), as Qt's printer information tells it.
#include "plugins/print/printer_queue.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

bool printerTakesJobs(const QString &printerName)
{
    if (printerName.isEmpty())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    return !info.isNull() && info.state() != QPrinter::Error;
}
