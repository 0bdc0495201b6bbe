// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_options.h"

#include <optional>
#include <string>
#include <string_view>

// The fields that a teacher types into, in the maker's window and on its
// web page, and the kinds' boxes, which a refusal may also name.
enum class MakerField { Count = 0, Sets = 1, Seed = 2, OnlySets = 3, Kinds = 4 };

// What a field holds as both faces read it: the blanks around it are no part
// of it, and full-width digits and signs are their ASCII forms, as an input
// method on gives them. Left empty, このセットだけ means every set of the run,
// and the seed one drawn from the clock.
std::string makerFieldText(std::string_view typed);

// The field's value put into the options, or the message that refuses it,
// in the maker's own words that name the field ("シードは …"). An empty
// このセットだけ takes every set; an empty seed is refused here, and the
// reader of all the choices (maker_choices.h) draws one from the clock
// instead. The kinds have no text: they are refused when options.kinds has
// none. The sets to make are read against options.sets, so the number of
// sets goes first.
std::optional<std::string> readMakerField(MakerField field, std::string_view typed, SheetOptions &options);
