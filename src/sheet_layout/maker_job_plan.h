// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/random_source.h"
#include "sheet_layout/sheet_options.h"
#include "sheet_layout/drill_sheet.h"

#include <string>
#include <vector>

// One page of a job: the question or answer sheet of one page's worth of
// questions (ten in the drill's layout) of one set, both counted from 0.
struct PlannedPage {
    int set;
    int pair;
    SheetKind kind;
};

// The questions a page holds in the options' layout (on a worksheet, from
// its paper, school year and kinds: maker_worksheet.h), and the question
// pages (as many answer pages) a set takes.
int questionsPerPage(const SheetOptions &options);
int pagesPerSet(const SheetOptions &options);

// Every page of the job in the order of the answer option.
std::vector<PlannedPage> planPages(const SheetOptions &options);

// The questions of one set, drawn as a quiz draws them but with no question
// twice while the kinds have others. Each set has a random stream of its
// own, so that a set can be drawn again on its own. The same options and
// seed give the same sets in every version from 3.0 on, on every platform.
std::vector<SheetEntry> drawSet(const SheetOptions &options, int set);

// The draws of a set: `count` questions of `kinds` from `random`, none twice
// and none of `alreadyAsked` while the kinds have others; with a school year
// (not 0), that year's numbers and forms.
std::vector<SheetEntry> drawQuestions(const std::vector<int> &kinds, bool wholeOnly, int count, RandomSource &random,
                                      const std::vector<SheetEntry> &alreadyAsked = {}, int year = 0);

// The footer line of a page of `set` (counted from 0), UTF-8: the set and
// the seed, and on an answer page "こたえ" before them.
std::string footerText(const SheetOptions &options, int set, SheetKind kind);

// The options as the maker's command line takes them, every one that shapes
// the sheets ("--kind mm-cm --kind cm-m --numbers-of-grade 2 --count 10
// --sets 30 --seed 4711"), every kind by its name, for the answer pages and
// the PDF's document information: given again, in this version or a later
// one with more kinds, they make the same sheets.
std::string optionsText(const SheetOptions &options);
