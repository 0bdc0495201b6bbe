// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A list of sets as a teacher writes it, "3,7-9": the sets it names, counted
// from 0, in ascending order, each once. Blanks around the numbers are
// allowed. Nothing when the text is no such list, is empty, or names a set
// that is not among the first `sets`.
std::optional<std::vector<int>> readSetList(std::string_view text, int sets);
