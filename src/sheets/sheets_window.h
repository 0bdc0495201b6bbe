// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_render/sheet_document.h"
#include "ui_sheets_window.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QProgressDialog;

// The maker's window: the command line's choices as controls, and the
// sheets saved as a PDF or sent to a printer as one job.
class SheetsWindow : public QWidget, private Ui::SheetsWindow {
    Q_OBJECT

public:
    explicit SheetsWindow(QWidget *parent = nullptr);

private slots:
    void SaveButtonClick();
    void PrintButtonClick();
    void KindBoxClick();

private:
    // The choices, with a new seed when none is given; nothing when the
    // seed cannot be used, after telling the user.
    std::optional<SheetOptions> chosenOptions();
    QString suggestedFileName(const SheetOptions &options) const;
    static SheetDocument::Progress progressIn(QProgressDialog &dialog);
    void showDone(const QString &what, const SheetOptions &options, int pages);

    QList<QCheckBox *> kindBoxes_;
    QString lastFolder_;
};
