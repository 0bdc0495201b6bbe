// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "drill_state.h"
#include "make_question.h"
#include "module_loader.h"
#include "print_gates.h"
#include "program_error.h"
#include "program_texts.h"
#include "qt_text.h"
#include "random_source.h"
#include "worksheet_layout.h"

namespace {

// Ten questions drawn as in a quiz, each copied right after it was drawn.
SheetBuffer drawSheetQuestions()
{
    SheetBuffer buffer;
    for (SheetEntry &entry : buffer) {
        MakeQuestion();
        const DrillState &state = drill();
        entry = {state.QuestionText, state.AnswerUnit, state.AnswerText};
    }
    return buffer;
}

// A print run held open on the print device for as long as it lives.
class PrintRun {
public:
    explicit PrintRun(PrintDevice &device) : device_(device) { device_.beginRun(); }
    ~PrintRun() { device_.endRun(); }
    PrintRun(const PrintRun &) = delete;
    PrintRun &operator=(const PrintRun &) = delete;

private:
    PrintDevice &device_;
};

} // namespace

PrintDevice &TForm1::printDevice()
{
    if (!printer_) {
        const auto factory = reinterpret_cast<PrintDeviceFactory>(
            resolveModuleFunction(QStringLiteral("soratoko_print"), kPrintDeviceFactory));
        if (!factory)
            throw ProgramError(texts::kPrintModuleMissing);
        printer_.reset(factory());
    }
    return *printer_;
}

// Prints a question sheet and an answer sheet for every ten questions of the
// quiz, then starts a new quiz. An error leaves Printing on and the message
// box saying so, as far as the run had come.
void TForm1::BitBtn1Click()
{
    DrillState &state = drill();
    const bool confirm = CheckBox1->isChecked() || !printInformationAnsweredOk(this);
    if (confirm && printConfirmedWithYes(this)) {
        state.Printing = true;
        // The whole run draws from this one seed; MakeQuestion does not reseed while printing.
        randomSource().reseedFromClock();
        PrintDevice &printer = printDevice();
        const PrintRun run(printer);
        Edit6->setText(qtText(texts::kPrinting));
        printer.setup(this);

        std::int32_t questionCounter = 1;
        do {
            const QSize area = printer.printableArea();
            const PageGeometry page = PageGeometry::ofPrintableArea(area.width(), area.height());
            const SheetBuffer buffer = drawSheetQuestions();
            for (const SheetKind kind : {SheetKind::Question, SheetKind::Answer}) {
                printer.printSheet([&](SheetCanvas &canvas) {
                    drawSheet(canvas, page, buffer, kind, state.QuestionTotal, questionCounter);
                });
            }
        } while (questionCounter <= state.QuestionTotal);
    }
    state.Printing = false;
    Button1Click();
}
