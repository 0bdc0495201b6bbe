// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class page's mistake sheets: each pupil's wrongly answered questions
// as the class's records give them (class_pupil_wrong), one JSON text a
// pupil, then the job read with the maker's options and its pages one at a
// time as SVG, as the maker page has them. Every number from the page is
// checked against its range, a text that is not such JSON refused, each
// with PageStatus::Failed.
#include "core/kinds.h"
#include "records/json.h"
#include "sheet_layout/clock_seed.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/mistake_sheets.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"
#include "web_core/svg_printer.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<MistakePupil> pupils;
std::optional<MistakeJob> job;

// A whole number from `low` to `high` as the page gives it, or nothing for
// a fraction, a NaN or a number out of that range.
std::optional<std::int64_t> wholeIn(double value, std::int64_t low, std::int64_t high)
{
    if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high)) || value != std::floor(value))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

template <typename Choice, std::size_t Count>
std::optional<Choice> choiceOf(const Choice (&list)[Count], double index)
{
    const std::optional<std::int64_t> at = wholeIn(index, 0, static_cast<std::int64_t>(Count) - 1);
    return at ? choiceAt(list, static_cast<int>(*at)) : std::nullopt;
}

const std::string *textAt(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get_ptr<const std::string *>() : nullptr;
}

// How often a question was got wrong: a whole number, 1 or more, as an int
// holds it (2.0 is no whole number in JSON's terms here).
std::optional<int> timesOf(const Json &item)
{
    const auto wrong = item.find("wrong");
    if (wrong == item.end() || !wrong->is_number_integer())
        return std::nullopt;
    if (wrong->is_number_unsigned()) {
        const auto times = wrong->get<std::uint64_t>();
        return times >= 1 && times <= INT32_MAX ? std::optional<int>(static_cast<int>(times)) : std::nullopt;
    }
    return std::nullopt; // negative
}

// One wrong question: {"kind":"cm-m","questionText":"…","answerUnit":"…",
// "answerText":"…","wrong":<1 or more>}, its unit one of its kind's.
std::optional<WrongQuestion> wrongQuestionOf(const Json &item)
{
    if (!item.is_object())
        return std::nullopt;
    const std::string *kindName = textAt(item, "kind");
    const std::string *question = textAt(item, "questionText");
    const std::string *unit = textAt(item, "answerUnit");
    const std::string *answer = textAt(item, "answerText");
    const std::optional<int> times = timesOf(item);
    if (!kindName || !question || !unit || !answer || question->empty() || answer->empty() || !times)
        return std::nullopt;
    const std::optional<int> kind = kindOfName(*kindName);
    if (!kind || (*unit != questionKind(*kind).smallerUnit && *unit != questionKind(*kind).largerUnit))
        return std::nullopt;
    return WrongQuestion{*kind, {*question, *unit, *answer, {}}, *times};
}

// {"name":"山田 花子","questions":[…]}, or nothing when it is no such JSON.
std::optional<MistakePupil> pupilOf(const std::string &text)
{
    const Json read = Json::parse(text, nullptr, false);
    if (read.is_discarded() || !read.is_object())
        return std::nullopt;
    const std::string *name = textAt(read, "name");
    const auto questions = read.find("questions");
    if (!name || questions == read.end() || !questions->is_array())
        return std::nullopt;
    MistakePupil pupil{*name, {}};
    for (const Json &item : *questions) {
        std::optional<WrongQuestion> question = wrongQuestionOf(item);
        if (!question)
            return std::nullopt;
        pupil.questions.push_back(std::move(*question));
    }
    return pupil;
}

std::string dumped(const Json &json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// A new job: no pupils.
SORATOKO_EXPORT("mistakes_begin") void mistakes_begin()
{
    pupils.clear();
    job.reset();
}

// A pupil, `length` bytes of JSON in the text buffer (text_room), as
// class_pupil_wrong gives it; Failed, adding nothing, when it is no such
// JSON. The pupils are counted from 0 in the order added.
SORATOKO_EXPORT("mistakes_add_pupil") int mistakes_add_pupil(std::size_t length)
{
    std::optional<MistakePupil> pupil = pupilOf(takeTypedText(length));
    if (!pupil)
        return status(PageStatus::Failed);
    pupils.push_back(std::move(*pupil));
    job.reset();
    return status(PageStatus::Done);
}

// The job of the pupils added, with the questions of a set (1 to 100), the
// seed (0 to 4294967295) and the maker's paper, layout and answer order as
// the index of their box's item (sheet_options.h): the job's pages, or -1
// when a value is refused. The text given, JSON: {"sets":[{"pupil":0,
// "name":"山田 花子"}],"withoutMistakes":[{"pupil":1,"name":"…"}],
// "withoutMistakesLine":"まちがえた問題がないので、…"}, the line empty when
// every pupil has a set.
SORATOKO_EXPORT("mistakes_read")
int mistakes_read(double count, double seed, double paper, double layout, double answers)
{
    job.reset();
    const std::optional<std::int64_t> questions = wholeIn(count, 1, kMaxQuestionCount);
    const std::optional<std::int64_t> seedRead = wholeIn(seed, 0, UINT32_MAX);
    const std::optional<Paper> paperRead = choiceOf(kPapers, paper);
    const std::optional<SheetLayout> layoutRead = choiceOf(kLayouts, layout);
    const std::optional<AnswerOrder> answersRead = choiceOf(kAnswerOrders, answers);
    if (!questions || !seedRead || !paperRead || !layoutRead || !answersRead) {
        giveTexts({});
        return -1;
    }
    SheetOptions options;
    options.count = static_cast<int>(*questions);
    options.seed = static_cast<std::uint32_t>(*seedRead);
    options.paper = *paperRead;
    options.layout = *layoutRead;
    options.answers = *answersRead;
    job = planMistakeJob(options, pupils);
    const auto listed = [](const std::vector<PupilSet> &sets) {
        Json list = Json::array();
        for (const PupilSet &set : sets)
            list.push_back({{"pupil", set.pupil}, {"name", set.name}});
        return list;
    };
    giveText(dumped({{"sets", listed(job->sets)},
                     {"withoutMistakes", listed(job->withoutMistakes)},
                     {"withoutMistakesLine", withoutMistakesLine(*job)}}));
    return static_cast<int>(job->pages.size());
}

// Page `index` of the job read last as one <svg> element, the text given;
// the sheet font's ascent (a share of its size, 0 to 2) is the page's.
SORATOKO_EXPORT("mistakes_draw_page") int mistakes_draw_page(double index, double fontAscent)
{
    const std::optional<std::int64_t> page = job ? wholeIn(index, 0, static_cast<std::int64_t>(job->pages.size()) - 1)
                                                 : std::nullopt;
    if (!page || !(fontAscent >= 0 && fontAscent <= 2)) {
        giveTexts({});
        return status(PageStatus::Failed);
    }
    const PaperArea area = paperArea(job->options.paper);
    SvgCanvas canvas(SvgPrinter::sheetPage(area, fontAscent));
    drawMistakePage(canvas, PageGeometry::ofPrintableArea(area.width, area.height), *job, static_cast<std::size_t>(*page));
    giveText(canvas.svg());
    return status(PageStatus::Done);
}

// A measure of the paper of the job read last (PaperMeasure) in
// millimetres, for the print dialog; 0 before a job or for another measure.
SORATOKO_EXPORT("mistakes_paper") double mistakes_paper(int measure)
{
    if (!job)
        return 0;
    const PaperArea area = paperArea(job->options.paper);
    switch (measure) {
    case static_cast<int>(PaperMeasure::Width): return area.widthMillimetres;
    case static_cast<int>(PaperMeasure::Height): return area.heightMillimetres;
    default: return 0;
    }
}

// The seed the page offers before the teacher types one: the maker's seed
// of the clock's milliseconds since 1970.
SORATOKO_EXPORT("mistakes_clock_seed") std::uint32_t mistakes_clock_seed(double milliseconds)
{
    return seedOfClock(std::isfinite(milliseconds) ? static_cast<std::int64_t>(milliseconds) : 0);
}
