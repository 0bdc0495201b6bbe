// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class WorksheetPrinter;

// The printer setup dialog of the print button: Qt's print dialog on a
// scratch copy of the printer in use. OK makes the chosen printer and its
// settings the printer in use; Cancel leaves it as it was, even though Qt's
// dialog changes its own printer as the user picks another.
class PrinterSetupDialog {
public:
    explicit PrinterSetupDialog(WorksheetPrinter &printer);

    // True when the dialog was confirmed with OK.
    bool Execute(QWidget *owner);

private:
    WorksheetPrinter &printer_;
};
