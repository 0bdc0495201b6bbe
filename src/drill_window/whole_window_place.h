// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Gives the top-level window its designed place and size, its frame
// included. Windows counts a resizable window's sizing border in its place
// and size, also where Windows 10 and later draw that border invisible; Qt
// leaves the invisible part out: there Windows' own window rectangle, border
// included, takes this place and size at once. Elsewhere a window manager
// tells the frame only once the window is mapped, and places the window
// itself: until it has, this changes nothing and is false, unless it is the
// last try, which sizes the window as one without a frame.
bool placeWholeWindow(QWidget *window, QPoint place, QSize size, bool lastTry);
