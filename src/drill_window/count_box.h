// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QInputDialog>

// The box that asks for the number of questions, made once and shown again
// each time. A Qt dialog that ends closes its window, and closing a window
// destroys its native window, so every opening made the native window anew:
// on Windows a new window and its theme parts, more than a frame. This box
// only hides when it ends, which ends exec() just the same and keeps the
// native window for the next opening.
class CountBox : public QInputDialog {
    Q_OBJECT
public:
    explicit CountBox(QWidget *parent);
    void done(int result) override;
};
