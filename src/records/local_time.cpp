// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/local_time.h"

#include <cstdlib>

namespace {

std::int64_t floorDivide(std::int64_t value, std::int64_t by)
{
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

std::string twoDigits(int value)
{
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// At least four digits of the year, a sign before one before year 0.
std::string dateText(const LocalTime &time)
{
    const std::int64_t year = time.year;
    std::string digits = std::to_string(year < 0 ? -year : year);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return (year < 0 ? "-" : "") + digits + "-" + twoDigits(time.month) + "-" + twoDigits(time.day);
}

std::string clockText(const LocalTime &time)
{
    return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

// The digits at [at, at + count) as a number, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Howard Hinnant's days_from_civil: days since 1970-01-01.
std::int64_t daysFromCivil(std::int64_t year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr std::int64_t kDay = 86400000;

// Whole days and the rest of each apart, so that no sum can overflow
// whatever a record holds.
struct DayAndRest {
    std::int64_t days = 0;
    std::int64_t ofDay = 0;
};
DayAndRest localDayAndRest(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    const std::int64_t zone = std::int64_t{zoneMinutes} * 60000;
    const auto restOf = [](std::int64_t milliseconds) {
        const std::int64_t rest = milliseconds % kDay;
        return rest < 0 ? rest + kDay : rest;
    };
    const std::int64_t rest = restOf(utcMilliseconds) + restOf(zone);
    return {floorDivide(utcMilliseconds, kDay) + floorDivide(zone, kDay) + rest / kDay, rest % kDay};
}

} // namespace

std::int64_t localDay(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    return localDayAndRest(utcMilliseconds, zoneMinutes).days;
}

LocalTime localTime(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    const auto [days, ofDay] = localDayAndRest(utcMilliseconds, zoneMinutes);
    // Days to a civil date, as in Howard Hinnant's days_from_civil inverse.
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = floorDivide(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    LocalTime time;
    time.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    time.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    time.year = yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0);
    time.hour = static_cast<int>(ofDay / 3600000);
    time.minute = static_cast<int>(ofDay / 60000 % 60);
    time.second = static_cast<int>(ofDay / 1000 % 60);
    time.millisecond = static_cast<int>(ofDay % 1000);
    return time;
}

std::string isoTimestamp(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    const LocalTime time = localTime(utcMilliseconds, zoneMinutes);
    const int millisecond = time.millisecond;
    const std::string fraction = std::string{static_cast<char>('0' + millisecond / 100),
                                             static_cast<char>('0' + millisecond / 10 % 10),
                                             static_cast<char>('0' + millisecond % 10)};
    const int offset = std::abs(zoneMinutes);
    return dateText(time) + "T" + clockText(time) + "." + fraction + (zoneMinutes < 0 ? "-" : "+") +
           twoDigits(offset / 60 % 100) + ":" + twoDigits(offset % 60);
}

std::string localDate(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    return dateText(localTime(utcMilliseconds, zoneMinutes));
}

std::string dateAndTime(std::int64_t utcMilliseconds, std::int32_t zoneMinutes)
{
    const LocalTime time = localTime(utcMilliseconds, zoneMinutes);
    return dateText(time) + " " + clockText(time);
}

std::optional<TimestampReading> readIsoTimestamp(std::string_view text)
{
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    std::size_t at = 19;
    int millisecond = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            if (digits < 3)
                millisecond = millisecond * 10 + (text[at] - '0');
        }
        if (digits == 0)
            return std::nullopt;
        for (; digits < 3; ++digits)
            millisecond *= 10;
    }
    TimestampReading reading;
    const std::string_view zone = text.substr(at);
    if (zone != "Z") {
        const int zoneHours = digitsAt(zone, 1, 2);
        const int zoneMinutes = digitsAt(zone, 4, 2);
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || zoneHours < 0 ||
            zoneMinutes < 0 || zoneMinutes > 59)
            return std::nullopt;
        reading.zoneMinutes = (zone[0] == '-' ? -1 : 1) * (zoneHours * 60 + zoneMinutes);
    }
    const std::int64_t local = (daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) * 1000 +
                               millisecond;
    reading.utcMilliseconds = local - std::int64_t{reading.zoneMinutes} * 60000;
    return reading;
}
