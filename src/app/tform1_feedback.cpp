// Pictures and sounds that answer the child, run as steps of the handlers.
#include "tform1.h"

#include "drill_state.h"
#include "program_texts.h"
#include "qt_text.h"

void TForm1::RestingPicture()
{
    loadPicture(texts::kMascotPicture);
    drill().MascotShown = true;
}

// The first key after a right or wrong answer brings the mascot back; the
// message keeps its colour, so after the end of a quiz it stays red.
void TForm1::ReturnRestingPicture()
{
    if (drill().MascotShown)
        return;
    RestingPicture();
    Edit6->setText(qtText(texts::kTypeAnswer));
}

void TForm1::RightAnswerFeedback()
{
    loadPicture(texts::kRightPicture);
}

void TForm1::WrongAnswerFeedback()
{
    loadPicture(texts::kWrongPicture);
}
