// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// What the page gives the module: its "page" imports. Texts are UTF-8,
// pointer and length into the module's memory, valid during the call.
#define SORATOKO_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {
// The text of a control, named as on the drill window's form: an edit box's
// text, a button's caption, or "BitBtn1.hint" for the print button's hint.
SORATOKO_PAGE_IMPORT("show_text")
void page_show_text(const char *control, std::size_t controlLength, const char *text, std::size_t length);
// The message box's text colour, 0xRRGGBB.
SORATOKO_PAGE_IMPORT("set_message_colour") void page_set_message_colour(int colour);
SORATOKO_PAGE_IMPORT("focus_typed_answer") void page_focus_typed_answer();
// The picture or sound of this file name, shown or started, a picture
// with the name a screen reader gives it; a FileStatus (page_seam.h).
SORATOKO_PAGE_IMPORT("show_picture")
int page_show_picture(const char *file, std::size_t length, const char *name, std::size_t nameLength);
SORATOKO_PAGE_IMPORT("play_sound") int page_play_sound(const char *file, std::size_t length);
// A sheet of the print run, as one <svg> element.
SORATOKO_PAGE_IMPORT("add_sheet") void page_add_sheet(const char *svg, std::size_t length);
// One step of a quiz, as the JSON of its record, to keep on the device.
SORATOKO_PAGE_IMPORT("keep_record") void page_keep_record(const char *json, std::size_t length);
}
