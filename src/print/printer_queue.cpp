// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer_queue.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#ifdef SORATOKO_WITH_CUPS
#include <cups/cups.h>
#include <cstring>
#endif

namespace {

#ifdef SORATOKO_WITH_CUPS
// One question to CUPS: whether the queue exists, is stopped, or rejects jobs
// (Qt cannot tell the last). Qt's own printer information would fetch and
// parse the printer's whole driver file for every sheet.
bool queueTakesJobs(const QString &printerName)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    constexpr const char *kStopped = "5";
    const bool takes = (!accepting || std::strcmp(accepting, "true") == 0) && !(state && std::strcmp(state, kStopped) == 0);
    cupsFreeDests(1, dest);
    return takes;
}
#endif

} // namespace

bool printerTakesJobs(const QString &printerName)
{
    if (printerName.isEmpty())
        return false;
#ifdef SORATOKO_WITH_CUPS
    return queueTakesJobs(printerName);
#else
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    return !info.isNull() && info.state() != QPrinter::Error;
#endif
}
