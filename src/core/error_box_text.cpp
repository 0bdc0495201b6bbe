// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/error_box_text.h"

std::string errorBoxText(const std::string &message)
{
    if (message.empty())
        return message;
    // A multi-byte UTF-8 character ends in a continuation byte, above ".".
    const auto last = static_cast<unsigned char>(message.back());
    if (last <= static_cast<unsigned char>('.'))
        return message;
    return message + ".";
}
