// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QString;
class SheetCanvas;

// How a sheet reaches the printer in use. One way for each system, each in a
// file of its own that the build chooses: to CUPS as a PDF of Qt's making
// but sent by us, or through Qt's own printer.
class SheetJobs {
public:
    static std::unique_ptr<SheetJobs> create();
    virtual ~SheetJobs() = default;

    // One job with one page and an empty document name; draw puts the sheet
    // on it. Raises "選択したプリンタは有効ではありません" when the printer
    // cannot be reached or the sheet cannot be painted for it. What the
    // spooler says of a job once it has it is not looked at.
    virtual void print(QPrinter &printer, const std::function<void(SheetCanvas &)> &draw) = 0;
    // The printer the print dialog opens on, while the user looks at it:
    // what a first job needs to know of it may be asked now, and is kept for
    // that printer only.
    virtual void prepare(const QString &printerName) { static_cast<void>(printerName); }
    // No run takes what was asked: it is dropped.
    virtual void dropPrepared() {}
    // The printer in use has changed: whatever is kept about the printer is
    // asked afresh for the next job.
    virtual void forgetPrinter() = 0;
    // A run is over: nothing is kept for the next.
    virtual void endRun() { forgetPrinter(); }
};
