// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the pupil's records on the web pages, in one place. UTF-8.
namespace texts {

// The drill page: its way to the records, beside the maker's, and what it
// says in the same corner when this device cannot keep them now.
inline constexpr const char *kToTheRecords = "きろく";
inline constexpr const char *kRecordsRefused = "このブラウザでは、いまはきろくをのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。";
inline constexpr const char *kRecordsFull = "きろくをのこす場所がいっぱいです。れんしゅうはこのままつづけられます。先生に知らせてね。";
inline constexpr const char *kRecordsNewer = "新しいソラトコのきろくがあるので、ここにはのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。";

} // namespace texts
