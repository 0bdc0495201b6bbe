// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ruby_text.h"

#include <algorithm>
#include <array>

namespace {

// The words of the worksheet (its title, fields and kinds) and of the
// drill's texts to a child (core/program_texts.h, sheet_layout/maker_texts.h,
// records/records_texts.h).
constexpr auto kWordReadings = std::to_array<WordReading>({
    {"単|位", "たん|い"},
    {"換|算", "かん|さん"},
    {"割|合", "わり|あい"},
    {"平|方", "へい|ほう"},
    {"立|方", "りっ|ぽう"},
    {"面|積", "めん|せき"},
    {"体|積", "たい|せき"},
    {"重|さ", "おも|さ"},
    {"長|さ", "なが|さ"},
    {"正|解", "せい|かい"},
    {"問|題|数", "もん|だい|すう"},
    {"問|題", "もん|だい"},
    {"何|問", "なん|もん"},
    {"点|数", "てん|すう"},
    {"点", "てん"},
    {"名|前", "な|まえ"},
    {"組", "くみ"},
    {"番", "ばん"},
    {"月", "がつ"},
    {"日", "にち"},
    {"今日", "きょう"},
    {"答|え", "こた|え"},
    {"答", "こたえ"},
    {"書|き", "か|き"},
    {"選|ん", "えら|ん"},
    {"入|れ", "い|れ"},
    {"決|め", "き|め"},
    {"見", "み"},
    {"次", "つぎ"},
    {"印|刷|中", "いん|さつ|ちゅう"},
    {"印|刷", "いん|さつ"},
});

std::vector<std::string_view> piecesOf(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t bar = text.find('|', at);
        pieces.push_back(text.substr(at, bar - at));
        if (bar == std::string_view::npos)
            return pieces;
        at = bar + 1;
    }
}

// A piece of a word where the text has it, with its reading.
struct ReadPiece {
    RubySpan span;
    std::string_view reading;
};

std::string wordText(std::string_view pieces)
{
    std::string text;
    for (const std::string_view piece : piecesOf(pieces))
        text += piece;
    return text;
}

std::size_t characterLength(std::string_view text, std::size_t at)
{
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80)
        ++length;
    return length;
}

// The text's words, each taken where it starts, the longest first.
std::vector<ReadPiece> readPieces(std::string_view text)
{
    std::vector<ReadPiece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const WordReading *found = nullptr;
        std::size_t foundLength = 0;
        for (const WordReading &word : kWordReadings) {
            const std::string written = wordText(word.pieces);
            if (written.size() > foundLength && text.substr(at).starts_with(written)) {
                found = &word;
                foundLength = written.size();
            }
        }
        if (!found) {
            at += characterLength(text, at);
            continue;
        }
        const auto written = piecesOf(found->pieces);
        const auto readings = piecesOf(found->reading);
        for (std::size_t piece = 0; piece < written.size() && piece < readings.size(); ++piece) {
            pieces.push_back({{at, at + written[piece].size()}, readings[piece]});
            at += written[piece].size();
        }
    }
    return pieces;
}

bool overlaps(const RubySpan &a, const RubySpan &b)
{
    return a.begin < b.end && b.begin < a.end;
}

} // namespace

std::span<const WordReading> wordReadings()
{
    return kWordReadings;
}

RubyReading rubyText(std::string_view utf8Text, int schoolYear)
{
    RubyReading result;
    result.ruby.text = std::string(utf8Text);
    const std::vector<ReadPiece> pieces = readPieces(utf8Text);
    for (const RubySpan &run : rubySpans(utf8Text, schoolYear)) {
        RubySpan span = run;
        for (const ReadPiece &piece : pieces)
            if (overlaps(piece.span, run))
                span = {std::min(span.begin, piece.span.begin), std::max(span.end, piece.span.end)};
        if (!result.ruby.readings.empty() && result.ruby.readings.back().span.end > span.begin)
            continue; // widened into the run before, which reads it
        std::string reading;
        std::size_t covered = span.begin;
        for (const ReadPiece &piece : pieces)
            if (piece.span.begin == covered && piece.span.end <= span.end) {
                reading += piece.reading;
                covered = piece.span.end;
            }
        if (covered == span.end)
            result.ruby.readings.push_back({span, reading});
        else
            result.unread.push_back(run);
    }
    return result;
}
