// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Watches for modal boxes while a test drives the window: records what each
// message box said and answers it, so that the handler that opened it goes on.
class ModalBoxCatcher : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    // What to do with a modal widget: by default press its escape or OK button.
    using Answer = std::function<void(QWidget *)>;

    ModalBoxCatcher();
    void answerWith(Answer answer) { answer_ = std::move(answer); }
    const QList<Seen> &seen() const { return seen_; }
    void clear() { seen_.clear(); }
    QStringList texts() const;

private:
    void poll();

    QTimer timer_;
    QList<Seen> seen_;
    Answer answer_;
};
