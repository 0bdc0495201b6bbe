// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// B5 and B4 are the Japanese ones (JIS), which schools in Japan print on.
enum class Paper { A4, B5, Letter, B4, A3 };

// Where the answer sheets go: after each question sheet, after all question
// sheets, or nowhere.
enum class AnswerOrder { Pairs, End, None };

// How a page looks: as the drill's print button draws a sheet (ten rows and
// a name box), or as a worksheet for a lesson (maker_worksheet.h).
enum class SheetLayout { Drill, Worksheet };

// Each choice in the order that the maker's boxes list it, in the window
// and on the page alike. A choice joins at the end, so that a box's saved
// index keeps its paper.
inline constexpr Paper kPapers[] = {Paper::A4, Paper::B5, Paper::Letter, Paper::B4, Paper::A3};
inline constexpr AnswerOrder kAnswerOrders[] = {AnswerOrder::Pairs, AnswerOrder::End, AnswerOrder::None};
inline constexpr SheetLayout kLayouts[] = {SheetLayout::Drill, SheetLayout::Worksheet};

// The choice at a box's index, or none when the index is not in the list.
template <typename Choice, std::size_t Count>
constexpr std::optional<Choice> choiceAt(const Choice (&list)[Count], int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Count)
        return std::nullopt;
    return list[index];
}

inline constexpr int kMaxQuestionCount = 100;
inline constexpr int kMaxSetCount = 100;

// Everything a job of worksheets is made from: the same options give the
// same sheets on any machine.
struct SheetOptions {
    std::vector<int> kinds{0}; // kind indexes in the selector's order, each once
    int count = 10;            // questions in each set, 1 to kMaxQuestionCount
    bool wholeOnly = false;
    int sets = 1; // 1 to kMaxSetCount
    std::uint32_t seed = 0;
    Paper paper = Paper::A4;
    AnswerOrder answers = AnswerOrder::Pairs;
    SheetLayout layout = SheetLayout::Drill;
    // The school year whose numbers and forms the questions take (kinds.h),
    // or 0 for the maker's own numbers of every version before 3.2.
    int year = 0;
    // Only these sets of the run, counted from 0, ascending; all when empty.
    // Each is the very set the whole run has.
    std::vector<int> onlySets;
};
