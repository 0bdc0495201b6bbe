// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/print_gates.h"

#include "core/program_texts.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

QPushButton *addButton(QMessageBox &box, QMessageBox::StandardButton which, const char *text)
{
    QPushButton *button = box.addButton(which);
    button->setText(QString::fromUtf8(text));
    return button;
}

// Runs an action once, after the first frame of the box it watches: queued
// from the box's first paint, it comes after that frame is flushed.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget &box, std::function<void()> action) : box_(box), action_(std::move(action))
    {
        box_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &box_ && event->type() == QEvent::Paint) {
            box_.removeEventFilter(this);
            // The box as context: the call is dropped if the box is gone first.
            QMetaObject::invokeMethod(&box_, action_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &box_;
    std::function<void()> action_;
};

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

bool printConfirmedWithYes(QWidget *owner, const std::function<void()> &whileAsking)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(texts::kWarningTitle),
                    QString::fromUtf8(texts::kPrintConfirmation), QMessageBox::NoButton, owner);
    QPushButton *yes = addButton(box, QMessageBox::Yes, texts::kYesButton);
    QPushButton *no = addButton(box, QMessageBox::No, texts::kNoButton);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    std::unique_ptr<AfterFirstPaint> asking;
    if (whileAsking)
        asking = std::make_unique<AfterFirstPaint>(box, whileAsking);
    box.exec();
    return box.clickedButton() == yes;
}
