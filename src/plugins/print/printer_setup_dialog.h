// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QWidget;
class WorksheetPrinter;

// The printer setup dialog of the print button: Qt's print dialog on a
// scratch copy of the printer in use. OK makes the chosen printer and its
// settings the printer in use; Cancel leaves it as it was, even though Qt's
// dialog changes its own printer as the user picks another.
class PrinterSetupDialog {
public:
    explicit PrinterSetupDialog(WorksheetPrinter &printer);
    ~PrinterSetupDialog();
    PrinterSetupDialog(const PrinterSetupDialog &) = delete;
    PrinterSetupDialog &operator=(const PrinterSetupDialog &) = delete;

    // Makes the dialog, unseen, while the user is still asked whether to
    // print: Qt takes several frames to make it and one to show it. The next
    // Execute opens it if it still fits.
    void prepare(QWidget *owner);
    void dropPrepared();

    // True when the dialog was confirmed with OK.
    bool Execute(QWidget *owner);

private:
    struct Made;
    std::unique_ptr<Made> make(QWidget *owner);

    WorksheetPrinter &printer_;
    std::unique_ptr<Made> prepared_;
};
