// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's exports: the options as the page's fields give
// them, read by the maker's own readers, then the job's pages one at a time
// as SVG, so that the page can lay a class set out between frames.
#include "core/kinds.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/sheet_plan.h"
#include "web_core/svg_printer.h"
#include "web_core/page_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

MakerChoices choices;
MakerReading reading;
DrawnSeed drawnSeed;
std::vector<PlannedPage> pages;
int drawnSet = -1;
std::vector<SheetEntry> setQuestions;
std::string pageSvg;
std::string shownText; // a refusal, or another text asked for

int shown(std::string text)
{
    shownText = std::move(text);
    return 0;
}

const SheetOptions &options()
{
    return reading.options;
}

} // namespace

// The text that the last call below left: a refusal, or a kind's caption or
// name.
SORATOKO_EXPORT("maker_text") const char *maker_text()
{
    return shownText.data();
}

SORATOKO_EXPORT("maker_text_size") std::size_t maker_text_size()
{
    return shownText.size();
}

// Every kind of the maker, 0 to maker_kind_count() - 1: its caption, its
// command-line name and the school year that brings in its units.
SORATOKO_EXPORT("maker_kind_count") int maker_kind_count()
{
    return kKindCount;
}

SORATOKO_EXPORT("maker_kind_label") int maker_kind_label(int kind)
{
    return shown(kind >= 0 && kind < kKindCount ? questionKind(kind).label : "");
}

SORATOKO_EXPORT("maker_kind_name") int maker_kind_name(int kind)
{
    return shown(kind >= 0 && kind < kKindCount ? questionKind(kind).name : "");
}

SORATOKO_EXPORT("maker_kind_grade") int maker_kind_grade(int kind)
{
    return kind >= 0 && kind < kKindCount ? questionKind(kind).grade : 0;
}

// Whether the kind is ticked before the teacher chooses.
SORATOKO_EXPORT("maker_kind_default") int maker_kind_default(int kind)
{
    const std::vector<int> &kinds = SheetOptions{}.kinds;
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? 1 : 0;
}

// The school years that bring in kinds, 0 to maker_year_count() - 1, from
// the lowest: a column of kinds for each.
SORATOKO_EXPORT("maker_year_count") int maker_year_count()
{
    return static_cast<int>(schoolYears().size());
}

SORATOKO_EXPORT("maker_year") int maker_year(int index)
{
    const std::vector<int> years = schoolYears();
    return index >= 0 && index < static_cast<int>(years.size()) ? years[static_cast<std::size_t>(index)] : 0;
}

// A field's text before the teacher types (0 the count, 1 the sets), in
// maker_text(); the seed and the sets to make are empty.
SORATOKO_EXPORT("maker_field_default") int maker_field_default(int field)
{
    const SheetOptions defaults;
    switch (field) {
    case 0: return shown(std::to_string(defaults.count));
    case 1: return shown(std::to_string(defaults.sets));
    default: return shown("");
    }
}

// A new job: no kinds ticked, no field typed, every other choice at its
// default.
SORATOKO_EXPORT("maker_begin") void maker_begin()
{
    choices = MakerChoices{};
    reading = MakerReading{};
    pages.clear();
    drawnSet = -1;
}

SORATOKO_EXPORT("maker_choose_kind") void maker_choose_kind(int kind)
{
    if (kind >= 0 && kind < kKindCount)
        choices.kinds.kinds.push_back(kind);
}

// 0: whole numbers only, 1: the answer sheets (pairs, end, none), 2: the
// paper (A4, B5, Letter), 3: the layout (drill, worksheet).
SORATOKO_EXPORT("maker_choose") void maker_choose(int option, int choice)
{
    switch (option) {
    case 0: choices.wholeOnly = choice != 0; break;
    case 1: choices.answers = static_cast<AnswerOrder>(choice); break;
    case 2: choices.paper = static_cast<Paper>(choice); break;
    case 3: choices.layout = static_cast<SheetLayout>(choice); break;
    default: break;
    }
}

// A field's text as typed, `length` bytes in the text buffer: 0 the count,
// 1 the sets, 2 the seed, 3 only these sets.
SORATOKO_EXPORT("maker_give_field") void maker_give_field(int field, std::size_t length)
{
    std::string typed = typedText(length);
    switch (field) {
    case 0: choices.count = std::move(typed); break;
    case 1: choices.sets = std::move(typed); break;
    case 2: choices.seed = std::move(typed); break;
    case 3: choices.onlySets = std::move(typed); break;
    default: break;
    }
}

// Everything given read, with a seed from the clock when its field is
// empty: the job's pages in their order, or -1 when a value is refused.
SORATOKO_EXPORT("maker_read") int maker_read(double millisecondsSinceEpoch)
{
    reading = readMakerChoices(choices, static_cast<std::int64_t>(millisecondsSinceEpoch));
    pages.clear();
    drawnSet = -1;
    if (!reading.refusals.empty())
        return -1;
    if (reading.seedDrawn)
        drawnSeed.drawn(reading.options.seed);
    pages = planPages(reading.options);
    return static_cast<int>(pages.size());
}

// A field's refusal (4: the kinds) in maker_text(), empty when it is taken;
// 1 when refused.
SORATOKO_EXPORT("maker_refusal") int maker_refusal(int field)
{
    for (const MakerRefusal &refusal : reading.refusals) {
        if (static_cast<int>(refusal.field) == field) {
            shown(refusal.message);
            return 1;
        }
    }
    shown("");
    return 0;
}

// The seed of the job read last, which stands in its field when drawn.
SORATOKO_EXPORT("maker_seed") std::uint32_t maker_seed()
{
    return reading.options.seed;
}

SORATOKO_EXPORT("maker_seed_drawn") int maker_seed_drawn()
{
    return reading.seedDrawn ? 1 : 0;
}

// An option changed, with the seed field's text in the text buffer: 1 when
// the field still shows the drawn seed and is to be emptied.
SORATOKO_EXPORT("maker_option_changed") int maker_option_changed(std::size_t length)
{
    return drawnSeed.optionChanged(typedText(length)) ? 1 : 0;
}

SORATOKO_EXPORT("maker_seed_typed") void maker_seed_typed()
{
    drawnSeed.seedTyped();
}

// The chosen paper: 0 its width and 1 its height in millimetres. Its pages
// bring their printable area with them.
SORATOKO_EXPORT("maker_paper") double maker_paper(int measure)
{
    const PaperArea area = paperArea(options().paper);
    switch (measure) {
    case 0: return area.widthMillimetres;
    case 1: return area.heightMillimetres;
    default: return 0;
    }
}

// Page `index` of the plan as one <svg> element, in maker_page_svg(); the
// sheet font's family and ascent are the page's.
SORATOKO_EXPORT("maker_draw_page") std::size_t maker_draw_page(int index, double fontAscent)
{
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return 0;
    const PlannedPage &planned = pages[static_cast<std::size_t>(index)];
    if (planned.set != drawnSet) {
        setQuestions = drawSet(options(), planned.set);
        drawnSet = planned.set;
    }
    const PaperArea area = paperArea(options().paper);
    SvgCanvas canvas(SvgPrinter::sheetPage(area, fontAscent));
    drawMakerPage(canvas, PageGeometry::ofPrintableArea(area.width, area.height), options(), planned, setQuestions);
    pageSvg = canvas.svg();
    return pageSvg.size();
}

SORATOKO_EXPORT("maker_page_svg") const char *maker_page_svg()
{
    return pageSvg.data();
}
