// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records module's exports, for the records page: the page passes what
// it keeps back as one JSON array through records_buffer() and
// records_read(); texts made from them come back through records_text().
#include "records/record_chart.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/record_json.h"
#include "web_core/page_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string recordsInput;
RecordReading reading;
std::string recordsOutput;

// A bound of a period as the page gives it: a time < bound holds for an
// integer time exactly when time < ceil(bound); the infinities are the ends
// of time. No bound at all (NaN) is a bad call.
std::optional<std::int64_t> periodBound(double bound)
{
    if (std::isnan(bound))
        return std::nullopt;
    constexpr double kEnd = 9223372036854775808.0; // 2^63
    if (bound <= -kEnd)
        return INT64_MIN;
    if (bound >= kEnd)
        return INT64_MAX;
    return static_cast<std::int64_t>(std::ceil(bound));
}

// The figures of the records read, over the period [from, to), or nothing
// for a bad call.
std::optional<RecordFigures> figuresOf(double from, double to)
{
    const std::optional<std::int64_t> first = periodBound(from);
    const std::optional<std::int64_t> end = periodBound(to);
    if (!first || !end || from > to)
        return std::nullopt;
    return recordFigures(reading.entries, *first, *end);
}

} // namespace

// Room for `size` bytes of records' JSON, to be read by records_read.
SORATOKO_EXPORT("records_buffer") char *records_buffer(std::size_t size)
{
    recordsInput.assign(size, '\0');
    return recordsInput.data();
}

// Reads the records in the buffer: the number of records read; the number
// left out, written by a newer version or broken, in records_left_out.
SORATOKO_EXPORT("records_read") int records_read()
{
    reading = readRecords(recordsInput);
    recordsInput = std::string();
    return static_cast<int>(reading.entries.size());
}

SORATOKO_EXPORT("records_newer") int records_newer()
{
    return reading.newer;
}

SORATOKO_EXPORT("records_broken") int records_broken()
{
    return reading.broken;
}

// The figures of the period [from, to) as JSON (records/record_figures_json.h).
SORATOKO_EXPORT("records_figures") int records_figures(double from, double to)
{
    const std::optional<RecordFigures> figures = figuresOf(from, to);
    recordsOutput = figures ? recordFiguresJson(*figures) : std::string();
    return figures ? 0 : 1;
}

// The chart of the period [from, to): one <svg> element (records/record_chart.h).
SORATOKO_EXPORT("records_chart") int records_chart(double from, double to)
{
    const std::optional<RecordFigures> figures = figuresOf(from, to);
    recordsOutput = figures ? recordChart(*figures) : std::string();
    return figures ? 0 : 1;
}

SORATOKO_EXPORT("records_text") const char *records_text()
{
    return recordsOutput.data();
}

SORATOKO_EXPORT("records_text_size") std::size_t records_text_size()
{
    return recordsOutput.size();
}
