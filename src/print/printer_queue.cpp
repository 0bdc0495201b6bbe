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
// Qt does not tell whether a queue rejects jobs; CUPS does.
bool queueAcceptsJobs(const QString &printerName)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), nullptr);
    if (!dest)
        return false;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::strcmp(accepting, "true") == 0;
    cupsFreeDests(1, dest);
    return accepts;
}
#endif

} // namespace

bool printerTakesJobs(const QString &printerName)
{
    if (printerName.isEmpty())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull() || info.state() == QPrinter::Error)
        return false;
#ifdef SORATOKO_WITH_CUPS
    return queueAcceptsJobs(printerName);
#else
    return true;
#endif
}
