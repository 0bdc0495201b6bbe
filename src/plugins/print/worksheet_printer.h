// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <functional>
#include <memory>

class QPrinter;
class QString;
class SheetCanvas;
class SheetJobs;

// The printer in use: the system's default printer until a printer is
// confirmed in the setup dialog. It prints each sheet as a job of its own
// with one page, at the printer's own resolution.
class WorksheetPrinter {
public:
    WorksheetPrinter();
    ~WorksheetPrinter();
    WorksheetPrinter(const WorksheetPrinter &) = delete;
    WorksheetPrinter &operator=(const WorksheetPrinter &) = delete;

    // Width and height of the printable area in device pixels.
    QSize printableArea();
    // One job with one page and an empty document name; draw puts the sheet on it.
    void printSheet(const std::function<void(SheetCanvas &)> &draw);

    // Whether a printer has been confirmed in the setup dialog.
    bool chosen() const { return chosen_; }
    // A new printer with the settings of the printer in use, for the setup
    // dialog to change without touching the printer in use.
    std::unique_ptr<QPrinter> scratchCopy();
    // The printer the setup dialog opens on: what its first job needs may be
    // asked while the dialog is made and open.
    void prepare(const QString &printerName);
    // The dialog was not used: what was asked for it is dropped.
    void dropPrepared();
    // Makes a printer confirmed in the setup dialog the printer in use.
    void use(std::unique_ptr<QPrinter> printer);

    // Held by a print run from its start to its end. Printing happens only
    // inside the run that is innermost, so a run started while another is
    // open is refused when it confirms the setup dialog or begins a job.
    class Run {
    public:
        explicit Run(WorksheetPrinter &printer);
        ~Run();
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        WorksheetPrinter &printer_;
    };
    void refuseInsideAnotherRun() const;

private:
    QPrinter &printer();
    void requireUsable();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<SheetJobs> jobs_;
    bool chosen_ = false;
    int openRuns_ = 0;
};
