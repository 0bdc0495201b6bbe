// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/option_names.h"

#include "core/ascii_case.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

template <typename Choice, std::size_t Count = 3>
using Names = std::array<std::pair<Choice, const char *>, Count>;

constexpr Names<Paper, 5> kPaperNames{
    {{Paper::A4, "A4"}, {Paper::B5, "B5"}, {Paper::Letter, "Letter"}, {Paper::B4, "B4"}, {Paper::A3, "A3"}}};
constexpr Names<AnswerOrder> kAnswerOrderNames{
    {{AnswerOrder::Pairs, "pairs"}, {AnswerOrder::End, "end"}, {AnswerOrder::None, "none"}}};
constexpr std::array<std::pair<SheetLayout, const char *>, 2> kLayoutNames{
    {{SheetLayout::Drill, "drill"}, {SheetLayout::Worksheet, "worksheet"}}};

template <typename Table, typename Choice>
const char *nameIn(const Table &table, Choice choice)
{
    for (const auto &[value, name] : table) {
        if (value == choice)
            return name;
    }
    return "";
}

template <typename Table>
auto choiceIn(const Table &table, std::string_view name) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto &[value, known] : table) {
        if (sameIgnoringCase(name, known))
            return value;
    }
    return std::nullopt;
}

} // namespace

const char *nameOf(Paper paper)
{
    return nameIn(kPaperNames, paper);
}

const char *nameOf(AnswerOrder order)
{
    return nameIn(kAnswerOrderNames, order);
}

const char *nameOf(SheetLayout layout)
{
    return nameIn(kLayoutNames, layout);
}

std::optional<Paper> paperNamed(std::string_view name)
{
    return choiceIn(kPaperNames, name);
}

std::optional<AnswerOrder> answerOrderNamed(std::string_view name)
{
    return choiceIn(kAnswerOrderNames, name);
}

std::optional<SheetLayout> layoutNamed(std::string_view name)
{
    return choiceIn(kLayoutNames, name);
}
