// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/half_width_forms.h"

#include <cstddef>

namespace {

// The three UTF-8 bytes of a character from U+0800 to U+FFFF.
constexpr bool isThreeBytes(std::string_view text, std::size_t at, unsigned code)
{
    // The length is tested first, so that a character cut off at the end is not read past. U+FF10
    // gives the bytes EF BC 90; the casts matter where char is signed.
    return at + 2 < text.size() && static_cast<unsigned char>(text[at]) == (0xE0 | (code >> 12)) &&
           static_cast<unsigned char>(text[at + 1]) == (0x80 | ((code >> 6) & 0x3F)) &&
           static_cast<unsigned char>(text[at + 2]) == (0x80 | (code & 0x3F));
}

constexpr unsigned kFullWidthZero = 0xFF10;
constexpr unsigned kIdeographicBlank = 0x3000;
constexpr unsigned kMinusSign = 0x2212;

struct FullWidthForm {
    unsigned code;
    char ascii;
};

constexpr FullWidthForm kSigns[] = {
    {0xFF0E, '.'}, {0xFF0B, '+'}, {0xFF0D, '-'}, {kMinusSign, '-'}, {0xFF0C, ','}, {kIdeographicBlank, ' '},
};

} // namespace

// Three bytes become one or a byte is copied, so the result is never longer than the input: "１．５"
// shrinks from nine bytes to "1.5".
std::string halfWidthForms(std::string_view typed)
{
    std::string ascii;
    ascii.reserve(typed.size());
    for (std::size_t at = 0; at < typed.size();) {
        // Zero means no match yet and keeps later candidates from being tried.
        char form = 0;
        for (unsigned digit = 0; digit < 10 && !form; ++digit) {
            if (isThreeBytes(typed, at, kFullWidthZero + digit))
                form = static_cast<char>('0' + digit);
        }
        for (const FullWidthForm &sign : kSigns) {
            if (!form && isThreeBytes(typed, at, sign.code))
                form = sign.ascii;
        }
        if (form) {
            ascii += form;
            at += 3;
        } else {
            // Other characters pass byte by byte; their continuation bytes cannot start a match,
            // as the forms begin with E2, E3 or EF.
            ascii += typed[at];
            at += 1;
        }
    }
    return ascii;
}
