// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/quiz_feedback.h"

#include "core/program_texts.h"

PictureFile pictureFile(Picture picture)
{
    switch (picture) {
    case Picture::Right: return {texts::kRightPicture, texts::kRightPictureName};
    case Picture::Wrong: return {texts::kWrongPicture, texts::kWrongPictureName};
    case Picture::Resting: break;
    }
    return {texts::kMascotPicture, texts::kMascotPictureName};
}

const char *soundFile(Sound sound)
{
    return sound == Sound::Right ? texts::kRightSound : texts::kWrongSound;
}

std::uint32_t messageRgb(MessageColour colour)
{
    return colour == MessageColour::Red ? 0xff0000 : 0x008080;
}
