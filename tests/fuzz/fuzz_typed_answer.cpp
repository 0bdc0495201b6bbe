// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the answer reader: it must never crash, must agree
// with the C library's strtod on every text of the full number form, and must
// give a whole number of 0 or more for every other text.
#include "slowest_input.h"
#include "core/typed_answer.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

SlowestInput slowest;
const std::regex kFullForm(R"(^ *[+-]?(([0-9]+\.?[0-9]*|\.[0-9]*)([eE][+-]?[0-9]+)?|[eE][+-]?[0-9]+)$)");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> read = slowest.time(text, [&text] { return readTypedAnswer(text); });

    if (std::regex_match(text, kFullForm)) {
        errno = 0;
        const double reference = std::strtod(text.c_str(), nullptr);
        const bool outOfRange = errno == ERANGE && (std::isinf(reference) || reference == 0);
        if (read.has_value() == outOfRange)
            std::abort();
        if (read && *read != reference)
            std::abort();
    } else if (read && (*read < 0 || std::floor(*read) != *read)) {
        std::abort();
    }
    return 0;
}
