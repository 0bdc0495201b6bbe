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

// What is handed in, made by the core: the table (CSV) for a spreadsheet,
// its headers in this order.
inline constexpr const char *kTableName = "名前";
inline constexpr const char *kTableGroup = "組・番";
inline constexpr const char *kTableTime = "日時";
inline constexpr const char *kTableKind = "種類";
inline constexpr const char *kTableNumber = "番号";
inline constexpr const char *kTableQuestion = "問題";
inline constexpr const char *kTableRightAnswer = "正しい答え";
inline constexpr const char *kTableUnit = "単位";
inline constexpr const char *kTableTyped = "こたえ";
inline constexpr const char *kTableVerdict = "正誤";
inline constexpr const char *kTableFirstTry = "1回目";
inline constexpr const char *kTableSeconds = "かかった秒数";
// The table's cells: a verdict, a revealed answer, a first try or not.
inline constexpr const char *kTableRight = "○";
inline constexpr const char *kTableWrong = "×";
inline constexpr const char *kTableRevealed = "答えを見た";
inline constexpr const char *kTableYes = "はい";
inline constexpr const char *kTableNo = "いいえ";

// The statements' verbs, as a learning record store shows them.
inline constexpr const char *kStatementAnswered = "答えた";
inline constexpr const char *kStatementCompleted = "やりおえた";

// The result card.
inline constexpr const char *kCardTitle = "ソラトコ きろく";
inline constexpr const char *kCardName = "名前";
inline constexpr const char *kCardGroup = "組・番";
inline constexpr const char *kCardPeriod = "いつの分";
inline constexpr const char *kCardPeriodBetween = " 〜 ";
inline constexpr const char *kCardKind = "種類";
inline constexpr const char *kCardQuestions = "問題数";
inline constexpr const char *kCardFirstTryRate = "1回目で正解";
inline constexpr const char *kCardPercent = "％";
inline constexpr const char *kCardNone = "この間のきろくはありません。";
inline constexpr const char *kCardMissed = "よくまちがえた問題と正しい答";
inline constexpr const char *kCardEquals = " ＝ ";
// "<n>回" after a missed question: how often it was got wrong.
inline constexpr const char *kCardTimes = "回";

} // namespace records_texts
