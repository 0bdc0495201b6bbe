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

// The records page, きろく.
inline constexpr const char *kRecordsTitle = "きろく";
inline constexpr const char *kRecordsPageTitle = "ソラトコ きろく";
inline constexpr const char *kRecordsLoading = "きろくを読んでいます…";
inline constexpr const char *kRecordsNone = "この間のきろくはありません。";
inline constexpr const char *kRecordsStoreRefused = "このブラウザでは、きろくをのこせません。";
inline constexpr const char *kRecordsNotKept = "このブラウザは、きろくを消してしまうことがあります。ときどき「先生に出す」で先生にわたしてください。";
// "<n>こ" between the two halves.
inline constexpr const char *kRecordsNewerHead = "新しいソラトコで作られたきろくが ";
inline constexpr const char *kRecordsNewerTail = "こあります。このページでは見られません。";
inline constexpr const char *kRecordsBrokenHead = "読めないきろくが ";
inline constexpr const char *kRecordsBrokenTail = "こあります。";
inline constexpr const char *kRecordsPupil = "自分のこと";
inline constexpr const char *kRecordsName = "名前";
inline constexpr const char *kRecordsGroup = "組・番";
inline constexpr const char *kRecordsGroupExample = "れい：3年2組 15番";
inline constexpr const char *kRecordsPupilKept = "書かなくてもかまいません。この端末の中だけにのこります。";
inline constexpr const char *kRecordsPeriod = "いつの分";
inline constexpr const char *kRecordsSinceHandIn = "この前に出してから";
inline constexpr const char *kRecordsToday = "今日";
inline constexpr const char *kRecordsThisWeek = "今週";
inline constexpr const char *kRecordsEverything = "全部";
inline constexpr const char *kRecordsDays = "やった日";
inline constexpr const char *kRecordsDay = "日";
inline constexpr const char *kRecordsMonth = "月";
inline constexpr const char *kRecordsKindsPlayed = "やった種類";
inline constexpr const char *kRecordsQuestions = "問題数";
inline constexpr const char *kRecordsFirstTryRate = "1回目で正解";
inline constexpr const char *kRecordsScores = "点数";
inline constexpr const char *kRecordsChart = "点数のうつりかわり";
inline constexpr const char *kRecordsMissed = "よくまちがえた問題";
inline constexpr const char *kRecordsQuestion = "問題";
inline constexpr const char *kRecordsRightAnswer = "正しい答";
inline constexpr const char *kRecordsWrongTimes = "まちがえた回数";
inline constexpr const char *kRecordsByKind = "種類ごとのせいせき";
inline constexpr const char *kRecordsKind = "種類";
inline constexpr const char *kRecordsQuizzes = "回数";
inline constexpr const char *kRecordsLastPlayed = "さいごにやった日";
inline constexpr const char *kRecordsTrend = "ようす";
inline constexpr const char *kRecordsTrendUp = "上がっている";
inline constexpr const char *kRecordsTrendDown = "下がっている";
inline constexpr const char *kRecordsTrendSteady = "かわらない";
inline constexpr const char *kRecordsTrendUnknown = "まだわからない";
inline constexpr const char *kRecordsTimes = "回";
inline constexpr const char *kRecordsPercent = "％";
inline constexpr const char *kRecordsQrCode = "QRコード";
inline constexpr const char *kRecordsQrCaption = "先生のタブレットでこのQRコードを読むと、この間のまとめがわたせます。";
inline constexpr const char *kRecordsDelete = "きろくを全部消す";
inline constexpr const char *kRecordsDeleteFirst = "この端末のきろくを全部消しますか？";
inline constexpr const char *kRecordsDeleteSecond = "本当に消しますか？ 消したきろくは、もとにもどせません。";
inline constexpr const char *kRecordsDeleteYes = "消す";
inline constexpr const char *kRecordsDeleteNo = "やめる";
inline constexpr const char *kRecordsDeleted = "きろくを全部消しました。";

// Handing in, 先生に出す.
inline constexpr const char *kHandIn = "先生に出す";
inline constexpr const char *kHandInFiles = "出すファイル";
inline constexpr const char *kHandInStatements = "きろく（.json）";
inline constexpr const char *kHandInTable = "表（.csv）";
inline constexpr const char *kHandInCard = "カード（.png）";
inline constexpr const char *kHandInMake = "ファイルを作る";
inline constexpr const char *kHandInShare = "先生にわたす";
inline constexpr const char *kHandInSave = "ほぞんする";
inline constexpr const char *kHandInSaveEach = "ファイルを一つずつほぞんして、先生にわたしてください。";
inline constexpr const char *kHandInClose = "とじる";
inline constexpr const char *kHandInChooseFile = "ファイルを一つ以上えらんでください。";
inline constexpr const char *kHandInDone = "先生に出しました。";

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
