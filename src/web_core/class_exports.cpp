// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class module's exports, for the teacher's class page: the pupils'
// hand-ins and QR codes pass in through the text buffer (text_room), what
// is made of the class comes back as given texts (page_text.h). A pupil is
// named by its place in the class's order (0 to class_pupil_count() - 1),
// which a pupil added later may move.
#include "class_records/class_csv.h"
#include "class_records/class_figures_json.h"
#include "class_records/class_roll.h"
#include "class_records/hand_in_reading.h"
#include "records/json.h"
#include "records/record_chart.h"
#include "records/record_figures.h"
#include "records/record_figures_json.h"
#include "records/records_summary.h"
#include "records/xapi_statements.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

ClassRoll roll;
// The class's figures as last made: a class of a year's hand-ins takes a
// while to count, and the page asks again after each file it shows.
std::optional<std::string> figures;

const ClassPupil *pupilAt(int index)
{
    if (index < 0 || index >= static_cast<int>(roll.pupils().size()))
        return nullptr;
    return &roll.pupils()[static_cast<std::size_t>(index)];
}

int taken(const ClassRoll::Added &added)
{
    figures.reset();
    const nlohmann::ordered_json answer = {{"pupil", added.pupil}, {"statements", added.statements}, {"added", added.added}};
    giveText(answer.dump());
    return status(HandInStatus::Taken);
}

int notTaken(HandInStatus why)
{
    giveTexts({});
    return status(why);
}

RecordFigures figuresOf(const ClassPupil &pupil)
{
    return recordFigures(pupil.entries, INT64_MIN, INT64_MAX);
}

} // namespace

// Forgets every pupil.
SORATOKO_EXPORT("class_begin") int class_begin()
{
    roll = ClassRoll();
    figures.reset();
    giveTexts({});
    return status(PageStatus::Done);
}

// A hand-in file, `length` bytes in the text buffer: a HandInStatus; Taken
// gives {"pupil":<place>,"statements":<read>,"added":<new to the class>}.
SORATOKO_EXPORT("class_add_hand_in") int class_add_hand_in(std::size_t length)
{
    const HandIn handIn = readHandIn(takeTypedText(length));
    switch (handIn.status) {
    case HandIn::Status::Taken:
        return taken(roll.addHandIn(handIn));
    case HandIn::Status::NotOurs:
        return notTaken(HandInStatus::NotOurs);
    case HandIn::Status::Broken:
        return notTaken(HandInStatus::Broken);
    case HandIn::Status::Newer:
        return notTaken(HandInStatus::Newer);
    }
    return notTaken(HandInStatus::Broken);
}

// A QR code's text in the text buffer: a HandInStatus (never Broken);
// Taken gives the same JSON, with no statements.
SORATOKO_EXPORT("class_add_summary") int class_add_summary(std::size_t length)
{
    const SummaryReading read = readSummary(typedText(length));
    switch (read.status) {
    case SummaryReading::Status::Read:
        return taken(roll.addSummary(read.summary));
    case SummaryReading::Status::Newer:
        return notTaken(HandInStatus::Newer);
    case SummaryReading::Status::NotOurs:
        return notTaken(HandInStatus::NotOurs);
    }
    return notTaken(HandInStatus::NotOurs);
}

SORATOKO_EXPORT("class_pupil_count") int class_pupil_count()
{
    return static_cast<int>(roll.pupils().size());
}

// The class's figures as JSON (class_records/class_figures_json.h).
SORATOKO_EXPORT("class_figures") int class_figures()
{
    if (!figures)
        figures = classFiguresJson(roll);
    return answerWith(*figures);
}

// A pupil's figures of all time as the records page's JSON
// (records/record_figures_json.h); a summary's pupil has no answers in them.
SORATOKO_EXPORT("class_pupil_figures") int class_pupil_figures(int index)
{
    const ClassPupil *pupil = pupilAt(index);
    return pupil ? answerWith(recordFiguresJson(figuresOf(*pupil))) : answerRefused();
}

// A pupil's chart of all time, as the records page's (records/record_chart.h).
SORATOKO_EXPORT("class_pupil_chart") int class_pupil_chart(int index)
{
    const ClassPupil *pupil = pupilAt(index);
    return pupil ? answerWith(recordChart(figuresOf(*pupil))) : answerRefused();
}

// The class's table for a spreadsheet (class_records/class_csv.h).
SORATOKO_EXPORT("class_csv") int class_csv()
{
    return answerWith(classCsv(roll));
}

// Every hand-in pupil's statements, each step once, made again from the
// entries read, as the records page made them: each statement's JSON one
// given text, pupil after pupil in the class's order.
SORATOKO_EXPORT("class_statements") int class_statements()
{
    std::vector<std::string> statements;
    for (const ClassPupil &pupil : roll.pupils()) {
        if (pupil.fromSummary)
            continue;
        for (std::string &statement : xapiStatementList(pupil.entries, pupil.pupil))
            statements.push_back(std::move(statement));
    }
    giveTexts(std::move(statements));
    return status(PageStatus::Done);
}

// A pupil's wrongly answered questions for the mistake sheets
// (class_records/class_figures_json.h, wrongQuestionsJson).
SORATOKO_EXPORT("class_pupil_wrong") int class_pupil_wrong(int index)
{
    const ClassPupil *pupil = pupilAt(index);
    return pupil ? answerWith(wrongQuestionsJson(*pupil)) : answerRefused();
}
