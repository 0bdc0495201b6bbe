// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The worksheet maker's window texts, in one place. UTF-8. The command
// line's texts are translated with Qt's tools instead.
namespace sheetTexts {

inline constexpr const char *kTitle = "ソラトコ 問題用紙";

} // namespace sheetTexts
