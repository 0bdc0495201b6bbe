// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class's own texts: the teacher's class page, クラスのきろく, and what
// the class module makes for it. UTF-8; read by the site's build as well
// (web/tools/read_texts.mjs), beside the records' texts, so that every name
// here is the class's own.
namespace class_texts {

// The class page and its headings.
inline constexpr const char *kClassTitle = "クラスのきろく";
inline constexpr const char *kClassPageTitle = "ソラトコ クラスのきろく";
inline constexpr const char *kClassClasses = "クラス";
inline constexpr const char *kClassNewClass = "新しいクラス";
inline constexpr const char *kClassName = "クラスの名前";
inline constexpr const char *kClassHandIns = "子どもから受け取ったきろく";
inline constexpr const char *kClassAddFiles = "ファイルを加える…";
inline constexpr const char *kClassScanCode = "QRコードを読む";
inline constexpr const char *kClassTable = "クラスの表";
inline constexpr const char *kClassPupil = "子ども";
inline constexpr const char *kClassMostMissed = "クラスでよくまちがえた問題";
inline constexpr const char *kClassMistakeKinds = "まちがいの種類";
inline constexpr const char *kClassPupilDetail = "一人のきろく";
inline constexpr const char *kClassFromSummary = "QRコードのまとめ";
inline constexpr const char *kClassSaveTable = "表をほぞんする（.csv）";
inline constexpr const char *kClassPrintReport = "クラスのまとめを印刷…";
inline constexpr const char *kClassMistakeSheets = "まちがえた問題の用紙";
inline constexpr const char *kClassSendToStore = "LRSに送る";
inline constexpr const char *kClassNone = "まだだれのきろくもありません。";

// What became of a file or a code given to the page.
inline constexpr const char *kClassTaken = "読みこみました。";
inline constexpr const char *kClassNotOurs = "ソラトコのきろくではありません。";
inline constexpr const char *kClassBroken = "ファイルがこわれているか、とちゅうで切れています。";
inline constexpr const char *kClassNewer = "新しいソラトコで作られたきろくです。このページを新しくしてください。";

// The class table for a spreadsheet, its headers in this order.
inline constexpr const char *kClassTableGroup = "組・番";
inline constexpr const char *kClassTableName = "名前";
inline constexpr const char *kClassTableKind = "種類";
inline constexpr const char *kClassTableQuestions = "問題数";
inline constexpr const char *kClassTableFirstTryRight = "一回目で正解";
inline constexpr const char *kClassTableRate = "正解率(%)";
inline constexpr const char *kClassTableLastDay = "最後に解いた日";

} // namespace class_texts
