// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// Presses keys through the X server with xdotool, as a keyboard would, and
// waits until the server has them all; the window goes on taking events
// meanwhile. Whether xdotool did so.
bool pressKeys(const QStringList &keys);
