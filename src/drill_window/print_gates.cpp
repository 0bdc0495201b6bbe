// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/print_gates.h"

#include "core/program_texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QPushButton *addButton(QMessageBox &box, QMessageBox::StandardButton which, const char *text)
{
    QPushButton *button = box.addButton(which);
    button->setText(QString::fromUtf8(text));
    return button;
}

} // namespace

bool printInformationAnsweredOk(QWidget *owner)
{
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(texts::kInformationTitle),
                    QString::fromUtf8(texts::kPrintInformation), QMessageBox::NoButton, owner);
    QPushButton *ok = addButton(box, QMessageBox::Ok, texts::kOkButton);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Qt reports the close box as the escape button, here OK; only a press of
    // the button itself emits buttonClicked.
    bool pressed = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&pressed] { pressed = true; });
    box.exec();
    return pressed;
}

bool printConfirmedWithYes(QWidget *owner)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(texts::kWarningTitle),
                    QString::fromUtf8(texts::kPrintConfirmation), QMessageBox::NoButton, owner);
    QPushButton *yes = addButton(box, QMessageBox::Yes, texts::kYesButton);
    QPushButton *no = addButton(box, QMessageBox::No, texts::kNoButton);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}
