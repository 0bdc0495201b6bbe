// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/kinds.h"
#include "records/pupil.h"
#include "records/record_entry.h"
#include "records/record_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of the QR code a pupil shows the teacher: a period's figures in
// few bytes, so that the code stays of version 10 or lower at error
// correction M in byte mode (213 bytes) for every kind of the table (up to
// 18) and a name of 20 characters, and scans from a tablet across a desk.
// Five lines, each ended by "\n" but the last:
//   SRTK1                  the tag and the version of the text
//   山田 花子              the name, its first 20 characters
//   3年2組 15番            組・番, its first 20 characters
//   20261201-20261230      the first and the last day of the figures (the
//                          records' own local days), or "-" for none
//   <kinds>[+<n>]          the kinds, and how many were left out
// The kinds: base-62 digits (0-9, A-Z, a-z, most significant first, as few
// as it takes) whose bits say which kinds of the table follow (bit k for
// kind k) and a ".", then for each of them in the table's order six base-62
// digits, two each for the questions, the first-try right answers and the
// last finished quiz's score ("--" for none). A kind of more than 3843
// questions is written as 3843 questions with its first-try right answers
// scaled as much. When the text would be longer than 213 bytes, the kinds
// played least (fewest questions, then longest ago) are left out, and
// "+<n>" says how many. A kind after the table's last is a later version's.
inline constexpr int kSummaryVersion = 1;
inline constexpr std::size_t kSummaryBytes = 213;
inline constexpr std::size_t kSummaryTextCharacters = 20;

struct SummaryKind {
    int kind = 0;
    std::int32_t questions = 0;
    std::int32_t firstTryRight = 0;
    std::optional<std::int32_t> lastScore;
    bool operator==(const SummaryKind &) const = default;
};

struct Summary {
    std::string name;
    std::string group;
    std::string firstDay; // "2026-12-01", or empty when nothing was played
    std::string lastDay;
    std::vector<SummaryKind> kinds; // in the table's order
    int leftOut = 0;
    bool operator==(const Summary &) const = default;
};

// The score of each kind's last finished quiz among a period's entries (as
// periodEntries gives them), by the kind's index.
using LastScores = std::array<std::optional<std::int32_t>, kKindCount>;
LastScores lastScores(const std::vector<RecordEntry> &periodEntries);

std::string summaryText(const RecordFigures &figures, const LastScores &scores, const Pupil &pupil);

// What reading a scanned code found: a summary, a text of a newer version
// (which this one cannot read), or a text that is no summary of ours.
struct SummaryReading {
    enum class Status { Read, Newer, NotOurs };
    Status status = Status::NotOurs;
    Summary summary;
};
SummaryReading readSummary(std::string_view text);
