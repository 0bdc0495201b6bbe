// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Whether two ASCII names are the same in any letter case, as the command
// line takes its names ("MM-CM", "letter").
bool sameIgnoringCase(std::string_view a, std::string_view b);
