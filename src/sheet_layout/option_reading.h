// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Why a value typed for one of the worksheet maker's options is refused: one
// line in English with %1, %2 where its arguments go. Each face shows it in
// the user's language: the command line's Japanese catalogue (context
// "CommandLine") has every one of these texts, and the web page reads the
// same catalogue.
struct OptionMessage {
    std::string text;
    std::vector<std::string> arguments;
};

template <typename T>
using OptionReading = std::variant<T, OptionMessage>;

// Questions in each set, 1 to kMaxQuestionCount, as digits only.
OptionReading<int> readQuestionCount(std::string_view typed);
// Sets in the run, 1 to kMaxSetCount, as digits only.
OptionReading<int> readSetCount(std::string_view typed);
// Some of the run's `sets` sets, as a teacher writes them ("3,7-9"),
// counted from 0.
OptionReading<std::vector<int>> readOnlySets(std::string_view typed, int sets);
// A seed, 0 to 4294967295, as digits only.
OptionReading<std::uint32_t> readSeed(std::string_view typed);
// A school year with lessons (lessonYears(), 2 to 5) as digits: --grade,
// which takes the kinds of the year's lessons and its numbers, and
// --numbers-of-grade, which takes its numbers alone.
OptionReading<int> readGrade(std::string_view typed);
OptionReading<int> readNumbersOfGrade(std::string_view typed);
