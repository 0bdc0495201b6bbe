// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's exports: one for each thing the user does on the page. Each
// returns 0 when it went well and 1 when a step failed, whose error box text
// error_text() then gives. Texts from the page come in through text_buffer().
#include "core/drill_state.h"
#include "core/error_box_text.h"
#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "core/quiz_session.h"
#include "sheet_layout/print_run.h"
#include "web_core/page_face.h"
#include "web_core/page_records.h"
#include "web_core/page_text.h"
#include "web_core/svg_printer.h"

#include <cstddef>
#include <string>

namespace {

DrillState state;
PageFace face;
QuizSession session(state, face);

std::string errorText;
std::string countText;

int reported(const Outcome &outcome)
{
    if (outcome)
        return 0;
    errorText = errorBoxText(outcome.message());
    return 1;
}

} // namespace

SORATOKO_EXPORT("error_text") const char *error_text()
{
    return errorText.data();
}

SORATOKO_EXPORT("error_text_size") std::size_t error_text_size()
{
    return errorText.size();
}

// The kind selector's items, 0 to kind_count() - 1, UTF-8 up to their first 0.
SORATOKO_EXPORT("kind_count") int kind_count()
{
    return drillKindCount();
}

SORATOKO_EXPORT("kind_label") const char *kind_label(int kind)
{
    return kind >= 0 && kind < drillKindCount() ? questionKind(kind).label : "";
}

SORATOKO_EXPORT("quiz_create") int quiz_create()
{
    return reported(session.create());
}

SORATOKO_EXPORT("quiz_start") int quiz_start(int kind)
{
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

// The count option clicked: 0 when it is done, 2 when the count box must be
// shown, with count_box_text(0 to 2) as its caption, prompt and first text;
// its answer goes to quiz_count_answered.
SORATOKO_EXPORT("quiz_toggle_count") int quiz_toggle_count()
{
    const std::optional<QuizSession::CountBox> box = session.toggleCountAsking();
    if (!box)
        return 0;
    countText = box->caption + '\n' + box->prompt + '\n' + box->text;
    return 2;
}

SORATOKO_EXPORT("count_box_text") const char *count_box_text()
{
    return countText.data();
}

SORATOKO_EXPORT("count_box_text_size") std::size_t count_box_text_size()
{
    return countText.size();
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

// Whether the print button goes on to ask "印刷を開始しますか？": the page's
// information box has only OK, so only a chosen count leads there.
SORATOKO_EXPORT("print_asks_confirmation") int print_asks_confirmation(int countChosen)
{
    return printAsksConfirmation(countChosen != 0, [] { return true; }) ? 1 : 0;
}

// The print button's run after its boxes, confirmed or not: the sheets go to
// the page's add_sheet, then a new quiz of the given kind starts.
SORATOKO_EXPORT("quiz_print") int quiz_print(int confirmed, int kind, double fontAscent)
{
    if (confirmed) {
        session.beginPrinting();
        SvgPrinter printer(SvgPrinter::a4Page(fontAscent));
        if (Outcome printed = printQuizSheets(session, printer); !printed)
            return reported(printed);
    }
    return reported(session.endPrinting(kind));
}
