// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/drill_sheet.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/page_geometry.h"
#include "sheet_layout/sheet_canvas.h"
#include "sheet_layout/sheet_options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sets made from each pupil's mistakes, for the class page: a pupil's set
// is first the questions the pupil got wrong, then new questions of their
// kinds, laid out, answered and planned as the maker's sets are.

// A question a pupil got wrong, as the class's records give it.
struct WrongQuestion {
    int kind = 0;     // in the table of kinds
    SheetEntry entry; // as the drill asked it, the leading blanks of its number texts kept
    int wrong = 1;    // how often, 1 or more
};

struct MistakePupil {
    std::string name; // may be empty: the pupil then writes it
    std::vector<WrongQuestion> questions;
};

// A pupil's set of options.count questions: the wrong questions, most often
// wrong first (in the order given where as often), each once, then new
// questions of their kinds drawn as the maker draws a set, with none twice
// (nor one of the wrong ones) while the kinds have others. The draws follow
// from options.seed and the pupil alone (the name and the wrong questions),
// never from the other pupils of a job, so that the sets of a few pupils
// are those that the whole class's job gives them. Of the options, the
// count, the seed and whole numbers only count. Empty for a pupil with no
// wrong questions.
std::vector<SheetEntry> pupilSet(const SheetOptions &options, const MistakePupil &pupil);

struct PupilSet {
    int pupil = 0; // among the pupils given, from 0
    std::string name;
    std::vector<SheetEntry> questions;
};

// A job of one set per pupil with mistakes, in the order of the pupils.
struct MistakeJob {
    // The options given, their sets the job's and their kinds the pupils'.
    SheetOptions options;
    std::vector<PupilSet> sets;
    // The pupils given without a wrong question, who get no set (and so no
    // questions here).
    std::vector<PupilSet> withoutMistakes;
    // In the order of the answer option; a page's set indexes `sets`.
    std::vector<PlannedPage> pages;
};

// Of the options, the count, the seed, whole numbers only, the paper, the
// layout and where the answers go; the kinds, the sets and the sets to make
// are the pupils'.
MistakeJob planMistakeJob(const SheetOptions &options, const std::vector<MistakePupil> &pupils);

// A page's footer: "山田 花子さんのセット　シード 4711", after "こたえ　" on an
// answer page. It tells nothing of the other pupils of the job.
std::string pupilFooterText(const std::string &name, std::uint32_t seed, SheetKind kind);

// The line that tells the teacher who gets no set, empty when everyone gets
// one: "まちがえた問題がないので、用紙はありません：山田 花子、佐藤 一郎".
std::string withoutMistakesLine(const MistakeJob &job);

// Page `index` of the job, as the maker draws its pages, with the pupil's
// name and footer.
void drawMistakePage(SheetCanvas &canvas, const PageGeometry &page, const MistakeJob &job, std::size_t index);
