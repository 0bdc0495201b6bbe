// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_options.h"
#include "sheet_layout/maker_job_plan.h"

#include <QPageLayout>

#include <functional>
#include <vector>

class QPagedPaintDevice;

// The pages of a job drawn one after another on a paged device (a PDF
// writer or a printer), each as the print button draws a sheet, scaled to
// the device's printable area.
class SheetDocument {
public:
    explicit SheetDocument(SheetOptions options);

    const SheetOptions &options() const { return options_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // Pages are numbered from 1. `wanted` leaves pages out (a printer's page
    // range); `progress` hears of every page drawn.
    using PageFilter = std::function<bool(int page)>;
    using Progress = std::function<void(int drawn, int total)>;

    // Draws on a device whose painter has not begun. False when the device
    // cannot be painted on.
    bool draw(QPagedPaintDevice &device, const PageFilter &wanted = {}, const Progress &progress = {}) const;

    // The paper with the margins of a common office printer.
    static QPageLayout pageLayout(Paper paper);

private:
    SheetOptions options_;
    std::vector<PlannedPage> pages_;
};
