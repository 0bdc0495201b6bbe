// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_setup.h"

void choosePlatformForCommandLine()
{
    // Windows' own platform: it needs no display to draw into a PDF, and it
    // alone knows the system's fonts (offscreen drawing there finds none).
}
