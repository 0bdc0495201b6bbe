// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ruby_spans.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The readings of the words that the sheets and pages show a child, a word
// as its pieces split by '|' and its reading split alike: each kanji's own
// reading ("単|位", "たん|い"), so that a run of part of a word reads as that
// part; a piece of several kanji is read only whole ("今日", "きょう"). A
// piece of kana, as okurigana, reads as itself and chooses among a kanji's
// readings ("答|え" こた|え, but "答" こたえ). UTF-8.
struct WordReading {
    const char *pieces;
    const char *reading;
};
std::span<const WordReading> wordReadings();

// A run that takes furigana, with its reading.
struct RubyMark {
    RubySpan span;
    std::string reading;
    bool operator==(const RubyMark &) const = default;
};

// A text with the readings of its runs, for a face to put over them.
struct RubyText {
    std::string text;
    std::vector<RubyMark> readings;
};

// A text's runs for `schoolYear` (rubySpans) with their readings from
// wordReadings(), each word taken where it starts, the longest first. A run
// that takes part of a piece of several kanji widens to the whole piece.
// `unread` lists the runs that no word gives a reading for; they are not in
// `ruby`.
struct RubyReading {
    RubyText ruby;
    std::vector<RubySpan> unread;
};
RubyReading rubyText(std::string_view utf8Text, int schoolYear);
