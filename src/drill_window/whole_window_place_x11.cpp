// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/whole_window_place.h"

#include <QWidget>
#include <QWindow>

bool placeWholeWindow(QWidget *window, QPoint, QSize size, bool lastTry)
{
    // Without a window manager there is no frame to wait for.
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && !lastTry)
        return false;
    window->resize(size.width() - frame.left() - frame.right(), size.height() - frame.top() - frame.bottom());
    return true;
}
