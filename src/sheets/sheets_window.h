// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_status.h"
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
    void AllKindsBoxClick(bool checked);
    void OptionChange();
    void FieldTyped(MakerField field);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A box for each kind of the table, in the column of its school year
    // under the year's box, in the tab order after it.
    void placeKindBoxes();
    // Ticks or unticks every one of the boxes, as 全部 and a year's box do.
    static void tick(const QList<QCheckBox *> &boxes, bool checked);
    // The choices the teacher made last time (QSettings), and keeping them.
    void restoreSettings();
    void rememberSettings() const;
    // The choices, with a new seed from the clock when none is given, which
    // then stands in the seed field; nothing when a value is refused, after
    // telling the user.
    std::optional<SheetOptions> chosenOptions();
    // A refused value's message told, and its field takes the focus.
    void refuse(const MakerRefusal &refusal);
    // A failure, told once the progress dialog is gone: it would otherwise
    // come up over the message and hold it.
    void warn(QProgressDialog &progress, const QString &message);
    static SheetDocument::Progress progressIn(QProgressDialog &dialog);
    void showDone(MakerOutcome outcome, const QString &path, const SheetOptions &options, int pages);

    QList<QCheckBox *> kindBoxes_;
    // A school year's box (学年) and the boxes of its lessons' kinds.
    struct GradeChoice {
        int year;
        QCheckBox *box;
        QList<QCheckBox *> kinds;
    };
    // A year's box ticked: its kinds and its numbers; unticked, its kinds go.
    void GradeBoxClick(const GradeChoice &grade, bool checked);
    QList<GradeChoice> grades_;
    QString lastFolder_;
    DrawnSeed drawnSeed_;
};
