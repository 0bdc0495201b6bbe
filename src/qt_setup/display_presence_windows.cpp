// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window is shown on Windows: the interactive window station of the
// user's desktop. A service or a scheduled task runs in one that is not
// visible, whatever the environment says; DISPLAY means nothing there.
#include "qt_setup/display_presence.h"

#include <windows.h>

bool hasDisplay()
{
    USEROBJECTFLAGS flags{};
    HWINSTA station = GetProcessWindowStation();
    if (!station || !GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr))
        return false;
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}
