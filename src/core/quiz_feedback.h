// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quiz_face.h"

#include <cstdint>

// What each face shows and plays for the session's pictures, sounds and
// message colours: the same files and colours in the window and on the page.
struct PictureFile {
    const char *file;
    const char *name; // for a screen reader
};

PictureFile pictureFile(Picture picture);
const char *soundFile(Sound sound);
// As 0xRRGGBB.
std::uint32_t messageRgb(MessageColour colour);
