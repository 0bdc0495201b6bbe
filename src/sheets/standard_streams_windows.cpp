// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/standard_streams.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

// A stream the caller handed over: a console, a pipe or a file.
bool handedOver(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void prepareStandardStreams()
{
    const bool output = handedOver(STD_OUTPUT_HANDLE);
    const bool errors = handedOver(STD_ERROR_HANDLE);
    if ((!output || !errors) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!output)
            std::freopen("CONOUT$", "w", stdout);
        if (!errors)
            std::freopen("CONOUT$", "w", stderr);
    }
    // A PDF written to standard output must not have its line ends turned
    // into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
}

bool errorsGoToATerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}
