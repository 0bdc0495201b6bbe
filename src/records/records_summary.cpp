// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_summary.h"

#include "core/kinds.h"
#include "records/record_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kTag = "SRTK";
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::int32_t kLargest = 62 * 62 - 1;
constexpr std::string_view kNoScore = "--";
constexpr char kMaskEnd = '.';
// The kinds' bits in a 64-bit mask, of at most 10 base-62 digits.
static_assert(kKindCount <= 59);
constexpr std::size_t kMaskDigits = 10;

// `value` in base 62, in `width` digits, or in as few as it takes for none.
std::string base62(std::int64_t value, int width = 0)
{
    if (width == 0) {
        for (std::int64_t rest = value; rest > 0 || width == 0; rest /= 62)
            ++width;
    }
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int at = width - 1; at >= 0; --at) {
        digits[static_cast<std::size_t>(at)] = kDigits[static_cast<std::size_t>(value % 62)];
        value /= 62;
    }
    return digits;
}

std::optional<std::int64_t> fromBase62(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char c : digits) {
        const std::size_t digit = kDigits.find(c);
        if (digit == std::string_view::npos)
            return std::nullopt;
        value = value * 62 + static_cast<std::int64_t>(digit);
    }
    return value;
}

// "20261201" of "2026-12-01" and back.
std::string compactDay(const std::string &day)
{
    std::string digits;
    for (const char c : day) {
        if (c != '-')
            digits += c;
    }
    return digits;
}

std::optional<std::string> dayOfCompact(std::string_view digits)
{
    if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::string(digits.substr(0, 4)) + "-" + std::string(digits.substr(4, 2)) + "-" +
           std::string(digits.substr(6, 2));
}

std::string kindsText(const std::vector<SummaryKind> &kinds, int leftOut)
{
    std::int64_t mask = 0;
    std::string each;
    for (const SummaryKind &kind : kinds) {
        mask |= std::int64_t{1} << kind.kind;
        std::int64_t questions = kind.questions;
        std::int64_t right = kind.firstTryRight;
        if (questions > kLargest) {
            right = right * kLargest / questions;
            questions = kLargest;
        }
        each += base62(questions, 2) + base62(std::min<std::int64_t>(right, questions), 2) +
                (kind.lastScore ? base62(std::clamp(*kind.lastScore, 0, 100), 2) : std::string(kNoScore));
    }
    return base62(mask) + kMaskEnd + each + (leftOut > 0 ? "+" + std::to_string(leftOut) : "");
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

LastScores lastScores(const std::vector<RecordEntry> &entries)
{
    LastScores scores;
    // The entries come in time order: the last end of a kind is its last.
    for (const RecordEntry &entry : entries) {
        if (entry.type == RecordEntry::Type::End)
            scores[static_cast<std::size_t>(*kindOfName(entry.kind))] = entry.rate;
    }
    return scores;
}

std::string summaryText(const RecordFigures &figures, const LastScores &scores, const Pupil &pupil)
{
    std::string head = std::string(kTag) + std::to_string(kSummaryVersion) + "\n" +
                       firstCharacters(pupil.name, kSummaryTextCharacters) + "\n" +
                       firstCharacters(pupil.group, kSummaryTextCharacters) + "\n";
    // The figures' days come newest first.
    if (figures.days.empty())
        head += "-\n";
    else
        head += compactDay(figures.days.back().day) + "-" + compactDay(figures.days.front().day) + "\n";
    std::vector<KindFigures> played = figures.kinds;
    // The kinds to leave out first: fewest questions, then longest ago.
    std::vector<KindFigures> byPlay = played;
    std::stable_sort(byPlay.begin(), byPlay.end(), [](const KindFigures &a, const KindFigures &b) {
        return a.questions != b.questions ? a.questions < b.questions : a.lastPlayed < b.lastPlayed;
    });
    int leftOut = 0;
    while (true) {
        std::vector<SummaryKind> kept;
        for (const KindFigures &kind : played)
            kept.push_back({kind.kind, kind.questions, kind.firstTryRight, scores[static_cast<std::size_t>(kind.kind)]});
        const std::string text = head + kindsText(kept, leftOut);
        if (text.size() <= kSummaryBytes || played.empty())
            return text;
        const int dropped = byPlay[static_cast<std::size_t>(leftOut)].kind;
        played.erase(std::find_if(played.begin(), played.end(), [&](const KindFigures &k) { return k.kind == dropped; }));
        ++leftOut;
    }
}

SummaryReading readSummary(std::string_view text)
{
    SummaryReading reading;
    const std::vector<std::string_view> lines = linesOf(text);
    const std::string_view tag = lines[0];
    if (tag.substr(0, kTag.size()) != kTag || tag.size() == kTag.size() || tag.size() > kTag.size() + 6)
        return reading;
    const std::string_view version = tag.substr(kTag.size());
    if (!std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        version[0] == '0')
        return reading;
    if (std::stoi(std::string(version)) > kSummaryVersion) {
        reading.status = SummaryReading::Status::Newer;
        return reading;
    }
    if (lines.size() != 5)
        return reading;
    Summary summary;
    summary.name = std::string(lines[1]);
    summary.group = std::string(lines[2]);
    if (characterCount(summary.name) > kSummaryTextCharacters || characterCount(summary.group) > kSummaryTextCharacters)
        return reading;
    if (lines[3] != "-") {
        const auto dash = lines[3].find('-');
        if (dash == std::string_view::npos)
            return reading;
        const auto first = dayOfCompact(lines[3].substr(0, dash));
        const auto last = dayOfCompact(lines[3].substr(dash + 1));
        if (!first || !last)
            return reading;
        summary.firstDay = *first;
        summary.lastDay = *last;
    }
    std::string_view kinds = lines[4];
    if (const auto plus = kinds.find('+'); plus != std::string_view::npos) {
        const std::string_view count = kinds.substr(plus + 1);
        if (count.empty() || count.size() > 2 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return reading;
        summary.leftOut = std::stoi(std::string(count));
        kinds = kinds.substr(0, plus);
    }
    const std::size_t maskEnd = kinds.find(kMaskEnd);
    if (maskEnd == 0 || maskEnd == std::string_view::npos || maskEnd > kMaskDigits)
        return reading;
    const auto mask = fromBase62(kinds.substr(0, maskEnd));
    if (!mask)
        return reading;
    // A kind this version's table does not have yet.
    if (*mask >= (std::int64_t{1} << kKindCount)) {
        reading.status = SummaryReading::Status::Newer;
        return reading;
    }
    std::size_t at = maskEnd + 1;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (!(*mask & (std::int64_t{1} << kind)))
            continue;
        if (at + 6 > kinds.size())
            return reading;
        const auto questions = fromBase62(kinds.substr(at, 2));
        const auto right = fromBase62(kinds.substr(at + 2, 2));
        const std::string_view scoreDigits = kinds.substr(at + 4, 2);
        const auto score = scoreDigits == kNoScore ? std::optional<std::int64_t>() : fromBase62(scoreDigits);
        if (!questions || !right || *right > *questions || (scoreDigits != kNoScore && (!score || *score > 100)))
            return reading;
        summary.kinds.push_back({kind, static_cast<std::int32_t>(*questions), static_cast<std::int32_t>(*right),
                                 score ? std::optional<std::int32_t>(static_cast<std::int32_t>(*score)) : std::nullopt});
        at += 6;
    }
    if (at != kinds.size())
        return reading;
    reading.status = SummaryReading::Status::Read;
    reading.summary = summary;
    return reading;
}
