// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside_files/outside_file.h"
#include "outside_files/windows_file_name.h"

#include "program_error/program_error.h"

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

std::int64_t OutsideFile::readSome(std::uint64_t offset, char *into, std::size_t count)
{
    // The offset goes with each read, as pread's does; the handle is
    // synchronous, so the read is done when ReadFile returns.
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(offset >> 32);
    const DWORD asked = DWORD(std::min<std::size_t>(count, std::size_t(1) << 30));
    DWORD read = 0;
    if (!ReadFile(handleOf(handle_), into, asked, &read, &at))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return read;
}
