// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_object.h"

#include "records/record_types.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Type = RecordEntry::Type;

// Reads the fields of one object; any field missing or of another type
// makes the whole record unreadable. Nothing here throws: every value is
// looked at before it is taken.
class FieldReader {
public:
    explicit FieldReader(const Json &object) : object_(object) {}

    bool ok() const { return ok_; }

    std::string text(const char *name)
    {
        const Json *value = field(name);
        if (!value || !value->is_string())
            return fail<std::string>();
        return value->get_ref<const std::string &>();
    }

    template <typename Integer> Integer integer(const char *name)
    {
        const Json *value = field(name);
        if (!value || !value->is_number_integer())
            return fail<Integer>();
        if (value->is_number_unsigned()) {
            const auto number = value->get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))
                return fail<Integer>();
            return static_cast<Integer>(number);
        }
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
            return fail<Integer>();
        return static_cast<Integer>(number);
    }

    double number(const char *name)
    {
        const Json *value = field(name);
        if (!value || !value->is_number())
            return fail<double>();
        return value->get<double>();
    }

    bool flag(const char *name)
    {
        const Json *value = field(name);
        if (!value || !value->is_boolean())
            return fail<bool>();
        return value->get<bool>();
    }

private:
    const Json *field(const char *name) const
    {
        const auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }

    template <typename Value> Value fail()
    {
        ok_ = false;
        return Value{};
    }

    const Json &object_;
    bool ok_ = true;
};

} // namespace

Json recordObject(const RecordEntry &entry)
{
    Json object = {{"v", entry.version},     {"quiz", entry.quiz},        {"step", entry.step},
                   {"type", recordTypeName(entry.type)}, {"time", entry.time}, {"zone", entry.zoneMinutes},
                   {"kind", entry.kind}};
    if (entry.type == Type::Start) {
        object["total"] = entry.total;
        object["whole"] = entry.wholeOnly;
    }
    if (recordAsksAQuestion(entry.type)) {
        object["number"] = entry.number;
        object["question"] = entry.questionText;
        object["answer"] = entry.answerText;
        // As recordJson writes it: no question has an infinite answer.
        object["value"] = std::isfinite(entry.answerValue) ? Json(entry.answerValue) : Json(nullptr);
        object["unit"] = entry.answerUnit;
    }
    if (entry.type == Type::Answer) {
        object["typed"] = entry.typed;
        object["right"] = entry.right;
        object["first"] = entry.firstTry;
        object["ms"] = entry.elapsed;
    }
    if (entry.type == Type::End) {
        object["correct"] = entry.correct;
        object["asked"] = entry.asked;
        object["rate"] = entry.rate;
    }
    return object;
}

RecordObjectReading readRecordObject(const Json &object)
{
    RecordObjectReading reading;
    if (!object.is_object())
        return reading;
    FieldReader field(object);
    RecordEntry &entry = reading.entry;
    entry.version = field.integer<int>("v");
    if (field.ok() && entry.version > kRecordVersion) {
        reading.status = RecordObjectReading::Status::Newer;
        return reading;
    }
    entry.quiz = field.text("quiz");
    entry.step = field.integer<std::int32_t>("step");
    const std::optional<Type> type = recordTypeOfName(field.text("type"));
    entry.time = field.integer<std::int64_t>("time");
    entry.zoneMinutes = field.integer<std::int32_t>("zone");
    entry.kind = field.text("kind");
    if (type) {
        entry.type = *type;
        if (entry.type == Type::Start) {
            entry.total = field.integer<std::int32_t>("total");
            entry.wholeOnly = field.flag("whole");
        }
        if (recordAsksAQuestion(entry.type)) {
            entry.number = field.integer<std::int32_t>("number");
            entry.questionText = field.text("question");
            entry.answerText = field.text("answer");
            entry.answerValue = field.number("value");
            entry.answerUnit = field.text("unit");
        }
        if (entry.type == Type::Answer) {
            entry.typed = field.text("typed");
            entry.right = field.flag("right");
            entry.firstTry = field.flag("first");
            entry.elapsed = field.integer<std::int64_t>("ms");
        }
        if (entry.type == Type::End) {
            entry.correct = field.integer<std::int32_t>("correct");
            entry.asked = field.integer<std::int32_t>("asked");
            entry.rate = field.integer<std::int32_t>("rate");
        }
    }
    if (field.ok() && type && entry.version >= 1 && !entry.quiz.empty() && entry.step >= 0 &&
        std::isfinite(entry.answerValue))
        reading.status = RecordObjectReading::Status::Read;
    return reading;
}
