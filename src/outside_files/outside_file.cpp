// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside_files/outside_file.h"

#include <algorithm>

std::size_t OutsideFile::readAt(std::uint64_t offset, char *into, std::size_t count)
{
    if (offset >= bound_)
        return 0;
    count = std::size_t(std::min<std::uint64_t>(count, bound_ - offset));
    std::size_t got = 0;
    while (got < count) {
        const std::int64_t read = readSome(offset + got, into + got, count - got);
        if (read < 0)
            failed_ = true;
        if (read <= 0)
            break;
        got += std::size_t(read);
    }
    return got;
}
