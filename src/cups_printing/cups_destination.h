// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cups_printing/cups_job_options.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A printer as CUPS knows it, with the details CUPS needs for a job asked
// once. Each job then costs one job's requests; cupsPrintFile, which Qt
// uses, asks for the printer's whole description again for every job.
class CupsDestination {
public:
    // Null when CUPS cannot describe the printer; an empty name is the
    // default printer.
    static std::unique_ptr<CupsDestination> find(const QString &printerName);
    ~CupsDestination();
    CupsDestination(const CupsDestination &) = delete;
    CupsDestination &operator=(const CupsDestination &) = delete;

    // One job with one PDF document, named `title`. False when CUPS did not
    // take the job and its document; a job left without its document is
    // cancelled.
    bool submit(const QByteArray &pdf, const CupsJobOptions &options, const QByteArray &title = {});

private:
    struct Details;
    explicit CupsDestination(std::unique_ptr<Details> details);

    std::unique_ptr<Details> details_;
};
