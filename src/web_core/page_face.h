// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quiz_face.h"

// The web page as the quiz's face. The page fetches and decodes its five
// files once, before the quiz is created, so a picture or a sound is known
// to be there or not when the session asks for it; the texts of the error
// box for one that is not are the program's own.
class PageFace final : public QuizFace {
public:
    void showText(QuizField field, const std::string &text) override;
    void setMessageColour(MessageColour colour) override;
    void focusTypedAnswer() override;
    Outcome showPicture(Picture picture) override;
    Outcome playSound(Sound sound) override;
    // The page's count box answers later, through the session's
    // countAnswered; this synchronous form is never asked of the page.
    std::optional<std::string> askCount(const std::string &caption, const std::string &prompt,
                                        const std::string &text) override;
};
