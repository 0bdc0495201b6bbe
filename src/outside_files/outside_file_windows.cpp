// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside_files/outside_file.h"
#include "outside_files/windows_file_name.h"

#include "core/program_error.h"

#include <windows.h>

#include <algorithm>

namespace {

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

OutsideFile::OutsideFile(const std::string &fileName, std::uint64_t bound, const std::string &tooLarge)
    : fileName_(fileName), bound_(bound)
{
    // Shared for writing and deleting too, so that a file still being
    // written opens as it is and its writer goes on. A folder does not open
    // without FILE_FLAG_BACKUP_SEMANTICS; names of devices (NUL, COM1, ...)
    // and pipes open as what they are, which GetFileType tells.
    const HANDLE file = CreateFileW(windowsFileName(fileName).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw fileOpenError(fileName);
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        CloseHandle(file);
        throw fileOpenError(fileName);
    }
    size_ = std::uint64_t(size.QuadPart);
    if (size_ > bound_) {
        CloseHandle(file);
        throw ProgramError(tooLarge);
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

OutsideFile::~OutsideFile()
{
    CloseHandle(handleOf(handle_));
}

std::size_t OutsideFile::readAt(std::uint64_t offset, char *into, std::size_t count)
{
    if (offset >= bound_)
        return 0;
    count = std::size_t(std::min<std::uint64_t>(count, bound_ - offset));
    std::size_t got = 0;
    while (got < count) {
        // The offset goes with each read, as pread's does; the handle is
        // synchronous, so the read is done when ReadFile returns.
        OVERLAPPED at{};
        const std::uint64_t from = offset + got;
        at.Offset = DWORD(from & 0xFFFFFFFF);
        at.OffsetHigh = DWORD(from >> 32);
        const DWORD asked = DWORD(std::min<std::size_t>(count - got, std::size_t(1) << 30));
        DWORD read = 0;
        if (!ReadFile(handleOf(handle_), into + got, asked, &read, &at)) {
            if (GetLastError() != ERROR_HANDLE_EOF)
                failed_ = true;
            break;
        }
        if (read == 0)
            break;
        got += read;
    }
    return got;
}
