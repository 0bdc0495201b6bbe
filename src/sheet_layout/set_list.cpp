// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/set_list.h"

#include <algorithm>

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A set number, 1 to sets.
std::optional<int> setNumber(std::string_view text, int sets)
{
    text = trimmed(text);
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > sets)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::vector<int>> readSetList(std::string_view text, int sets)
{
    std::vector<bool> named(static_cast<std::size_t>(std::max(sets, 0)), false);
    if (trimmed(text).empty())
        return std::nullopt;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto first = setNumber(item.substr(0, dash), sets);
        const auto last = dash == std::string_view::npos ? first : setNumber(item.substr(dash + 1), sets);
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int set = *first; set <= *last; ++set)
            named[static_cast<std::size_t>(set - 1)] = true;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    std::vector<int> chosen;
    for (std::size_t set = 0; set < named.size(); ++set) {
        if (named[set])
            chosen.push_back(static_cast<int>(set));
    }
    return chosen;
}
