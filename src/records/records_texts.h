// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The records' own texts: the drill page's way to them and its notices, the
// records page and what the module draws for it. UTF-8; read by the site's
// build as well (web/tools/read_texts.mjs).
namespace records_texts {

// The drill page: its way to the records, beside the maker's, and what it
// says in the same corner when this device cannot keep them now.
inline constexpr const char *kToTheRecords = "きろく";
inline constexpr const char *kRecordsRefused = "このブラウザでは、いまはきろくをのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。";
inline constexpr const char *kRecordsFull = "きろくをのこす場所がいっぱいです。れんしゅうはこのままつづけられます。先生に知らせてね。";
inline constexpr const char *kRecordsNewer = "新しいソラトコのきろくがあるので、ここにはのこせません。れんしゅうはこのままつづけられます。先生に知らせてね。";

// The chart of scores and first-try rates.
inline constexpr const char *kChartName = "日ごとの てんと 1かいめで せいかいした わりあい";
inline constexpr const char *kChartScore = "てん";
inline constexpr const char *kChartFirstTry = "1かいめで せいかい";
inline constexpr const char *kChartLatest = "さいごの 日は ";
inline constexpr const char *kChartMonth = "月";
inline constexpr const char *kChartDay = "日";
inline constexpr const char *kChartNothingYet = "まだ きろくが ありません";

} // namespace records_texts
