// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <array>
#include <charconv>

std::string NumberText(double value, int width, int decimals)
{
    // to_chars, not printf: the window toolkit sets the user's locale, which
    // could turn the point into a comma.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');

    // The rendering always ends in exactly `decimals` digits, so each check
    // knows by its number whether the point comes next.
    for (int check = 1; check <= decimals; ++check) {
        if (text.back() != '0')
            break;
        if (check < decimals) {
            text.pop_back();
        } else {
            text.resize(text.size() - 2);
        }
    }
    return text;
}
