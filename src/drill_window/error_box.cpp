// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/error_box.h"

#include "core/program_error.h"
#include "core/program_texts.h"

#include <QMessageBox>
#include <QString>

namespace {

void showErrorBox(QWidget *owner, const std::string &message, const std::string &detail)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts::kApplicationTitle),
                    QString::fromStdString(errorBoxText(message)), QMessageBox::Ok,
                    owner && owner->isVisible() ? owner : nullptr);
    if (!detail.empty())
        box.setDetailedText(QString::fromStdString(detail));
    box.exec();
}

} // namespace

void runHandler(QWidget *owner, const std::function<Outcome()> &handler)
{
    try {
        const Outcome outcome = handler();
        if (!outcome)
            showErrorBox(owner, outcome.message(), outcome.detail());
    } catch (const ProgramError &error) {
        showErrorBox(owner, error.what(), error.detail());
    } catch (const std::exception &error) {
        // Anything else the libraries throw is reported the same way rather
        // than ending the program.
        showErrorBox(owner, error.what(), {});
    }
}
