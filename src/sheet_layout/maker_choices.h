// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/maker_fields.h"
#include "sheet_layout/sheet_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kinds a teacher chose, as boxes ticked or names given, whole school
// years, or every kind; in any order, each as often as it came.
struct KindChoice {
    std::vector<int> kinds;
    std::vector<int> years;
    bool all = false;
};

// The kinds of a choice in the table's order, each once: the order in which
// a set mixes them, the same from every face.
std::vector<int> chosenKinds(const KindChoice &choice);

// Whether the options take every kind, which the file name the window
// offers calls "all".
bool everyKindChosen(const SheetOptions &options);

// What a teacher gave the maker's window or its page: the fields' texts as
// typed (a spin box's as it shows its number) and the other choices.
struct MakerChoices {
    KindChoice kinds;
    std::string count;
    std::string sets;
    std::string onlySets;
    std::string seed;
    bool wholeOnly = false;
    Paper paper = SheetOptions{}.paper;
    AnswerOrder answers = SheetOptions{}.answers;
    SheetLayout layout = SheetOptions{}.layout;
    // The school year whose numbers the questions take (SheetOptions::year).
    int year = SheetOptions{}.year;
};

// The numbers' box (数の範囲) lists the maker's own numbers first, then each
// of lessonYears(): the year at a box's index, or none when the index is not
// in the list; and the index of a year, or none for a year not listed.
std::optional<int> numbersYearAt(int index);
std::optional<int> numbersYearIndex(int year);

// A value the maker refuses, with the field it belongs to, in the maker's
// own words (maker_texts.h).
struct MakerRefusal {
    MakerField field;
    std::string message;
};

struct MakerReading {
    // Whole when nothing is refused.
    SheetOptions options;
    // In the form's order: the count, the sets, the sets to make, the seed;
    // the kinds only once every field is taken, since their message stands
    // in the status line or by the kinds while none is ticked.
    std::vector<MakerRefusal> refusals;
    // The seed field was empty and the seed is the clock's: the face shows
    // it in the field, where it serves until an option changes.
    bool seedDrawn = false;
};

// Reads everything the teacher gave; `clockMilliseconds` (since 1970) makes
// the seed when its field is left empty and nothing is refused.
MakerReading readMakerChoices(const MakerChoices &choices, std::int64_t clockMilliseconds);

// The seed the maker drew from the clock, as it stands in the seed field:
// the same seed serves saving and printing alike until an option changes.
class DrawnSeed {
public:
    void drawn(std::uint32_t seed);
    // An option changed: the seed is let go. True when the field still shows
    // it, which is then to be left empty for a new seed next time.
    bool optionChanged(std::string_view seedField);
    // A field was typed in, with the seed field's text as it now stands. A
    // seed typed over the drawn one is the teacher's own; このセットだけ keeps
    // it, since its sets are made exactly as in the whole run (a pupil's lost
    // sheet made again); the count or the sets are another option changed.
    bool fieldTyped(MakerField field, std::string_view seedField);

private:
    std::optional<std::string> shown_;
};
