// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/whole_window_place.h"

#include <QWidget>

#define NOMINMAX
#include <windows.h>

bool placeWholeWindow(QWidget *window, QPoint place, QSize size, bool)
{
    // Qt learns the new geometry from the messages that follow.
    SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, place.x(), place.y(), size.width(),
                 size.height(), SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
    return true;
}
