// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_fields.h"

#include "core/half_width_forms.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/option_reading.h"

#include <variant>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// "%1" in a message of the maker's texts, as its window fills it in.
std::string withNumber(const char *message, int number)
{
    std::string text = message;
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

template <typename T>
std::optional<std::string> taken(const OptionReading<T> &reading, T &value, std::string refusal)
{
    if (std::holds_alternative<OptionMessage>(reading))
        return refusal;
    value = std::get<T>(reading);
    return std::nullopt;
}

} // namespace

std::string makerFieldText(std::string_view typed)
{
    const std::string ascii = halfWidthForms(typed);
    std::size_t first = 0;
    std::size_t end = ascii.size();
    while (first < end && isBlank(ascii[first]))
        ++first;
    while (end > first && isBlank(ascii[end - 1]))
        --end;
    return ascii.substr(first, end - first);
}

std::optional<std::string> readMakerField(MakerField field, std::string_view typed, SheetOptions &options)
{
    const std::string text = makerFieldText(typed);
    switch (field) {
    case MakerField::Count:
        return taken(readQuestionCount(text), options.count, withNumber(sheetTexts::kBadCount, kMaxQuestionCount));
    case MakerField::Sets:
        return taken(readSetCount(text), options.sets, withNumber(sheetTexts::kBadSetCount, kMaxSetCount));
    case MakerField::Seed:
        return taken(readSeed(text), options.seed, sheetTexts::kBadSeed);
    case MakerField::OnlySets:
        if (text.empty()) {
            options.onlySets.clear();
            return std::nullopt;
        }
        return taken(readOnlySets(text, options.sets), options.onlySets, withNumber(sheetTexts::kBadSets, options.sets));
    case MakerField::Kinds:
        if (options.kinds.empty())
            return std::string(sheetTexts::kChooseKind);
        return std::nullopt;
    }
    return std::string(sheetTexts::kBadSeed);
}
