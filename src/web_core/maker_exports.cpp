// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's exports: the options as the page's fields give
// them, read by the maker's own readers, then the job's pages one at a time
// as SVG, so that the page can lay a class set out between frames.
#include "core/kinds.h"
#include "sheet_layout/clock_seed.h"
#include "sheet_layout/maker_fields.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_texts.h"
#include "sheet_layout/sheet_plan.h"
#include "web_core/svg_printer.h"
#include "web_core/page_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

SheetOptions options;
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

// A new job: no kinds yet, every other option at its default.
SORATOKO_EXPORT("maker_begin") void maker_begin()
{
    options = SheetOptions{};
    options.kinds.clear();
    pages.clear();
    drawnSet = -1;
}

// Kinds are chosen in the table's order, as the command line orders them.
SORATOKO_EXPORT("maker_choose_kind") void maker_choose_kind(int kind)
{
    if (kind >= 0 && kind < kKindCount)
        options.kinds.push_back(kind);
}

// 0: whole numbers only, 1: the answer sheets (pairs, end, none), 2: the
// paper (A4, B5, Letter), 3: the layout (drill, worksheet).
SORATOKO_EXPORT("maker_choose") void maker_choose(int option, int choice)
{
    switch (option) {
    case 0: options.wholeOnly = choice != 0; break;
    case 1: options.answers = static_cast<AnswerOrder>(choice); break;
    case 2: options.paper = static_cast<Paper>(choice); break;
    case 3: options.layout = static_cast<SheetLayout>(choice); break;
    default: break;
    }
}

// A field's text, `length` bytes in the text buffer: 0 the count, 1 the sets,
// 2 the seed, 3 only these sets (after the sets). 0 when taken, 1 when
// refused, with the refusal, in the window's words, in maker_text().
SORATOKO_EXPORT("maker_read_field") int maker_read_field(int field, std::size_t length)
{
    if (field < 0 || field > static_cast<int>(MakerField::OnlySets))
        return 1;
    const std::optional<std::string> refused = readMakerField(static_cast<MakerField>(field), typedText(length), options);
    if (!refused)
        return 0;
    shown(*refused);
    return 1;
}

// Whether a field's text, in the text buffer, counts as left empty: an empty
// seed is drawn from the clock.
SORATOKO_EXPORT("maker_field_empty") int maker_field_empty(std::size_t length)
{
    return makerFieldText(typedText(length)).empty() ? 1 : 0;
}

// A seed from the clock for a job whose seed field is empty.
SORATOKO_EXPORT("maker_clock_seed") std::uint32_t maker_clock_seed(double millisecondsSinceEpoch)
{
    options.seed = seedOfClock(static_cast<std::int64_t>(millisecondsSinceEpoch));
    return options.seed;
}

// The job's pages in their order; -1 when no kind is chosen, with the
// window's message in maker_text().
SORATOKO_EXPORT("maker_plan") int maker_plan()
{
    if (options.kinds.empty()) {
        shown(sheetTexts::kChooseKind);
        return -1;
    }
    pages = planPages(options);
    drawnSet = -1;
    return static_cast<int>(pages.size());
}

// The chosen paper: 0 its width and 1 its height in millimetres. Its pages
// bring their printable area with them.
SORATOKO_EXPORT("maker_paper") double maker_paper(int measure)
{
    const PaperArea area = paperArea(options.paper);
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
        setQuestions = drawSet(options, planned.set);
        drawnSet = planned.set;
    }
    const PaperArea area = paperArea(options.paper);
    SvgCanvas canvas(SvgPrinter::sheetPage(area, fontAscent));
    drawMakerPage(canvas, PageGeometry::ofPrintableArea(area.width, area.height), options, planned, setQuestions);
    pageSvg = canvas.svg();
    return pageSvg.size();
}

SORATOKO_EXPORT("maker_page_svg") const char *maker_page_svg()
{
    return pageSvg.data();
}
