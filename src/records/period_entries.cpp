// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/period_entries.h"

#include "core/kinds.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr std::int32_t kWestmostZone = -12 * 60;
constexpr std::int32_t kEastmostZone = 14 * 60;
// 10000-01-01T00:00:00Z.
constexpr std::int64_t kYear10000 = 253402300800000;

bool fromARealClock(const RecordEntry &entry)
{
    return entry.zoneMinutes >= kWestmostZone && entry.zoneMinutes <= kEastmostZone && entry.time >= 0 &&
           entry.time < kYear10000;
}

} // namespace

std::vector<RecordEntry> periodEntries(const std::vector<RecordEntry> &entries, std::int64_t from, std::int64_t to)
{
    std::vector<RecordEntry> kept;
    for (const RecordEntry &entry : entries) {
        if (entry.time >= from && entry.time < to && fromARealClock(entry) && kindOfName(entry.kind))
            kept.push_back(entry);
    }
    const auto order = [](const RecordEntry &entry) { return std::tie(entry.time, entry.quiz, entry.step); };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const RecordEntry &a, const RecordEntry &b) { return order(a) < order(b); });
    // The same step handed in twice has the same time; should a copy's time
    // differ, it is the same step still, and only its first is kept.
    std::vector<RecordEntry> once;
    std::set<std::pair<std::string, std::int32_t>> seen;
    for (RecordEntry &entry : kept) {
        if (seen.emplace(entry.quiz, entry.step).second)
            once.push_back(std::move(entry));
    }
    return once;
}
