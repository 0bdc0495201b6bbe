// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every sheet, the drill's and the worksheet maker's, is laid out for a
// 600 dpi printer; each face then scales it to its device, so that it looks
// the same in a PDF, on a printer and in a browser.
inline constexpr double kMakerLayoutDpi = 600;
inline constexpr double kMillimetresPerInch = 25.4;
