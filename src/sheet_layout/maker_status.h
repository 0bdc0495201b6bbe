// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_options.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the maker tells the teacher once sheets are made, and the names it
// offers for them, for its window and its web page alike. UTF-8.

// How a job ended: saved to a file or sent to the printer by the window, or
// laid out on the page before the browser's print dialog opens.
enum class MakerOutcome { Saved, Printed, Laid };

// The status line under the buttons: what became of the sheets, their seed
// (so that the same sheets can be made again) and their pages. `path` is the
// saved file's, as the teacher's system writes it; the others have none.
std::string makerStatusLine(MakerOutcome outcome, std::string_view path, std::uint32_t seed, int pages);

// The page's line while it lays out a long job.
std::string makerProgressLine(int laid, int total);

// The file name the window's save dialog offers: 問題用紙_<kinds>_シード<seed>.pdf,
// the kinds as one kind's name, "all" or their number.
std::string makerFileName(const SheetOptions &options);

// The page's title while its sheets are shown: the browser's print dialog
// offers it as the name of a PDF.
std::string makerDocumentTitle(std::uint32_t seed);
