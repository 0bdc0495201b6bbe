// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/page_text.h"

#include "web_core/page_seam.h"

#include <utility>

namespace {

constexpr std::size_t kInputSize = 4096;
std::string input(kInputSize, '\0');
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

std::string takeTypedText(std::size_t length)
{
    std::string taken = std::exchange(input, std::string(kInputSize, '\0'));
    taken.resize(length < taken.size() ? length : taken.size());
    return taken;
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

// The text buffer made room for `size` bytes, for a text longer than its
// first size: where the page then writes it (the module's memory may have
// grown, and the page's views of it with it).
SORATOKO_EXPORT("text_room") char *text_room(std::size_t size)
{
    if (size > input.size())
        input.resize(size);
    return input.data();
}

void giveTexts(std::vector<std::string> texts)
{
    given = std::move(texts);
}

void giveText(std::string text)
{
    given.assign(1, std::move(text));
}

int answerWith(std::string text)
{
    giveText(std::move(text));
    return status(PageStatus::Done);
}

int answerRefused()
{
    giveTexts({});
    return status(PageStatus::Failed);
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
