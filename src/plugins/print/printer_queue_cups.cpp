// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asked of CUPS itself: whether the queue exists, is stopped, or rejects
// jobs (Qt cannot tell the last). Qt's own printer information would fetch
// and parse the printer's whole driver file for every sheet.
#include "plugins/print/printer_queue.h"

#include <QByteArray>
#include <QString>
#include <cups/cups.h>
#include <cstring>

namespace {

constexpr const char *kStopped = "5";

// What CUPS makes of the name, its own queues and the printers it finds on
// the network alike; this fetches every attribute of the printer and reads
// the lpoptions files.
bool namedDestinationTakesJobs(const QByteArray &name)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return false;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool takes = (!accepting || std::strcmp(accepting, "true") == 0) && !(state && std::strcmp(state, kStopped) == 0);
    cupsFreeDests(1, dest);
    return takes;
}

} // namespace

bool printerTakesJobs(const QString &printerName)
{
    if (printerName.isEmpty())
        return false;
    const QByteArray name = printerName.toUtf8();
    // This is asked before every sheet, so a queue of the spooler is asked
    // for the two attributes alone, in one request.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const kWanted[] = {"printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    const bool isQueue = response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
    bool takes = false;
    if (isQueue) {
        ipp_attribute_t *accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        ipp_attribute_t *state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        takes = (!accepting || ippGetBoolean(accepting, 0)) && !(state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED);
    }
    ippDelete(response);
    // Not a queue of the spooler by that name: a printer that CUPS finds
    // elsewhere, or none.
    return isQueue ? takes : namedDestinationTakesJobs(name);
}
