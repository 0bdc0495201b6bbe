// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_job_plan.h"

#include "core/kinds.h"
#include "core/question_draw.h"
#include "core/seeded_random.h"
#include "sheet_layout/maker_worksheet.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/option_names.h"
#include "sheet_layout/sheet_questions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace {

constexpr int kRowsPerSheet = static_cast<int>(std::tuple_size_v<SheetBuffer>);

// The different questions a kind can give: each number it draws, asked
// either way.
std::int64_t questionPool(int kind, bool wholeOnly, int year)
{
    const QuestionKindInfo &info = questionKind(kind);
    if (year == 0)
        return 2 * static_cast<std::int64_t>(wholeOnly ? info.wholeBound : info.normalBound);
    const KindYearNumbers &numbers = kindYearNumbers(kind, year);
    std::int64_t plain = numbers.high - numbers.low + 1;
    if (wholeOnly) {
        std::int64_t power = 1;
        for (int place = 0; place < numbers.places; ++place)
            power *= 10;
        plain = std::max<std::int64_t>(1, numbers.high / power - std::max<std::int64_t>(1, (numbers.low + power - 1) / power) + 1);
    }
    const std::int64_t mixed = static_cast<std::int64_t>(numbers.mixedHigh) * (static_cast<std::int64_t>(info.factor) - 1);
    return 2 * (plain + mixed);
}

int pairsPerSet(const SheetOptions &options)
{
    return (options.count + questionsPerPage(options) - 1) / questionsPerPage(options);
}

void addSheets(std::vector<PlannedPage> &pages, const SheetOptions &options, int set, SheetKind kind)
{
    for (int pair = 0; pair < pairsPerSet(options); ++pair)
        pages.push_back({set, pair, kind});
}

} // namespace

int questionsPerPage(const SheetOptions &options)
{
    return options.layout == SheetLayout::Worksheet ? WorksheetLayout::of(options).questionsPerPage() : kRowsPerSheet;
}

int pagesPerSet(const SheetOptions &options)
{
    return pairsPerSet(options);
}

std::vector<PlannedPage> planPages(const SheetOptions &options)
{
    std::vector<int> sets = options.onlySets;
    if (sets.empty()) {
        for (int set = 0; set < options.sets; ++set)
            sets.push_back(set);
    }
    std::vector<PlannedPage> pages;
    for (const int set : sets) {
        if (options.answers != AnswerOrder::Pairs) {
            addSheets(pages, options, set, SheetKind::Question);
            continue;
        }
        for (int pair = 0; pair < pairsPerSet(options); ++pair) {
            pages.push_back({set, pair, SheetKind::Question});
            pages.push_back({set, pair, SheetKind::Answer});
        }
    }
    if (options.answers == AnswerOrder::End) {
        for (const int set : sets)
            addSheets(pages, options, set, SheetKind::Answer);
    }
    return pages;
}

std::vector<SheetEntry> drawQuestions(const std::vector<int> &kinds, bool wholeOnly, int count, RandomSource &random,
                                      const std::vector<SheetEntry> &alreadyAsked, int year)
{
    const auto kindCount = static_cast<std::int32_t>(kinds.size());
    std::int64_t pool = 0;
    for (const int kind : kinds)
        pool += questionPool(kind, wholeOnly, year);
    // No question twice in a set while the kinds have one not yet asked in
    // it: a repeat is drawn again, and once every one has been asked a new
    // round begins. The draws stay those of the seeded stream alone.
    std::unordered_set<std::string> asked;
    for (const SheetEntry &entry : alreadyAsked)
        asked.insert(entry.questionText + '\t' + entry.answerUnit);
    std::vector<SheetEntry> entries;
    entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int question = 0; question < count; ++question) {
        if (static_cast<std::int64_t>(asked.size()) >= pool)
            asked.clear();
        for (;;) {
            // A single kind takes no draw, so its questions are those of a
            // quiz of that kind drawn from the same stream.
            const int kind = kindCount == 1 ? kinds.front() : kinds[static_cast<std::size_t>(random.below(kindCount))];
            SheetEntry entry = year == 0 ? sheetEntryOf(kind, drawQuestion(kind, wholeOnly, random))
                                         : sheetEntryOf(drawLessonQuestion(kind, year, wholeOnly, random));
            if (asked.insert(entry.questionText + '\t' + entry.answerUnit).second) {
                entries.push_back(std::move(entry));
                break;
            }
        }
    }
    return entries;
}

std::vector<SheetEntry> drawSet(const SheetOptions &options, int set)
{
    SeededRandom random(options.seed, static_cast<std::uint32_t>(set));
    return drawQuestions(options.kinds, options.wholeOnly, options.count, random, {}, options.year);
}

std::string footerText(const SheetOptions &options, int set, SheetKind kind)
{
    return std::string(kind == SheetKind::Answer ? sheetTexts::kFooterAnswers : "") + sheetTexts::kFooterSet +
           std::to_string(set + 1) + sheetTexts::kFooterSetOf + std::to_string(options.sets) + sheetTexts::kFooterSeed +
           std::to_string(options.seed);
}

std::string optionsText(const SheetOptions &options)
{
    std::string text;
    const auto add = [&text](const char *option, const std::string &value = {}) {
        text += (text.empty() ? "" : " ") + std::string(option) + (value.empty() ? "" : " " + value);
    };
    // Each kind by its name: "all" takes in every kind added later, which
    // would make other sheets.
    for (const int kind : options.kinds)
        add(sheetTexts::kOptionKind, questionKind(kind).name);
    if (options.year != 0)
        add(sheetTexts::kOptionNumbersOfGrade, std::to_string(options.year));
    add(sheetTexts::kOptionCount, std::to_string(options.count));
    add(sheetTexts::kOptionSets, std::to_string(options.sets));
    add(sheetTexts::kOptionSeed, std::to_string(options.seed));
    if (options.wholeOnly)
        add(sheetTexts::kOptionWhole);
    // What differs from the defaults.
    const SheetOptions defaults;
    if (options.paper != defaults.paper)
        add(sheetTexts::kOptionPaper, nameOf(options.paper));
    if (options.answers != defaults.answers)
        add(sheetTexts::kOptionAnswers, nameOf(options.answers));
    if (options.layout != defaults.layout)
        add(sheetTexts::kOptionLayout, nameOf(options.layout));
    return text;
}
