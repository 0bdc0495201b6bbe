// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outer_frame.h"

#include <QWidget>

#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#endif

QRect outerFrame(const QWidget *window)
{
#ifdef Q_OS_WIN
    RECT rect{};
    if (!GetWindowRect(reinterpret_cast<HWND>(window->winId()), &rect))
        return {};
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
#else
    return window->frameGeometry();
#endif
}
