// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The kinds of question by the names the command line takes and the labels
// the drill window's kind selector shows, indexed as that selector is.
struct KindName {
    const char *name;
    const char *label;
};

const KindName &kindName(int kind);

// The kind index of a name, in any letter case; nothing for an unknown name.
std::optional<int> kindOfName(std::string_view name);

// The name that stands for every kind.
inline constexpr const char *kAllKinds = "all";

// Every name, `all` last, separated by ", ", for messages.
std::string allKindNames();
