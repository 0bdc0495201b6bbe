// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_box_catcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalBoxCatcher::ModalBoxCatcher()
{
    connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::poll);
    timer_.start(5);
}

QStringList ModalBoxCatcher::texts() const
{
    QStringList result;
    for (const Seen &box : seen_)
        result << box.text;
    return result;
}

void ModalBoxCatcher::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        Seen seen{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        if (!modal->property("soratoko_seen").toBool()) {
            modal->setProperty("soratoko_seen", true);
            seen_ << seen;
        }
    }
    if (answer_) {
        answer_(modal);
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        if (button)
            button->click();
    }
}
