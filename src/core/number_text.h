// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Fixed-point text of a question's number: `decimals` digits after the point,
// padded with leading blanks to `width`, then the trailing zeros of the decimal
// part removed (and the point with them when no decimal is left). The leading
// blanks stay: they line the numbers up on screen and on the printed sheets.
std::string NumberText(double value, int width, int decimals);
