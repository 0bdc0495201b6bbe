// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Not a reader of the program's: an int that overflows on the input
// "overflow", to show that the fuzzers' build takes undefined behaviour for
// a finding rather than a message to go past.
#include <climits>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 8 && std::memcmp(data, "overflow", 8) == 0) {
        volatile int largest = INT_MAX;
        const int beyond = largest + static_cast<int>(size);
        return beyond == 0 ? 1 : 0;
    }
    return 0;
}
