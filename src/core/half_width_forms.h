// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A number as typed with a Japanese input method on, which gives full-width
// forms: the digits ０ to ９, the point ．, the signs ＋ and － (and the minus
// sign −), the comma ， and the ideographic blank each become their ASCII
// form, so that they read as the same keys typed without it. Everything
// else is left as typed. UTF-8 in and out; the web pages read every typed
// number through this (the drill window never receives these forms: its
// answer and count boxes keep the input method off).
std::string halfWidthForms(std::string_view typed);
