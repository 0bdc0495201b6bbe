// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/sheet_plan.h"

#include "core/question_draw.h"
#include "core/seeded_random.h"
#include "sheet_layout/sheet_questions.h"

namespace {

constexpr int kRowsPerSheet = static_cast<int>(std::tuple_size_v<SheetBuffer>);

int pairsPerSet(const SheetOptions &options)
{
    return (options.count + kRowsPerSheet - 1) / kRowsPerSheet;
}

void addSheets(std::vector<PlannedPage> &pages, const SheetOptions &options, int set, SheetKind kind)
{
    for (int pair = 0; pair < pairsPerSet(options); ++pair)
        pages.push_back({set, pair, kind});
}

} // namespace

std::vector<PlannedPage> planPages(const SheetOptions &options)
{
    std::vector<PlannedPage> pages;
    for (int set = 0; set < options.sets; ++set) {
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
        for (int set = 0; set < options.sets; ++set)
            addSheets(pages, options, set, SheetKind::Answer);
    }
    return pages;
}

std::vector<SheetEntry> drawSet(const SheetOptions &options, int set)
{
    SeededRandom random(options.seed, static_cast<std::uint32_t>(set));
    const auto kindCount = static_cast<std::int32_t>(options.kinds.size());
    return fillQuestions(options.count, [&] {
        // A single kind takes no draw, so its questions are those of a quiz
        // of that kind drawn from the same stream.
        const int kind = kindCount == 1 ? options.kinds.front() : options.kinds[static_cast<std::size_t>(random.below(kindCount))];
        return drawQuestion(kind, options.wholeOnly, random);
    });
}

std::string footerText(const SheetOptions &options, int set)
{
    return "セット " + std::to_string(set + 1) + "/" + std::to_string(options.sets) + "\u3000シード " +
           std::to_string(options.seed);
}
