// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's exports: the options as the page's fields give
// them, read by the maker's own readers, then the job's pages one at a time
// as SVG, so that the page can lay a class set out between frames. A choice
// whose number is out of its range is refused (PageStatus::Failed).
#include "core/kinds.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_status.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_job_plan.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"
#include "web_core/svg_printer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

MakerChoices choices;
MakerReading reading;
DrawnSeed drawnSeed;
std::vector<PlannedPage> pages;
int drawnSet = -1;
std::vector<SheetEntry> setQuestions;

// The text given as an export's answer.
int shown(std::string text)
{
    giveText(std::move(text));
    return 0;
}

const SheetOptions &options()
{
    return reading.options;
}

// The choice at a box's index put in place, or refused.
template <typename Choice, std::size_t Count>
int chosen(Choice &choice, const Choice (&list)[Count], int index)
{
    const std::optional<Choice> at = choiceAt(list, index);
    if (!at)
        return status(PageStatus::Failed);
    choice = *at;
    return status(PageStatus::Done);
}

} // namespace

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

// Whether a school year's lessons ask the kind: its year's box ticks it.
SORATOKO_EXPORT("maker_kind_in_lessons") int maker_kind_in_lessons(int kind, int year)
{
    const std::vector<int> kinds = kindsOfGrade(year);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? 1 : 0;
}

// The numbers' box's item of a school year, which its year's box chooses;
// -1 for a year the box does not list.
SORATOKO_EXPORT("maker_numbers_item") int maker_numbers_item(int year)
{
    return numbersYearIndex(year).value_or(-1);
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

// A field's text before the teacher types (MakerField), as the text given;
// the seed and the sets to make are empty.
SORATOKO_EXPORT("maker_field_default") int maker_field_default(int field)
{
    const SheetOptions defaults;
    switch (field) {
    case static_cast<int>(MakerField::Count): return shown(std::to_string(defaults.count));
    case static_cast<int>(MakerField::Sets): return shown(std::to_string(defaults.sets));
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

SORATOKO_EXPORT("maker_choose_kind") int maker_choose_kind(int kind)
{
    if (kind < 0 || kind >= kKindCount)
        return status(PageStatus::Failed);
    choices.kinds.kinds.push_back(kind);
    return status(PageStatus::Done);
}

// An option (MakerChoice) and the index of its choice: 0 or 1 for whole
// numbers only, else the item of its box.
SORATOKO_EXPORT("maker_choose") int maker_choose(int option, int choice)
{
    switch (option) {
    case static_cast<int>(MakerChoice::WholeOnly):
        if (choice != 0 && choice != 1)
            return status(PageStatus::Failed);
        choices.wholeOnly = choice != 0;
        return status(PageStatus::Done);
    case static_cast<int>(MakerChoice::Answers): return chosen(choices.answers, kAnswerOrders, choice);
    case static_cast<int>(MakerChoice::Paper): return chosen(choices.paper, kPapers, choice);
    case static_cast<int>(MakerChoice::Layout): return chosen(choices.layout, kLayouts, choice);
    case static_cast<int>(MakerChoice::Numbers): {
        const std::optional<int> year = numbersYearAt(choice);
        if (!year)
            return status(PageStatus::Failed);
        choices.year = *year;
        return status(PageStatus::Done);
    }
    default: return status(PageStatus::Failed);
    }
}

// The number of items in an option's box (MakerChoice), two for whole
// numbers only.
SORATOKO_EXPORT("maker_choice_count") int maker_choice_count(int option)
{
    switch (option) {
    case static_cast<int>(MakerChoice::WholeOnly): return 2;
    case static_cast<int>(MakerChoice::Answers): return static_cast<int>(std::size(kAnswerOrders));
    case static_cast<int>(MakerChoice::Paper): return static_cast<int>(std::size(kPapers));
    case static_cast<int>(MakerChoice::Layout): return static_cast<int>(std::size(kLayouts));
    case static_cast<int>(MakerChoice::Numbers): return static_cast<int>(lessonYears().size()) + 1;
    default: return 0;
    }
}

// A field's text as typed (MakerField, not the kinds), `length` bytes in the
// text buffer.
SORATOKO_EXPORT("maker_give_field") int maker_give_field(int field, std::size_t length)
{
    std::string typed = typedText(length);
    switch (field) {
    case static_cast<int>(MakerField::Count): choices.count = std::move(typed); break;
    case static_cast<int>(MakerField::Sets): choices.sets = std::move(typed); break;
    case static_cast<int>(MakerField::Seed): choices.seed = std::move(typed); break;
    case static_cast<int>(MakerField::OnlySets): choices.onlySets = std::move(typed); break;
    default: return status(PageStatus::Failed);
    }
    return status(PageStatus::Done);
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

// A field's refusal (MakerField, the kinds among them) as the text given,
// empty when it is taken; 1 when refused.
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

// The status line once the job's `pages` are laid out, with the seed read
// last; the line while `laid` of `total` pages are; the page's title, which
// the print dialog offers as a PDF's name.
SORATOKO_EXPORT("maker_status_line") int maker_status_line(int pages)
{
    return shown(makerStatusLine(MakerOutcome::Laid, "", reading.options.seed, pages));
}

SORATOKO_EXPORT("maker_progress_line") int maker_progress_line(int laid, int total)
{
    return shown(makerProgressLine(laid, total));
}

SORATOKO_EXPORT("maker_document_title") int maker_document_title()
{
    return shown(makerDocumentTitle(reading.options.seed));
}

// An option changed, with the seed field's text in the text buffer: 1 when
// the field still shows the drawn seed and is to be emptied.
SORATOKO_EXPORT("maker_option_changed") int maker_option_changed(std::size_t length)
{
    return drawnSeed.optionChanged(typedText(length)) ? 1 : 0;
}

// A field (MakerField, not the kinds) was typed in, with the seed field's
// text in the text buffer: 1 when the seed field, still showing the drawn
// seed, is to be emptied; -1 for a field that is none.
SORATOKO_EXPORT("maker_field_typed") int maker_field_typed(int field, std::size_t length)
{
    switch (field) {
    case static_cast<int>(MakerField::Count):
    case static_cast<int>(MakerField::Sets):
    case static_cast<int>(MakerField::Seed):
    case static_cast<int>(MakerField::OnlySets):
        return drawnSeed.fieldTyped(static_cast<MakerField>(field), typedText(length)) ? 1 : 0;
    default: return -1;
    }
}

// A measure of the chosen paper (PaperMeasure) in millimetres. Its pages
// bring their printable area with them.
SORATOKO_EXPORT("maker_paper") double maker_paper(int measure)
{
    const PaperArea area = paperArea(options().paper);
    switch (measure) {
    case static_cast<int>(PaperMeasure::Width): return area.widthMillimetres;
    case static_cast<int>(PaperMeasure::Height): return area.heightMillimetres;
    default: return 0;
    }
}

// Page `index` of the plan as one <svg> element, the text given; the sheet
// font's family and ascent are the page's.
SORATOKO_EXPORT("maker_draw_page") int maker_draw_page(int index, double fontAscent)
{
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        giveTexts({});
        return status(PageStatus::Failed);
    }
    const PlannedPage &planned = pages[static_cast<std::size_t>(index)];
    if (planned.set != drawnSet) {
        setQuestions = drawSet(options(), planned.set);
        drawnSet = planned.set;
    }
    const PaperArea area = paperArea(options().paper);
    SvgCanvas canvas(SvgPrinter::sheetPage(area, fontAscent));
    drawMakerPage(canvas, PageGeometry::ofPrintableArea(area.width, area.height), options(), planned, setQuestions);
    giveText(canvas.svg());
    return status(PageStatus::Done);
}
