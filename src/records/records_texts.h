// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the pupil's records on the web pages, in one place. UTF-8.
namespace texts {

// The drill page's way to the records, beside the maker's.
inline constexpr const char *kToTheRecords = "きろく";

} // namespace texts
