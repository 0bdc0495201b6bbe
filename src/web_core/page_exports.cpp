// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's exports: one for each thing the user does on the page. Each
// returns a PageStatus: Failed when a step failed, with its error box's text
// as the text given (page_text.h), or with none when a kind's number is out
// of the drill's. Texts from the page come in through text_buffer().
#include "core/drill_state.h"
#include "core/error_box_text.h"
#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/quiz_session.h"
#include "sheet_layout/drill_print_run.h"
#include "web_core/page_face.h"
#include "web_core/page_records.h"
#include "web_core/page_seam.h"
#include "web_core/page_text.h"
#include "web_core/svg_printer.h"

#include <cstddef>
#include <string>

namespace {

DrillState state;
PageFace face;
QuizSession session(state, face);

int reported(const Outcome &outcome)
{
    if (outcome) {
        giveTexts({});
        return status(PageStatus::Done);
    }
    giveText(errorBoxText(outcome.message()));
    return status(PageStatus::Failed);
}

// A kind's number that the page has from kind_count(), or none.
bool isDrillKind(int kind)
{
    return kind >= 0 && kind < drillKindCount();
}

} // namespace

// The kind selector's items, 0 to kind_count() - 1.
SORATOKO_EXPORT("kind_count") int kind_count()
{
    return drillKindCount();
}

// The kind's label as the text given.
SORATOKO_EXPORT("kind_label") int kind_label(int kind)
{
    if (!isDrillKind(kind))
        return answerRefused();
    giveText(questionKind(kind).label);
    return status(PageStatus::Done);
}

SORATOKO_EXPORT("quiz_create") int quiz_create()
{
    return reported(session.create());
}

SORATOKO_EXPORT("quiz_start") int quiz_start(int kind)
{
    if (!isDrillKind(kind))
        return answerRefused();
    return reported(session.start(kind));
}

// A key going down in the answer box whose text, length bytes, is in the
// buffer; the page's input method may have typed full-width digits.
SORATOKO_EXPORT("quiz_key_down") int quiz_key_down(int enter, std::size_t length)
{
    return reported(session.keyDown(enter != 0, halfWidthForms(typedText(length))));
}

SORATOKO_EXPORT("quiz_key_up") void quiz_key_up()
{
    session.keyUp();
}

SORATOKO_EXPORT("quiz_reveal") int quiz_reveal()
{
    return reported(session.reveal());
}

// The count option clicked: Done, or CountBoxShown when the count box must be
// shown, with its caption, prompt and first text as the texts given; its
// answer goes to quiz_count_answered.
SORATOKO_EXPORT("quiz_toggle_count") int quiz_toggle_count()
{
    const std::optional<QuizSession::CountBox> box = session.toggleCountAsking();
    if (!box) {
        giveTexts({});
        return status(PageStatus::Done);
    }
    giveTexts({box->caption, box->prompt, box->text});
    return status(PageStatus::CountBoxShown);
}

// The count box's answer: the text in the buffer, or cancelled.
SORATOKO_EXPORT("quiz_count_answered") int quiz_count_answered(int cancelled, std::size_t length)
{
    return reported(session.countAnswered(cancelled ? std::nullopt : std::optional(halfWidthForms(typedText(length)))));
}

// Whether the quizzes from now on are recorded, each step through the page's
// keep_record, with the device's offset from UTC in minutes.
SORATOKO_EXPORT("quiz_keep_records") void quiz_keep_records(int keep, int zoneMinutes)
{
    session.setRecorder(keep ? &pageRecorder(zoneMinutes) : nullptr);
}

SORATOKO_EXPORT("quiz_set_whole_only") void quiz_set_whole_only(int wholeOnly)
{
    session.setWholeOnly(wholeOnly != 0);
}

// The print button's first box (PrintBox), and the box after the information
// box as it was answered: the page shows each as the window does.
SORATOKO_EXPORT("print_first_box") int print_first_box(int countChosen)
{
    return static_cast<int>(firstPrintBox(countChosen != 0));
}

SORATOKO_EXPORT("print_box_after_information") int print_box_after_information(int answeredOk)
{
    return static_cast<int>(printBoxAfterInformation(answeredOk != 0));
}

// The print button's run after its boxes, confirmed or not: the sheets go to
// the page's add_sheet, then a new quiz of the given kind starts.
SORATOKO_EXPORT("quiz_print") int quiz_print(int confirmed, int kind, double fontAscent)
{
    if (!isDrillKind(kind))
        return answerRefused();
    if (confirmed) {
        session.beginPrinting();
        SvgPrinter printer(SvgPrinter::a4Page(fontAscent));
        if (Outcome printed = printQuizSheets(session, printer); !printed)
            return reported(printed);
    }
    return reported(session.endPrinting(kind));
}
