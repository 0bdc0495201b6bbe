// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_options.h"

#include <optional>
#include <string_view>

// The maker's names of its choices, as its command line reads them (in any
// letter case) and as the answer key prints them: A4, B5, Letter, B4, A3; pairs,
// end, none; drill, worksheet.
const char *nameOf(Paper paper);
const char *nameOf(AnswerOrder order);
const char *nameOf(SheetLayout layout);

std::optional<Paper> paperNamed(std::string_view name);
std::optional<AnswerOrder> answerOrderNamed(std::string_view name);
std::optional<SheetLayout> layoutNamed(std::string_view name);
