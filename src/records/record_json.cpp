// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_json.h"

#include "records/record_types.h"

#include <array>
#include <charconv>
#include <cmath>

// Written by hand rather than with the JSON library that reads records: the
// drill page writes records and is kept small; the records page reads them.
namespace {

class ObjectWriter {
public:
    void text(const char *name, const std::string &value)
    {
        key(name);
        json_ += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                json_ += '\\';
                json_ += c;
            } else if (byte < 0x20) {
                constexpr const char *kHex = "0123456789abcdef";
                json_ += "\\u00";
                json_ += kHex[byte >> 4];
                json_ += kHex[byte & 0x0F];
            } else {
                json_ += c;
            }
        }
        json_ += '"';
    }

    void integer(const char *name, long long value)
    {
        key(name);
        json_ += std::to_string(value);
    }

    // The shortest text that reads back as the same double; JSON has no
    // infinity, so one (which no question has) is written as null and that
    // record alone is refused when read.
    void number(const char *name, double value)
    {
        key(name);
        if (!std::isfinite(value)) {
            json_ += "null";
            return;
        }
        std::array<char, 32> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        json_.append(digits.data(), written.ptr);
    }

    void flag(const char *name, bool value)
    {
        key(name);
        json_ += value ? "true" : "false";
    }

    std::string done() { return json_ + '}'; }

private:
    void key(const char *name)
    {
        json_ += json_.size() == 1 ? "\"" : ",\"";
        json_ += name;
        json_ += "\":";
    }

    std::string json_ = "{";
};

} // namespace

std::string recordJson(const RecordEntry &entry)
{
    using Type = RecordEntry::Type;
    ObjectWriter object;
    object.integer("v", entry.version);
    object.text("quiz", entry.quiz);
    object.integer("step", entry.step);
    object.text("type", recordTypeName(entry.type));
    object.integer("time", entry.time);
    object.integer("zone", entry.zoneMinutes);
    object.text("kind", entry.kind);
    if (entry.type == Type::Start) {
        object.integer("total", entry.total);
        object.flag("whole", entry.wholeOnly);
    }
    if (recordAsksAQuestion(entry.type)) {
        object.integer("number", entry.number);
        object.text("question", entry.questionText);
        object.text("answer", entry.answerText);
        object.number("value", entry.answerValue);
        object.text("unit", entry.answerUnit);
    }
    if (entry.type == Type::Answer) {
        object.text("typed", entry.typed);
        object.flag("right", entry.right);
        object.flag("first", entry.firstTry);
        object.integer("ms", entry.elapsed);
    }
    if (entry.type == Type::End) {
        object.integer("correct", entry.correct);
        object.integer("asked", entry.asked);
        object.integer("rate", entry.rate);
    }
    return object.done();
}
