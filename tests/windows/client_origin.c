// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells where the client area of the window with this caption lies on the
// screen, as Windows sees it; under wine this is also X's place, so xdotool
// can click on controls by their designed places.
#include <windows.h>
#include <stdio.h>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window)
        return 1;
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    printf("%ld %ld\n", origin.x, origin.y);
    return 0;
}
