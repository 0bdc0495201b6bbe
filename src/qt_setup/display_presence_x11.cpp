// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window is shown on Linux: an X or a Wayland display, which a
// desktop session names in the environment and ssh and cron do not.
#include "qt_setup/display_presence.h"

#include <QtGlobal>

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
