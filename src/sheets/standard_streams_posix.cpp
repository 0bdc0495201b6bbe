// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/standard_streams.h"

#include <cstdio>
#include <unistd.h>

void prepareStandardStreams()
{
    // The streams the shell opened are the program's already.
}

bool errorsGoToATerminal()
{
    return isatty(fileno(stderr)) != 0;
}
