// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/error_box.h"

#include "core/program_texts.h"
#include "program_error/program_error.h"

#include <QMessageBox>
#include <QString>

namespace {

void showErrorBox(QWidget *owner, const Outcome &failure)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts::kApplicationTitle),
                    QString::fromStdString(errorBoxText(failure.message())), QMessageBox::Ok,
                    owner && owner->isVisible() ? owner : nullptr);
    if (!failure.detail().empty())
        box.setDetailedText(QString::fromStdString(failure.detail()));
    box.exec();
}

} // namespace

void runHandler(QWidget *owner, const std::function<Outcome()> &handler)
{
    try {
        const Outcome outcome = handler();
        if (!outcome)
            showErrorBox(owner, outcome);
    } catch (const ProgramError &error) {
        showErrorBox(owner, error.outcome());
    } catch (const std::exception &error) {
        // Anything else the libraries throw is reported the same way rather
        // than ending the program.
        showErrorBox(owner, Outcome::failure(error.what()));
    }
}
