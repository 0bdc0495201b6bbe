// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_text.h"

namespace {

constexpr std::string_view kIdeographicBlank = "\u3000";

// The length of the blank at `at`, or 0.
std::size_t blankAt(std::string_view text, std::size_t at)
{
    if (text[at] == ' ' || text[at] == '\t')
        return 1;
    if (text.substr(at, kIdeographicBlank.size()) == kIdeographicBlank)
        return kIdeographicBlank.size();
    return 0;
}

// The length of the character at `at`: a lead byte and its continuation bytes.
std::size_t characterAt(std::string_view text, std::size_t at)
{
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80 &&
           (static_cast<unsigned char>(text[at]) & 0xC0) == 0xC0 && length < 4)
        ++length;
    return length;
}

} // namespace

std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t blank = blankAt(text, at)) {
            at += blank;
            continue;
        }
        const std::size_t length = characterAt(text, at);
        kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

std::string trimmedBlanks(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && blankAt(text, begin))
        begin += blankAt(text, begin);
    std::size_t end = begin;
    for (std::size_t at = begin; at < text.size();) {
        if (const std::size_t blank = blankAt(text, at)) {
            at += blank;
            continue;
        }
        at += characterAt(text, at);
        end = at;
    }
    return std::string(text.substr(begin, end - begin));
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterAt(text, at))
        ++count;
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += characterAt(text, at);
    return std::string(text.substr(0, at));
}
