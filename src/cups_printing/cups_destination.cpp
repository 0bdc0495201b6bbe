// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cups_printing/cups_destination.h"

#include <cups/cups.h>
#include <vector>

// Looks a printer up in CUPS once, keeps what it learned, and sends each PDF as a job of its own.
// An object exists only when both lookups in find succeeded, so submit uses the two pointers
// unchecked. A job goes through fixed steps: create it, start its document, write the data,
// finish.
struct CupsDestination::Details {
    cups_dest_t *dest = nullptr;
    cups_dinfo_t *info = nullptr;

    // Also cleans up when find gives up halfway, with dest set and info still null.
    ~Details()
    {
        if (info)
            cupsFreeDestInfo(info);
        if (dest)
            cupsFreeDests(1, dest);
    }
};

namespace {

// Qt names an instance of a queue "queue/instance"; jobs go to the queue.
QByteArray queueName(const QString &printerName)
{
    // "office/draft" gives "office"; a name without a slash stays whole.
    return printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
}

} // namespace

std::unique_ptr<CupsDestination> CupsDestination::find(const QString &printerName)
{
    auto details = std::make_unique<Details>();
    const QByteArray queue = queueName(printerName);
    details->dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : queue.constData(), nullptr);
    if (!details->dest)
        return nullptr;
    details->info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, details->dest);
    if (!details->info)
        return nullptr;
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<CupsDestination>(new CupsDestination(std::move(details)));
}

CupsDestination::CupsDestination(std::unique_ptr<Details> details) : details_(std::move(details)) {}

// Defined here because unique_ptr needs the complete Details to delete it.
CupsDestination::~CupsDestination() = default;

bool CupsDestination::submit(const QByteArray &pdf, const CupsJobOptions &options, const QByteArray &title)
{
    std::vector<cups_option_t> cupsOptions;
    // These entries only borrow the bytes in options, which must stay alive and unchanged until
    // the job is created.
    for (const auto &[name, value] : options)
        cupsOptions.push_back({const_cast<char *>(name.constData()), const_cast<char *>(value.constData())});
    const int optionCount = static_cast<int>(cupsOptions.size());

    cups_dest_t *dest = details_->dest;
    cups_dinfo_t *info = details_->info;
    int jobId = 0;
    cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &jobId, title.constData(), optionCount, cupsOptions.data());
    // jobId stays 0 when no job was made, so it serves as the success test.
    if (jobId <= 0)
        return false;
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, jobId, nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1)
        != HTTP_STATUS_CONTINUE) {
        // Without its document the job would wait in the queue until CUPS gave up on it.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, jobId, 0);
        return false;
    }
    // A failed write is remembered, not returned at once, because the document still has to be
    // finished.
    const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) ==
                         HTTP_STATUS_CONTINUE;
    // The finishing call stands first so that && cannot skip it.
    return cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) == IPP_STATUS_OK && written;
}
