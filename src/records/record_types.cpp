// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_types.h"

#include <array>
#include <utility>

namespace {

using Type = RecordEntry::Type;

constexpr std::array<std::pair<Type, const char *>, 5> kTypeNames{{
    {Type::Start, "start"},
    {Type::Question, "question"},
    {Type::Answer, "answer"},
    {Type::Reveal, "reveal"},
    {Type::End, "end"},
}};

} // namespace

const char *recordTypeName(Type type)
{
    for (const auto &[each, name] : kTypeNames) {
        if (each == type)
            return name;
    }
    return "";
}

std::optional<Type> recordTypeOfName(const std::string &name)
{
    for (const auto &[type, each] : kTypeNames) {
        if (name == each)
            return type;
    }
    return std::nullopt;
}

bool recordAsksAQuestion(Type type)
{
    return type == Type::Question || type == Type::Answer || type == Type::Reveal;
}
