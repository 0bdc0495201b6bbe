// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "golden_table.h"

#include "core/correct_rate.h"
#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/number_text.h"
#include "core/typed_answer.h"
#include "core/whole_number_text.h"
#include "sheet_layout/maker_fields.h"
#include "sheet_layout/sheet_plan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A reading as the bits of its double: equal texts, equal doubles.
std::string bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr const char *kHex = "0123456789abcdef";
    std::string text = "0x";
    for (int shift = 60; shift >= 0; shift -= 4)
        text += kHex[(bits >> shift) & 0xF];
    return text;
}

void addSet(std::string &table, const SheetOptions &options, int set, const std::string &label)
{
    for (const SheetEntry &entry : drawSet(options, set))
        table += label + "\t" + entry.questionText + "\t" + entry.answerText + "\t" + entry.answerUnit + "\n";
}

// The kinds of some school years and named kinds, in the table's order, as
// the maker's --grade and --kind and its window's year boxes choose them.
std::vector<int> kindsOfChoice(const std::vector<int> &grades, const std::vector<int> &kinds)
{
    std::array<bool, kKindCount> chosen{};
    for (const int kind : kinds)
        chosen[static_cast<std::size_t>(kind)] = true;
    for (const int grade : grades) {
        for (const int kind : kindsOfGrade(grade))
            chosen[static_cast<std::size_t>(kind)] = true;
    }
    std::vector<int> choice;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (chosen[static_cast<std::size_t>(kind)])
            choice.push_back(kind);
    }
    return choice;
}

} // namespace

std::string goldenTable()
{
    std::string table = "# seeded draws: seed, kind, whole numbers only; question, answer, unit\n";
    for (const std::uint32_t seed : {0u, 1u, 4711u, 4294967295u}) {
        for (int kind = 0; kind < kKindCount; ++kind) {
            for (const bool whole : {false, true}) {
                SheetOptions options;
                options.kinds = {kind};
                options.count = 4;
                options.wholeOnly = whole;
                options.seed = seed;
                addSet(table, options, 0, std::to_string(seed) + " " + questionKind(kind).name + (whole ? " whole" : ""));
            }
        }
        SheetOptions mixed;
        mixed.kinds = {0, 3, 5, 8, 10};
        mixed.count = 12;
        mixed.sets = 3;
        mixed.seed = seed;
        addSet(table, mixed, 2, std::to_string(seed) + " mixed, set 3");
    }

    table += "# school years: years and kinds, the kinds they give; question, answer, unit\n";
    for (const auto &[label, grades, kinds] : std::array<std::tuple<const char *, std::vector<int>, std::vector<int>>, 3>{{
             {"grade 2", {2}, {}}, {"grade 3, percent", {3}, {kPercentKind}}, {"grades 2 to 5", {2, 3, 4, 5}, {}}}}) {
        SheetOptions options;
        options.kinds = kindsOfChoice(grades, kinds);
        options.count = 12;
        options.sets = 2;
        options.seed = 4711;
        std::string names;
        for (const int kind : options.kinds)
            names += std::string(" ") + questionKind(kind).name;
        table += std::string(label) + "\tkinds" + names + "\n";
        addSet(table, options, 1, std::string(label) + ", set 2");
    }

    table += "# number texts: value, width, decimals\n";
    for (const auto &[value, width, decimals] : std::array<std::tuple<double, int, int>, 7>{{
             {1234, 6, 0}, {12.3, 6, 1}, {0.5, 6, 3}, {3.2, 9, 6}, {0.000001, 9, 6}, {1e6, 9, 6}, {0.105, 6, 2}}}) {
        table += bitsOf(value) + " " + std::to_string(width) + " " + std::to_string(decimals) + "\t[" +
                 NumberText(value, width, decimals) + "]\n";
    }

    table += "# typed answers\n";
    for (const char *typed : {"12.5", "  -3e2", ".5", "7.", "+0.1", "0.1", "1e400", "1e-400", "4.9e-324",
                              "2.2250738585072014e-308", "123456789012345678901234567890", "12abc", "1.2.3",
                              "\xef\xbc\x91\xef\xbc\x92", "", "-", "e5", " 3200", "0.0001"}) {
        const std::optional<double> read = readTypedAnswer(typed);
        table += std::string("[") + typed + "]\t" + (read ? bitsOf(*read) : "beyond a double") + "\n";
    }

    table += "# typed counts\n";
    for (const char *typed : {"10", " 25", "+7", "-3", "2147483647", "2147483648", "1.5", "", "+-1"}) {
        const Result<std::int32_t> count = wholeNumberFromText(typed);
        table += std::string("[") + typed + "]\t" + (count ? std::to_string(*count) : count.outcome().message()) + "\n";
    }

    table += "# typed on a web page, full-width forms as their keys: the answer read, the count read\n";
    for (const char *typed : {"４９．５", "－１２", "\u3000３\u3000", "＋０．５", "１２ａ", "ー３"}) {
        const std::string keys = halfWidthForms(typed);
        const std::optional<double> read = readTypedAnswer(keys);
        const Result<std::int32_t> count = wholeNumberFromText(keys);
        table += std::string("[") + typed + "]\t[" + keys + "]\t" + (read ? bitsOf(*read) : "beyond a double") + "\t" +
                 (count ? std::to_string(*count) : count.outcome().message()) + "\n";
    }

    table += "# the maker's fields: field, typed; taken, or the refusal\n";
    for (const auto &[field, name, typed] : std::array<std::tuple<MakerField, const char *, const char *>, 8>{{
             {MakerField::Count, "count", "１２"}, {MakerField::Count, "count", "0"}, {MakerField::Sets, "sets", " 30 "},
             {MakerField::Sets, "sets", "101"}, {MakerField::Seed, "seed", "４７１１"}, {MakerField::Seed, "seed", "-1"},
             {MakerField::OnlySets, "only sets", "\u3000"}, {MakerField::OnlySets, "only sets", "３，７－９"}}}) {
        SheetOptions options;
        options.sets = 30;
        const std::optional<std::string> refused = readMakerField(field, typed, options);
        std::string taken = "count " + std::to_string(options.count) + " sets " + std::to_string(options.sets) + " seed " +
                            std::to_string(options.seed) + " only";
        for (const int set : options.onlySets)
            taken += " " + std::to_string(set + 1);
        table += std::string(name) + " [" + typed + "]\t" + (refused ? *refused : taken) + "\n";
    }

    table += "# correct rates: right, asked\n";
    for (const auto &[right, asked] : std::array<std::pair<std::int32_t, std::int32_t>, 5>{{{0, 0}, {1, 3}, {2, 3}, {100, 100}, {2147483647, 2147483647}}})
        table += std::to_string(right) + " " + std::to_string(asked) + "\t" + std::to_string(correctRate(right, asked)) + "\n";
    return table;
}
