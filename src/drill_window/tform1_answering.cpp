// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The child's side of a quiz: the answer box's keys, the show-answer button
// and the two options, passed on to the session.
#include "drill_window/tform1.h"

#include "drill_window/error_box.h"
#include "drill_window/qt_text.h"

#include <QKeyEvent>

void TForm1::answerBoxKey(const QKeyEvent *keyEvent)
{
    // Tab moves the focus and is no key of the answer box.
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab)
        return;
    const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    const int key = enter ? kEnterKey : keyEvent->key();
    const Qt::KeyboardModifiers shift = keyEvent->modifiers();
    if (keyEvent->type() == QEvent::KeyPress) {
        runHandler(this, [=, this] { return Edit2KeyDown(key, shift); });
    } else if (!keyEvent->isAutoRepeat()) {
        // X11 sends a held key as press and release pairs marked auto-repeat;
        // only the real release opens the gate.
        runHandler(this, [=, this] { return Edit2KeyUp(key, shift); });
    }
}

Outcome TForm1::Edit2KeyDown(int key, Qt::KeyboardModifiers)
{
    return session_.keyDown(key == kEnterKey, drillText(Edit2->text()));
}

Outcome TForm1::Edit2KeyUp(int, Qt::KeyboardModifiers)
{
    session_.keyUp();
    return {};
}

Outcome TForm1::Button3Click()
{
    return session_.reveal();
}

Outcome TForm1::CheckBox1Click()
{
    return session_.toggleCount();
}

Outcome TForm1::CheckBox2Click()
{
    session_.setWholeOnly(CheckBox2->isChecked());
    return {};
}
