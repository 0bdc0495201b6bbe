// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// soratoko-sheets.com: the worksheet maker for the console. cmd and
// PowerShell take a .com before an .exe of the same name, and wait for a
// console program: this one starts soratoko-sheets.exe beside it with the
// same arguments and the console's streams, waits for it and returns its
// exit code, which a GUI program started from a console could not.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(void)
{
    wchar_t program[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (length < 4 || length >= MAX_PATH)
        return 1;
    wcscpy(program + length - 4, L".exe");

    // The whole command line, with the program's own name replaced, as the
    // maker reads it.
    const wchar_t *arguments = GetCommandLineW();
    int quoted = 0;
    for (; *arguments != L'\0' && (quoted || (*arguments != L' ' && *arguments != L'\t')); ++arguments) {
        if (*arguments == L'"')
            quoted = !quoted;
    }
    const size_t size = wcslen(program) + wcslen(arguments) + 3;
    wchar_t *commandLine = static_cast<wchar_t *>(HeapAlloc(GetProcessHeap(), 0, size * sizeof(wchar_t)));
    if (commandLine == nullptr)
        return 1;
    commandLine[0] = L'"';
    wcscpy(commandLine + 1, program);
    wcscat(commandLine, L"\"");
    wcscat(commandLine, arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started;
    if (!CreateProcessW(program, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        fwprintf(stderr, L"soratoko-sheets: cannot start %ls\n", program);
        return 1;
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}
