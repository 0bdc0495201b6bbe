// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_box.h"

#include "program_error.h"
#include "program_texts.h"

#include <QMessageBox>
#include <QString>

std::string errorBoxText(const std::string &message)
{
    if (message.empty())
        return message;
    // A multi-byte UTF-8 character ends in a continuation byte, above ".".
    const auto last = static_cast<unsigned char>(message.back());
    if (last <= static_cast<unsigned char>('.'))
        return message;
    return message + ".";
}

namespace {

void showErrorBox(QWidget *owner, const std::string &message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts::kApplicationTitle),
                    QString::fromStdString(errorBoxText(message)), QMessageBox::Ok,
                    owner && owner->isVisible() ? owner : nullptr);
    box.exec();
}

} // namespace

void runHandler(QWidget *owner, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ProgramError &error) {
        showErrorBox(owner, error.what());
    } catch (const std::exception &error) {
        // Anything else the libraries throw is reported the same way rather
        // than ending the program.
        showErrorBox(owner, error.what());
    }
}
