// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A record's moment on its own device's clock: the UTC milliseconds moved by
// the offset the device had then, in the proleptic Gregorian calendar.
struct LocalTime {
    std::int64_t year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};
LocalTime localTime(std::int64_t utcMilliseconds, std::int32_t zoneMinutes);
// The same moment's day on its device's calendar, as days since 1970-01-01:
// the day of localTime, for counting days between records.
std::int64_t localDay(std::int64_t utcMilliseconds, std::int32_t zoneMinutes);

// "2026-12-30T09:15:02.120+09:00" (ISO 8601 with the record's own offset).
std::string isoTimestamp(std::int64_t utcMilliseconds, std::int32_t zoneMinutes);
// "2026-12-30": the day of the record on its device's calendar.
std::string localDate(std::int64_t utcMilliseconds, std::int32_t zoneMinutes);
// "2026-12-30 09:15:02", as a spreadsheet shows a date and time.
std::string dateAndTime(std::int64_t utcMilliseconds, std::int32_t zoneMinutes);

// A moment read back from an ISO 8601 timestamp as xAPI writes one
// ("2026-12-30T09:15:02.120+09:00", "…Z", a fraction of any length, cut to
// milliseconds): the UTC milliseconds and the offset in minutes; nothing
// for any other text.
struct TimestampReading {
    std::int64_t utcMilliseconds = 0;
    std::int32_t zoneMinutes = 0;
};
std::optional<TimestampReading> readIsoTimestamp(std::string_view text);
