// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/pupil.h"
#include "records/record_figures.h"

#include <string>

// The result card a pupil hands in as a picture: 1200 x 1600 pixels, dark
// type of at least 28 pixels on white, so that it reads printed on A4 and on
// a teacher's screen across a room. 名前, 組・番 and the days played; a row
// for each kind played (its label, questions, first-try rate); then the
// questions got wrong most with their right answers, as many as the card
// holds. A text too wide for its place is set smaller, down to 28 pixels,
// then cut with "…".
//
// The card is a JSON array of drawing commands, drawn in order:
//   {"size":[w,h]}                                   the card's size, first
//   {"fill":"#rrggbb","rect":[x,y,w,h]}              a filled rectangle
//   {"stroke":"#rrggbb","width":w,"line":[x1,y1,x2,y2]}  a line
//   {"text":"…","x":x,"y":y,"px":n,"bold":b,"colour":"#rrggbb",
//    "align":"left"|"right"|"center"}                a line of text in the
//      site's font (SoratokoGothic), y its top, x its left end, right end
//      or middle by align
// Widths are reckoned in ems of the font, whose ASCII and half-width
// katakana are half an em and every other character a whole one, each bold
// character a pixel more.
inline constexpr int kCardWidth = 1200;
inline constexpr int kCardHeight = 1600;
inline constexpr int kCardSmallestPixels = 28;

std::string resultCard(const RecordFigures &figures, const Pupil &pupil);
