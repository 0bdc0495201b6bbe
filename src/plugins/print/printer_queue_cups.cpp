// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asked of CUPS itself: whether the queue exists, is stopped, or rejects
// jobs (Qt cannot tell the last). Qt's own printer information would fetch
// and parse the printer's whole driver file for every sheet.
#include "plugins/print/printer_queue.h"

#include <QString>
#include <cups/cups.h>
#include <cstring>

bool printerTakesJobs(const QString &printerName)
{
    if (printerName.isEmpty())
        return false;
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
