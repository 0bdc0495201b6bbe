// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/page_text.h"

#include <array>
#include <utility>

namespace {

std::array<char, 4096> input;
std::vector<std::string> given;

const std::string &givenText(int index)
{
    static const std::string none;
    return index >= 0 && index < static_cast<int>(given.size()) ? given[static_cast<std::size_t>(index)] : none;
}

} // namespace

std::string typedText(std::size_t length)
{
    return std::string(input.data(), length < input.size() ? length : input.size());
}

// Where the page writes a text it passes in, up to text_buffer_size() bytes.
SORATOKO_EXPORT("text_buffer") char *text_buffer()
{
    return input.data();
}

SORATOKO_EXPORT("text_buffer_size") std::size_t text_buffer_size()
{
    return input.size();
}

void giveTexts(std::vector<std::string> texts)
{
    given = std::move(texts);
}

void giveText(std::string text)
{
    given.assign(1, std::move(text));
}

SORATOKO_EXPORT("given_text_count") int given_text_count()
{
    return static_cast<int>(given.size());
}

// Text `index` of the last answer, UTF-8 of given_text_size(index) bytes.
SORATOKO_EXPORT("given_text") const char *given_text(int index)
{
    return givenText(index).data();
}

SORATOKO_EXPORT("given_text_size") std::size_t given_text_size(int index)
{
    return givenText(index).size();
}
