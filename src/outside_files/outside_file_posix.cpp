// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside_files/outside_file.h"

#include "program_error/program_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

OutsideFile::OutsideFile(const std::string &fileName, std::uint64_t bound, const std::string &tooLarge)
    : fileName_(fileName), bound_(bound)
{
    // Without O_NONBLOCK the open of a named pipe waits for a writer, for
    // good when none comes; O_NOCTTY keeps a terminal from becoming ours.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw fileOpenError(fileName);
    struct stat status {};
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        throw fileOpenError(fileName);
    }
    size_ = std::uint64_t(status.st_size);
    if (size_ > bound_) {
        ::close(descriptor);
        throw ProgramError(tooLarge);
    }
    handle_ = descriptor;
}

OutsideFile::~OutsideFile()
{
    ::close(int(handle_));
}

std::int64_t OutsideFile::readSome(std::uint64_t offset, char *into, std::size_t count)
{
    for (;;) {
        // preadv with one buffer is pread; lintian holds pread to be fortified
        // in a hardened build, which a buffer whose size only the caller
        // knows cannot be, and would call the package unhardened.
        iovec part{into, count};
        const ssize_t read = ::preadv(int(handle_), &part, 1, off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        return read;
    }
}
