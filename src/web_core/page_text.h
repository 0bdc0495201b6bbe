// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#define SORATOKO_EXPORT(name) extern "C" __attribute__((export_name(name)))

// The text the page last wrote into the module's text buffer (exported as
// text_buffer and text_buffer_size, 4 KB, or text_room for a longer one such
// as a year of records), `length` bytes of UTF-8.
std::string typedText(std::size_t length);
// The same, taken out of the buffer, which goes back to its first size: a
// long text is not kept twice.
std::string takeTypedText(std::size_t length);

// The texts an export answers with, which the page reads before its next
// call (given_text_count, given_text and given_text_size): a list is its
// texts one by one, never packed into one.
void giveTexts(std::vector<std::string> texts);
void giveText(std::string text);

// An export's answer: what it made given as its one text (PageStatus::Done),
// or a bad call, with no text (PageStatus::Failed).
int answerWith(std::string text);
int answerRefused();
