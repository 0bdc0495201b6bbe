// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file from outside the program, such as an asset in the working folder,
// opened so that reading it ends in bounded time and memory whatever stands
// under its name. Only a plain file on a disk opens: never a named pipe (the
// open does not wait for a writer), a device, a folder or a socket. Nothing
// at or past the bound is ever read, so a file that grows while it is read
// is cut there; a file still being written opens with its writer going on,
// and is read as far as it has come.
class OutsideFile {
public:
    // Raises "ファイル %s は開けません" when the name cannot be opened as a
    // plain file, and a ProgramError saying tooLarge when the file holds more
    // than bound bytes, before anything is read.
    OutsideFile(const std::string &fileName, std::uint64_t bound, const std::string &tooLarge);
    ~OutsideFile();
    OutsideFile(const OutsideFile &) = delete;
    OutsideFile &operator=(const OutsideFile &) = delete;

    const std::string &fileName() const { return fileName_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }
    // Up to count bytes from offset into `into`; fewer at the end of the file
    // or at the bound, none from there on. Raises nothing, for it is read
    // from inside libsndfile too: a failing read reads nothing, and failed()
    // tells it apart from the end of the file.
    std::size_t readAt(std::uint64_t offset, char *into, std::size_t count);
    bool failed() const { return failed_; }

private:
    // One read of the system's from offset: the bytes read, 0 at the end of
    // the file, -1 when it fails.
    std::int64_t readSome(std::uint64_t offset, char *into, std::size_t count);

    std::string fileName_;
    std::uint64_t bound_;
    std::uint64_t size_ = 0;
    bool failed_ = false;
    // A descriptor on POSIX systems, a HANDLE on Windows.
    std::intptr_t handle_ = -1;
};
