// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/page_text.h"

#include <array>

namespace {
std::array<char, 4096> input;
}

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
