// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Windows counts a resizable window's sizing border in its place and size,
// also where Windows 10 and later draw that border invisible; Qt leaves the
// invisible part out. Places the top-level window so that Windows' own
// window rectangle, border included, has this place and size.
void placeWholeWindow(QWidget *window, QPoint place, QSize size);
