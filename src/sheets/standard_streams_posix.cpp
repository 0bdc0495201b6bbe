// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/standard_streams.h"

void prepareStandardStreams()
{
    // The streams the shell opened are the program's already.
}
