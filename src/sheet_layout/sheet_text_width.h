// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The sheet font is a gothic face of fixed widths (IPAGothic, or the MS
// Gothic it stands in for): what the sheets print of ASCII, half-width
// katakana and the ² and ³ of units is half an em wide, every other
// character a whole em. Boxes are sized and the SVG page's characters
// placed by this rule, so that neither needs a face to measure; the site's
// build holds its font to it.
bool isHalfWidth(char32_t character);

// The characters of a UTF-8 text; a broken sequence counts as one character.
std::vector<char32_t> charactersOf(const std::string &text);

// A text's width in ems of the sheet font.
double textEms(const std::string &text);

// The sheet font's size in device pixels, as every canvas sets it.
std::int32_t sheetFontPixels(double points, double dotsPerInch);

// A text's width in device pixels, in the sheet font of that many pixels.
std::int32_t textPixels(const std::string &text, std::int32_t fontPixels);

// The sheet font's size, from `points` down by half points to half of it at
// the least, at which `text` is no wider than `room` device pixels.
double pointsToFit(const std::string &text, std::int32_t room, double points, double dotsPerInch);
