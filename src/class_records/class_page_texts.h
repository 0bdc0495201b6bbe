// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class page's own words (クラスのきろく), for the teacher. UTF-8.
namespace class_page_texts {

inline constexpr const char *kClassPageTitle = "ソラトコ クラスのきろく";
inline constexpr const char *kClassTitle = "クラスのきろく";
inline constexpr const char *kClassToTheMaker = "問題用紙を作る";
inline constexpr const char *kClassChoice = "クラス";
inline constexpr const char *kClassNone = "（クラスがありません）";
inline constexpr const char *kClassNewName = "新しいクラスの名前";
inline constexpr const char *kClassNewNameExample = "例: 3年2組";
inline constexpr const char *kClassMake = "クラスを作る";
inline constexpr const char *kClassDefaultName = "わたしのクラス";
inline constexpr const char *kClassErase = "このクラスを消す";
// The first of two questions before a class is erased; it names what goes, hand-in files and QR
// codes alike. The second warns that nothing can be brought back.
inline constexpr const char *kClassEraseFirst = "このクラスの提出ファイルとQRコードをすべてこの端末から消します。よろしいですか？";
inline constexpr const char *kClassEraseSecond = "消したものはもどせません。本当に消しますか？";
inline constexpr const char *kClassEraseNo = "消さない";
inline constexpr const char *kClassEraseYes = "消す";
inline constexpr const char *kClassErased = "クラスを消しました。";
// Tells the teacher that hand-ins stay in this device's browser. Code that keeps them elsewhere
// would make this line untrue.
inline constexpr const char *kClassKeptHere = "提出されたきろくは、この端末のブラウザの中だけに置かれます。";
// For a browser that cannot keep the class: it then lasts only until the page is closed.
inline constexpr const char *kClassStoreRefused = "このブラウザでは、クラスを保存できません。ページを閉じると消えます。";

inline constexpr const char *kClassAdd = "提出されたきろくを加える";
inline constexpr const char *kClassChooseFiles = "ファイルを選ぶ…";
inline constexpr const char *kClassDropHere = "ここにファイル（.json）をドラッグしてもかまいません。";
// Three pieces around two numbers, with the blanks already in them: 2 files and 15 new answers
// read "加えました: 2 ファイル、新しい答え 15 件".
inline constexpr const char *kClassAddedHead = "加えました: ";
inline constexpr const char *kClassAddedFiles = " ファイル、新しい答え ";
inline constexpr const char *kClassAddedTail = " 件";
// The refusals differ in what the teacher can do: a broken or cut-off file can be handed in again,
// while a newer one asks for this page to be renewed.
inline constexpr const char *kClassRefusedNotOurs = "ソラトコの提出ファイルではありません";
inline constexpr const char *kClassRefusedBroken = "ファイルがこわれているか、とちゅうで切れています";
inline constexpr const char *kClassRefusedNewer = "新しい版のソラトコで作られたファイルです。このページを新しくしてください";
inline constexpr const char *kClassRefusedTooLarge = "大きすぎるファイルです";
inline constexpr const char *kClassRefusedUnreadable = "ファイルを読めませんでした";
inline constexpr const char *kClassCodeTaken = "QRコードを加えました: ";

inline constexpr const char *kClassTable = "クラスの表";
inline constexpr const char *kClassTableKind = "表に出す種類";
inline constexpr const char *kClassEveryKind = "すべての種類";
inline constexpr const char *kClassGroup = "組・番";
inline constexpr const char *kClassName = "名前";
inline constexpr const char *kClassKind = "種類";
inline constexpr const char *kClassQuestions = "問題数";
inline constexpr const char *kClassFirstTryRate = "一回目で正解";
inline constexpr const char *kClassLastPlayed = "最後に解いた日";
inline constexpr const char *kClassFromCode = "（QRコード）";
inline constexpr const char *kClassSortHint = "列の見出しのボタンで並べかえます。";
inline constexpr const char *kClassNoPupils = "まだ提出されたきろくがありません。";
// Follows a number and brings its own blank: "28 人".
inline constexpr const char *kClassPupils = " 人";

inline constexpr const char *kClassMissed = "クラスでまちがいの多い問題";
inline constexpr const char *kClassMistakes = "まちがいの種類";
// The factor is what counts here: 30mm is 3 cm, and 0.3 is wrong by ten.
inline constexpr const char *kClassPowerOfTen = "位取りのまちがい（10倍・100倍…）";
inline constexpr const char *kClassWrongWay = "換算の向きが逆";
inline constexpr const char *kClassSlip = "数字の書きまちがい";
inline constexpr const char *kClassOther = "そのほか";
inline constexpr const char *kClassWeakKinds = "クラスで一回目の正解が少ない種類";

inline constexpr const char *kClassPupil = "一人のきろく";
inline constexpr const char *kClassPupilChoice = "児童";
// A summary carries figures but no answers, so there is nothing to list question by question.
inline constexpr const char *kClassPupilFromCode = "QRコードで受け取ったきろくです。問題ごとのきろくはありません。";

inline constexpr const char *kClassCsv = "クラスの表をCSVで保存";
inline constexpr const char *kClassReport = "クラスの報告を印刷…";
inline constexpr const char *kClassReportHint = "印刷の画面で「PDFに保存」もえらべます。";

inline constexpr const char *kClassSheets = "まちがえた問題のプリント";
inline constexpr const char *kClassSheetsPupils = "プリントを作る児童";
inline constexpr const char *kClassSheetsAll = "全員";
inline constexpr const char *kClassSheetsCount = "1人の問題数";
inline constexpr const char *kClassSheetsSeed = "シード";
inline constexpr const char *kClassSheetsMake = "プリントを印刷…";
inline constexpr const char *kClassSheetsNoPupil = "プリントを作る児童を選んでください。";
inline constexpr const char *kClassSheetsNoMistakes = "選んだ児童には、まちがえた問題がありません。";
// Both ends belong to the range. The numbers are written out in the text, so a changed limit has
// to be changed here too.
inline constexpr const char *kClassSheetsBadCount = "問題数は 1〜100 の整数にしてください。";
// The upper end is 2^32 - 1, the largest unsigned 32-bit number.
inline constexpr const char *kClassSheetsBadSeed = "シードは 0〜4294967295 の整数にしてください。";
inline constexpr const char *kClassSheetsMade = " ページ　シード: ";

} // namespace class_page_texts
