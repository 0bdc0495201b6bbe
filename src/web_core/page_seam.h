// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The codes that cross between the core's module and its pages, each with
// its number: the site's build reads every enum here (and the maker's fields,
// maker_fields.h, and the print button's boxes, drill_print_run.h) into the
// pages' TypeScript, so that none is written twice.

// What an export returns. Failed: the step failed, and error_text() gives
// its box's text; a page's number out of its range is refused with Failed
// and no text.
enum class PageStatus { Done = 0, Failed = 1, CountBoxShown = 2 };

// A status as an export returns it.
constexpr int status(PageStatus status)
{
    return static_cast<int>(status);
}

// What the page's show_picture and play_sound return.
enum class FileStatus { Done = 0, NotFetched = 1, NotDecoded = 2 };

// The maker's choices besides its fields: whole numbers only (0 or 1), or an
// item of its box, counted from 0 in the core's lists (sheet_options.h).
enum class MakerChoice { WholeOnly = 0, Answers = 1, Paper = 2, Layout = 3, Numbers = 4 };

// A measure of the chosen paper, in millimetres.
enum class PaperMeasure { Width = 0, Height = 1 };

// What became of a pupil's hand-in or QR code given to the class module
// (class_records/hand_in_reading.h): taken into the class, no file or code
// of ours, a broken file, or one of a newer version than this page's.
enum class HandInStatus { Taken = 0, NotOurs = 1, Broken = 2, Newer = 3 };

constexpr int status(HandInStatus status)
{
    return static_cast<int>(status);
}
