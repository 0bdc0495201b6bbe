// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_core/page_face.h"

#include "core/program_texts.h"
#include "core/quiz_feedback.h"
#include "web_core/page_imports.h"
#include "web_core/page_seam.h"

#include <string_view>

namespace {

// The page names its controls as the drill window's form does.
std::string_view controlOf(QuizField field)
{
    switch (field) {
    case QuizField::Question: return "Edit1";
    case QuizField::TypedAnswer: return "Edit2";
    case QuizField::QuestionNumber: return "Edit3";
    case QuizField::Rate: return "Edit4";
    case QuizField::AnswerUnit: return "Edit5";
    case QuizField::Message: return "Edit6";
    case QuizField::Total: return "Edit7";
    case QuizField::Answer: return "Edit8";
    case QuizField::RevealButton: return "Button3";
    case QuizField::PrintHint: break;
    }
    return "BitBtn1.hint";
}

Outcome cannotOpen(std::string_view fileName)
{
    return Outcome::failure(std::string(texts::kFileOpenErrorHead) + std::string(fileName) + texts::kFileOpenErrorTail);
}

} // namespace

void PageFace::showText(QuizField field, const std::string &text)
{
    const std::string_view control = controlOf(field);
    page_show_text(control.data(), control.size(), text.data(), text.size());
}

void PageFace::setMessageColour(MessageColour colour)
{
    page_set_message_colour(static_cast<int>(messageRgb(colour)));
}

void PageFace::focusTypedAnswer()
{
    page_focus_typed_answer();
}

Outcome PageFace::showPicture(Picture picture)
{
    const PictureFile shown = pictureFile(picture);
    const std::string_view file = shown.file;
    const std::string_view name = shown.name;
    switch (page_show_picture(file.data(), file.size(), name.data(), name.size())) {
    case static_cast<int>(FileStatus::Done): return {};
    case static_cast<int>(FileStatus::NotFetched): return cannotOpen(file);
    default: return Outcome::failure(texts::kBadBitmap);
    }
}

Outcome PageFace::playSound(Sound sound)
{
    const std::string_view file = soundFile(sound);
    switch (page_play_sound(file.data(), file.size())) {
    case static_cast<int>(FileStatus::Done): return {};
    case static_cast<int>(FileStatus::NotFetched): return cannotOpen(file);
    default: return Outcome::failure(std::string(file) + texts::kSoundBroken);
    }
}

std::optional<std::string> PageFace::askCount(const std::string &, const std::string &, const std::string &text)
{
    return text;
}
