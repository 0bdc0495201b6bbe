// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <optional>
#include <string>

// The boxes of the drill window, by what they show. The window's names for
// them are given for each; the web page has boxes of the same names.
enum class QuizField {
    Question,       // Edit1: the question with its unit
    TypedAnswer,    // Edit2: where the child types, cleared for each question
    QuestionNumber, // Edit3
    Rate,           // Edit4: the correct rate in percent
    AnswerUnit,     // Edit5
    Message,        // Edit6: the message to the child
    Total,          // Edit7: the number of questions of the quiz
    Answer,         // Edit8: the revealed answer
    RevealButton,   // Button3's caption
    PrintHint,      // BitBtn1's hint
};

enum class MessageColour { Teal, Red };
enum class Picture { Resting, Right, Wrong };
enum class Sound { Right, Wrong };

// What a quiz needs of the face it runs on: the drill window or the web page.
// The session calls these as the steps of the rules; a face only shows and
// plays what it is told, and tells what the user chose when asked.
class QuizFace {
public:
    virtual ~QuizFace() = default;

    virtual void showText(QuizField field, const std::string &text) = 0;
    virtual void setMessageColour(MessageColour colour) = 0;
    virtual void focusTypedAnswer() = 0;

    // The picture's file read afresh and shown in place of the one on show;
    // one that cannot be read leaves the one on show and fails.
    virtual Outcome showPicture(Picture picture) = 0;
    // Stops the sound still playing and starts this one without waiting;
    // a sound that cannot be played fails.
    virtual Outcome playSound(Sound sound) = 0;

    // The count box: a modal box with this caption, prompt and text, whose
    // text the user can change. Nothing when it was cancelled.
    virtual std::optional<std::string> askCount(const std::string &caption, const std::string &prompt,
                                                const std::string &text) = 0;
};
