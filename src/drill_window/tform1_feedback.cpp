// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the quiz session shows and plays, on the window's controls.
#include "drill_window/tform1.h"

#include "core/quiz_feedback.h"
#include "drill_window/count_box.h"
#include "drill_window/picture_loader.h"
#include "drill_window/qt_text.h"
#include "program_error/program_error.h"

#include <QInputDialog>
#include <QLineEdit>

void TForm1::showText(QuizField field, const std::string &text)
{
    const QString shown = qtText(text);
    switch (field) {
    case QuizField::Question:
        Edit1->setText(shown);
        break;
    case QuizField::TypedAnswer:
        // setText, not clear(): clearing is an edit that the box keeps for
        // undo, and a day of answers would pile them up.
        Edit2->setText(shown);
        break;
    case QuizField::QuestionNumber:
        Edit3->setText(shown);
        break;
    case QuizField::Rate:
        Edit4->setText(shown);
        break;
    case QuizField::AnswerUnit:
        Edit5->setText(shown);
        break;
    case QuizField::Message:
        Edit6->setText(shown);
        break;
    case QuizField::Total:
        Edit7->setText(shown);
        break;
    case QuizField::Answer:
        Edit8->setText(shown);
        break;
    case QuizField::RevealButton:
        Button3->setText(shown);
        break;
    case QuizField::PrintHint:
        BitBtn1->setToolTip(shown);
        break;
    }
}

void TForm1::setMessageColour(MessageColour colour)
{
    setMessageColour(QColor(static_cast<QRgb>(messageRgb(colour))));
}

void TForm1::focusTypedAnswer()
{
    Edit2->setFocus();
}

Outcome TForm1::showPicture(Picture picture)
{
    return outcomeOf([&] { Image1->setPicture(loadBitmapPicture(pictureFile(picture).file)); });
}

// The sound plays on while the window goes on; a new one cuts off the last.
Outcome TForm1::playSound(Sound sound)
{
    return outcomeOf([&] { MediaPlayer1->play(soundFile(sound)); });
}

// One box, made once: making a dialog costs more than a frame.
QInputDialog &TForm1::countBox()
{
    if (!countBox_)
        countBox_ = new CountBox(this);
    return *countBox_;
}

std::optional<std::string> TForm1::askCount(const std::string &caption, const std::string &prompt,
                                            const std::string &text)
{
    QInputDialog &box = countBox();
    box.setWindowTitle(qtText(caption));
    box.setLabelText(qtText(prompt));
    box.setTextValue(qtText(text));
    if (auto *field = box.findChild<QLineEdit *>())
        field->selectAll();
    // Over the window wherever it is now, as a new box would be.
    box.setAttribute(Qt::WA_Moved, false);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return drillText(box.textValue());
}
