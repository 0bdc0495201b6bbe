// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/mistake_sheets.h"

#include "core/kinds.h"
#include "core/quantity_question.h"
#include "core/seeded_random.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/maker_texts.h"

#include <algorithm>
#include <array>

namespace {

// The wrong questions each once, as often wrong as all its mentions
// together, most often first; the order given stands where as often.
std::vector<WrongQuestion> mergedWrongQuestions(const std::vector<WrongQuestion> &given)
{
    std::vector<WrongQuestion> merged;
    for (const WrongQuestion &question : given) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const WrongQuestion &known) {
            return known.kind == question.kind && known.entry.questionText == question.entry.questionText &&
                   known.entry.answerUnit == question.entry.answerUnit;
        });
        if (same == merged.end())
            merged.push_back(question);
        else
            same->wrong += question.wrong;
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const WrongQuestion &a, const WrongQuestion &b) { return a.wrong > b.wrong; });
    return merged;
}

// 32-bit FNV-1a: the same stream number on every machine, from the pupil's
// own texts alone.
class StreamOfTexts {
public:
    void add(const std::string &text)
    {
        for (const char byte : text)
            mix(static_cast<unsigned char>(byte));
        mix(0); // "ab" then "c" is not "a" then "bc"
    }
    std::uint32_t stream() const { return hash_; }

private:
    void mix(unsigned char byte)
    {
        hash_ ^= byte;
        hash_ *= 16777619u;
    }
    std::uint32_t hash_ = 2166136261u;
};

std::uint32_t streamOf(const std::string &name, const std::vector<WrongQuestion> &questions)
{
    StreamOfTexts texts;
    texts.add(name);
    for (const WrongQuestion &question : questions) {
        texts.add(questionKind(question.kind).name);
        texts.add(question.entry.questionText);
        texts.add(question.entry.answerUnit);
    }
    return texts.stream();
}

} // namespace

std::vector<SheetEntry> pupilSet(const SheetOptions &options, const MistakePupil &pupil)
{
    const std::vector<WrongQuestion> wrong = mergedWrongQuestions(pupil.questions);
    std::vector<SheetEntry> set;
    std::array<bool, kKindCount> ofKind{};
    for (const WrongQuestion &question : wrong) {
        if (static_cast<int>(set.size()) < options.count) {
            set.push_back(question.entry);
            // The worksheet layout draws the parts of the question.
            if (set.back().quantity.kind < 0)
                set.back().quantity = quantityOfDrillTexts(question.kind, question.entry.questionText,
                                                           question.entry.answerUnit, question.entry.answerText);
        }
        ofKind.at(static_cast<std::size_t>(question.kind)) = true;
    }
    if (set.empty() || static_cast<int>(set.size()) >= options.count)
        return set;
    // The kinds in the table's order, as the maker mixes them.
    std::vector<int> kinds;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (ofKind[static_cast<std::size_t>(kind)])
            kinds.push_back(kind);
    }
    SeededRandom random(options.seed, streamOf(pupil.name, wrong));
    const std::vector<SheetEntry> fresh =
        drawQuestions(kinds, options.wholeOnly, options.count - static_cast<int>(set.size()), random, set);
    set.insert(set.end(), fresh.begin(), fresh.end());
    return set;
}

MistakeJob planMistakeJob(const SheetOptions &options, const std::vector<MistakePupil> &pupils)
{
    MistakeJob job;
    job.options = options;
    job.options.onlySets.clear();
    for (std::size_t index = 0; index < pupils.size(); ++index) {
        PupilSet set{static_cast<int>(index), pupils[index].name, pupilSet(options, pupils[index])};
        (set.questions.empty() ? job.withoutMistakes : job.sets).push_back(std::move(set));
    }
    job.options.sets = static_cast<int>(job.sets.size());
    // The worksheet layout holds as many questions a page as the rows of
    // the pupils' kinds allow.
    std::array<bool, kKindCount> ofKind{};
    for (const MistakePupil &pupil : pupils) {
        for (const WrongQuestion &question : pupil.questions)
            ofKind.at(static_cast<std::size_t>(question.kind)) = true;
    }
    job.options.kinds.clear();
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (ofKind[static_cast<std::size_t>(kind)])
            job.options.kinds.push_back(kind);
    }
    job.pages = planPages(job.options);
    return job;
}

std::string pupilFooterText(const std::string &name, std::uint32_t seed, SheetKind kind)
{
    return std::string(kind == SheetKind::Answer ? sheetTexts::kFooterAnswers : "") +
           (name.empty() ? "" : name + sheetTexts::kPupilSetOf) + sheetTexts::kPupilSet + sheetTexts::kFooterSeed +
           std::to_string(seed);
}

std::string withoutMistakesLine(const MistakeJob &job)
{
    if (job.withoutMistakes.empty())
        return {};
    std::string line = sheetTexts::kNoMistakes;
    for (const PupilSet &pupil : job.withoutMistakes) {
        if (&pupil != &job.withoutMistakes.front())
            line += sheetTexts::kNoMistakesBetween;
        line += pupil.name.empty() ? sheetTexts::kPupilWithoutName : pupil.name;
    }
    return line;
}

void drawMistakePage(SheetCanvas &canvas, const PageGeometry &page, const MistakeJob &job, std::size_t index)
{
    const PlannedPage &planned = job.pages.at(index);
    const PupilSet &set = job.sets.at(static_cast<std::size_t>(planned.set));
    const PupilPage pupil{set.name, pupilFooterText(set.name, job.options.seed, planned.kind)};
    drawMakerPage(canvas, page, job.options, planned, set.questions, &pupil);
}
