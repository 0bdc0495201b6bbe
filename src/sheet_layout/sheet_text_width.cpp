// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/sheet_text_width.h"

#include <cmath>

bool isHalfWidth(char32_t character)
{
    // ² and ³ of the textbook units too, as the face draws them.
    return (character >= 0x20 && character <= 0x7e) || character == 0xb2 || character == 0xb3 ||
           (character >= 0xff61 && character <= 0xff9f);
}

std::vector<char32_t> charactersOf(const std::string &text)
{
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        char32_t character = length == 1 ? lead : lead & (0x3f >> (length - 1));
        std::size_t taken = 1;
        for (; taken < length && at + taken < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[at + taken]);
            if ((next & 0xc0) != 0x80)
                break;
            character = (character << 6) | (next & 0x3f);
        }
        characters.push_back(character);
        at += taken;
    }
    return characters;
}

double textEms(const std::string &text)
{
    double ems = 0;
    for (const char32_t character : charactersOf(text))
        ems += isHalfWidth(character) ? 0.5 : 1;
    return ems;
}

std::int32_t sheetFontPixels(double points, double dotsPerInch)
{
    return static_cast<std::int32_t>(points * dotsPerInch / 72 + 0.5);
}

std::int32_t textPixels(const std::string &text, std::int32_t fontPixels)
{
    return static_cast<std::int32_t>(std::ceil(textEms(text) * fontPixels));
}

double pointsToFit(const std::string &text, std::int32_t room, double points, double dotsPerInch)
{
    const double smallest = points / 2;
    while (points > smallest && textPixels(text, sheetFontPixels(points, dotsPerInch)) > room)
        points -= 0.5;
    return points;
}
