// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/count_box.h"

#include "drill_window/input_method_refusal.h"

#include <QLineEdit>

CountBox::CountBox(QWidget *parent) : QInputDialog(parent)
{
    setInputMode(QInputDialog::TextInput);
    // A count is typed as the answers are: with digits, not kana.
    if (auto *field = findChild<QLineEdit *>())
        refuseInputMethod(field);
}

void CountBox::done(int result)
{
    setResult(result);
    hide(); // ends exec()
    emit finished(result);
    if (result == QDialog::Accepted)
        emit accepted();
    else if (result == QDialog::Rejected)
        emit rejected();
}
