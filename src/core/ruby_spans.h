// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A run of a UTF-8 text that takes furigana: its bytes [begin, end).
struct RubySpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const RubySpan &) const = default;
};

// The runs of kanji that a child of `schoolYear` has not learned yet (a later
// year's, or none of the table's), in the text's order; kanji next to each
// other make one run, as one reading goes over them, and 々 goes with the run
// it follows. A broken UTF-8 sequence is one character that is no kanji.
std::vector<RubySpan> rubySpans(std::string_view utf8Text, int schoolYear);
