// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ruby_spans.h"

#include "core/kanji_years.h"

namespace {

constexpr char32_t kIterationMark = U'々';

struct Decoded {
    char32_t character;
    std::size_t length;
};

Decoded decodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf8 ? 4 : 1;
    if (length == 1)
        return {lead < 0x80 ? char32_t(lead) : char32_t(0xfffd), 1};
    char32_t character = lead & (0x7f >> length);
    for (std::size_t taken = 1; taken < length; ++taken) {
        if (at + taken >= text.size() || (static_cast<unsigned char>(text[at + taken]) & 0xc0) != 0x80)
            return {0xfffd, taken};
        character = (character << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3f);
    }
    return {character, length};
}

} // namespace

std::vector<RubySpan> rubySpans(std::string_view utf8Text, int schoolYear)
{
    std::vector<RubySpan> spans;
    bool inRun = false;
    for (std::size_t at = 0; at < utf8Text.size();) {
        const Decoded decoded = decodeAt(utf8Text, at);
        const std::optional<int> year = kanjiYear(decoded.character);
        const bool marked = (year && *year > schoolYear) || (inRun && decoded.character == kIterationMark);
        if (marked && inRun)
            spans.back().end = at + decoded.length;
        else if (marked)
            spans.push_back({at, at + decoded.length});
        inRun = marked;
        at += decoded.length;
    }
    return spans;
}
