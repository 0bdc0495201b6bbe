// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The picture first: no sound plays for a picture that failed to load.
void TForm1::RightAnswerFeedback()
{
    loadPicture(texts::kRightPicture);
    PlaySound(texts::kRightSound);
}

void TForm1::WrongAnswerFeedback()
{
    loadPicture(texts::kWrongPicture);
    PlaySound(texts::kWrongSound);
}

// The sound plays on while the window goes on; a new one cuts off the last.
void TForm1::PlaySound(const char *fileName)
{
    MediaPlayer1->play(fileName);
}
