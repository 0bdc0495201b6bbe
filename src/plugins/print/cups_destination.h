// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plugins/print/cups_job_options.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A printer as CUPS knows it, with the details CUPS needs for a job asked
// once. Each job then costs one job's requests; cupsPrintFile, which Qt
// uses, asks for the printer's whole description again for every job.
class CupsDestination {
public:
    // Null when CUPS cannot describe the printer.
    static std::unique_ptr<CupsDestination> find(const QString &printerName);
    ~CupsDestination();
    CupsDestination(const CupsDestination &) = delete;
    CupsDestination &operator=(const CupsDestination &) = delete;

    // One job with one PDF document and an empty name. What CUPS answers is
    // not looked at, except that a job left without its document is cancelled.
    void submit(const QByteArray &pdf, const CupsJobOptions &options);

private:
    struct Details;
    explicit CupsDestination(std::unique_ptr<Details> details);

    std::unique_ptr<Details> details_;
};
