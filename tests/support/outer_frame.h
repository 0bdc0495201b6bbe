// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QWidget;

// A top-level window's place and size with its frame, as the system counts
// them: on Windows the window rectangle, sizing border included (which Qt's
// frame geometry leaves out where Windows draws that border invisible);
// elsewhere Qt's frame geometry.
QRect outerFrame(const QWidget *window);
