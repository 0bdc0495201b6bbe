// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_setup.h"

#include <QByteArray>

void choosePlatformForCommandLine()
{
    // The command line draws only into PDFs: it never needs a display, and a
    // display that is named but gone (an ssh session, cron) must not stop it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
