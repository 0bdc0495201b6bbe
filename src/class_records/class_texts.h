// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class's own texts: the teacher's class page, クラスのきろく, and what
// the class module makes for it. UTF-8; read by the site's build as well
// (web/tools/read_texts.mjs), beside the records' texts, so that every name
// here is the class's own.
namespace class_texts {

// The class page.
inline constexpr const char *kClassPageTitle = "ソラトコ クラスのきろく";
// From here to the camera's texts the words are those of class_page_texts. The two namespaces are
// separate constants: a change to one does not reach the other.
inline constexpr const char *kClassTitle = "クラスのきろく";
inline constexpr const char *kClassToTheMaker = "問題用紙を作る";
inline constexpr const char *kClassChoice = "クラス";
inline constexpr const char *kClassNone = "（クラスがありません）";
inline constexpr const char *kClassNewName = "新しいクラスの名前";
inline constexpr const char *kClassNewNameExample = "例: 3年2組";
inline constexpr const char *kClassMake = "クラスを作る";
inline constexpr const char *kClassDefaultName = "わたしのクラス";
inline constexpr const char *kClassErase = "このクラスを消す";
// Asked first, with kClassEraseSecond as the last warning. It names everything that goes, so it
// has to grow with whatever else a class comes to hold.
inline constexpr const char *kClassEraseFirst = "このクラスの提出ファイルとQRコードをすべてこの端末から消します。よろしいですか？";
inline constexpr const char *kClassEraseSecond = "消したものはもどせません。本当に消しますか？";
inline constexpr const char *kClassEraseNo = "消さない";
inline constexpr const char *kClassEraseYes = "消す";
inline constexpr const char *kClassErased = "クラスを消しました。";
// Speaks of where hand-ins are kept, not of what the teacher sends on, which has its own texts
// further down.
inline constexpr const char *kClassKeptHere = "提出されたきろくは、この端末のブラウザの中だけに置かれます。";
inline constexpr const char *kClassStoreRefused = "このブラウザでは、クラスを保存できません。ページを閉じると消えます。";

inline constexpr const char *kClassAdd = "提出されたきろくを加える";
inline constexpr const char *kClassChooseFiles = "ファイルを選ぶ…";
inline constexpr const char *kClassDropHere = "ここにファイル（.json）をドラッグしてもかまいません。";
// The numbers go between the pieces, the files first and the new answers second. Only new answers
// are meant: a file handed in twice can read "1 ファイル、新しい答え 0 件".
inline constexpr const char *kClassAddedHead = "加えました: ";
inline constexpr const char *kClassAddedFiles = " ファイル、新しい答え ";
inline constexpr const char *kClassAddedTail = " 件";
inline constexpr const char *kClassRefusedNotOurs = "ソラトコの提出ファイルではありません";
// Covers a file cut off on its way as well as a damaged one; both are cured by handing it in
// again.
inline constexpr const char *kClassRefusedBroken = "ファイルがこわれているか、とちゅうで切れています";
inline constexpr const char *kClassRefusedNewer = "新しい版のソラトコで作られたファイルです。このページを新しくしてください";
inline constexpr const char *kClassRefusedTooLarge = "大きすぎるファイルです";
inline constexpr const char *kClassRefusedUnreadable = "ファイルを読めませんでした";
// Ends in a colon and a blank, so what follows is joined on directly.
inline constexpr const char *kClassCodeTaken = "QRコードを加えました: ";

inline constexpr const char *kClassTable = "クラスの表";
inline constexpr const char *kClassTableKind = "表に出す種類";
inline constexpr const char *kClassEveryKind = "すべての種類";
inline constexpr const char *kClassGroup = "組・番";
inline constexpr const char *kClassName = "名前";
inline constexpr const char *kClassKind = "種類";
inline constexpr const char *kClassQuestions = "問題数";
// The same words as kClassCsvFirstTryRight, which heads a count in the CSV table; the name here
// speaks of a rate.
inline constexpr const char *kClassFirstTryRate = "一回目で正解";
inline constexpr const char *kClassLastPlayed = "最後に解いた日";
inline constexpr const char *kClassFromCode = "（QRコード）";
inline constexpr const char *kClassSortHint = "列の見出しのボタンで並べかえます。";
inline constexpr const char *kClassNoPupils = "まだ提出されたきろくがありません。";
inline constexpr const char *kClassPupils = " 人";

inline constexpr const char *kClassMissed = "クラスでまちがいの多い問題";
inline constexpr const char *kClassMistakes = "まちがいの種類";
// The dots leave the row open to higher powers: 1000 times too large belongs to it by its wording
// too.
inline constexpr const char *kClassPowerOfTen = "位取りのまちがい（10倍・100倍…）";
inline constexpr const char *kClassWrongWay = "換算の向きが逆";
inline constexpr const char *kClassSlip = "数字の書きまちがい";
inline constexpr const char *kClassOther = "そのほか";
inline constexpr const char *kClassWeakKinds = "クラスで一回目の正解が少ない種類";

inline constexpr const char *kClassPupil = "一人のきろく";
inline constexpr const char *kClassPupilChoice = "児童";
inline constexpr const char *kClassPupilFromCode = "QRコードで受け取ったきろくです。問題ごとのきろくはありません。";

// Named kClassCsv in class_page_texts, with the same words.
inline constexpr const char *kClassSaveCsv = "クラスの表をCSVで保存";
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
// States the limits 1 and 100, both included, and that fractions are refused. It has to agree with
// the check that shows it.
inline constexpr const char *kClassSheetsBadCount = "問題数は 1〜100 の整数にしてください。";
// 4294967295 is 2^32 - 1, so each value of an unsigned 32-bit seed is allowed, 0 among them.
inline constexpr const char *kClassSheetsBadSeed = "シードは 0〜4294967295 の整数にしてください。";
// The page count goes before it and the seed after it, so that the teacher can note the seed.
inline constexpr const char *kClassSheetsMade = " ページ　シード: ";


// Reading the pupils' QR codes with the device's camera: the button, the
// video, and the line that says what happened.
inline constexpr const char *kQrCameraOpen = "カメラでQRコードを読む";
inline constexpr const char *kQrCameraClose = "カメラを止める";
inline constexpr const char *kQrCameraVideo = "カメラの映像";
inline constexpr const char *kQrCameraStarting = "カメラを準備しています…";
inline constexpr const char *kQrCameraReady = "児童のQRコードをカメラに向けてください。";
inline constexpr const char *kQrCameraStopped = "カメラを止めました。";
inline constexpr const char *kQrTaken = "読み取りました。次のQRコードをどうぞ。";
// Kept apart from kQrTaken so that a code held up twice is not mistaken for a second pupil's.
inline constexpr const char *kQrAlreadyTaken = "このQRコードは、もう読み取ってあります。";
// For a code that could not be read, where trying again helps; kQrRefused is for one that was read
// but is not a record of ours.
inline constexpr const char *kQrAgain = "うまく読み取れませんでした。もう一度カメラに向けてください。";
inline constexpr const char *kQrRefused = "ソラトコのきろくのQRコードではありません。";
// The four camera failures have different ways out. With no camera, or a browser that cannot use
// one, the text points to files; a refused permission points to the browser's settings, and a busy
// camera to the other apps.
inline constexpr const char *kQrNoCamera = "この端末には、使えるカメラがありません。きろくはファイルからも追加できます。";
inline constexpr const char *kQrCameraRefused = "カメラを使うことが許可されていません。ブラウザの設定で、このページにカメラを許可してください。";
inline constexpr const char *kQrCameraBusy = "カメラを使えませんでした。ほかのアプリがカメラを使っていないか確かめてください。";
inline constexpr const char *kQrNoCameraInBrowser = "このブラウザでは、カメラを使えません。きろくはファイルからも追加できます。";

// Sending the class's statements to a Learning Record Store (LRS).
inline constexpr const char *kLrsTitle = "LRS（学習記録ストア）に送る";
inline constexpr const char *kLrsEndpoint = "LRSのアドレス（xAPIのエンドポイント）";
inline constexpr const char *kLrsEndpointExample = "https://lrs.example.jp/data/xAPI";
inline constexpr const char *kLrsKey = "キー";
inline constexpr const char *kLrsSecret = "シークレット";
// A promise about the key and the secret: used while the page is open, stored nowhere. Writing
// either to storage or a log would break it.
inline constexpr const char *kLrsKeptNote = "キーとシークレットは、このページを開いている間だけ使います。どこにも残しません。";
inline constexpr const char *kLrsSend = "クラスのステートメントをLRSに送る";
// Both schemes are named as allowed, so the check behind this line has to take http as well as
// https.
inline constexpr const char *kLrsBadEndpoint = "アドレスには、https:// か http:// で始まるxAPIのエンドポイントを入れてください。";
inline constexpr const char *kLrsNoKey = "キーとシークレットを入れてください。";
inline constexpr const char *kLrsNothing = "送るステートメントがありません。";
// Differs from kLrsNothing: here there are statements, but earlier runs have sent them all.
inline constexpr const char *kLrsAllSentBefore = "どのステートメントも、もう送ってあります。";
// "<done>" and "<total>" between the pieces.
inline constexpr const char *kLrsProgressHead = "送っています… ";
// The number before 件のうち is the whole and the one after it the part, so 40 of 120 reads "送っています…
// 120件のうち 40件".
inline constexpr const char *kLrsProgressOf = "件のうち ";
inline constexpr const char *kLrsProgressTail = "件";
inline constexpr const char *kLrsDone = "送り終わりました。";
// Follows its number without a blank, unlike kClassAddedTail.
inline constexpr const char *kLrsCount = "件";
inline constexpr const char *kLrsTaken = "LRSが受け取ったもの：";
// そのうち makes this a part of the line before it: with 40 taken and 10 of them held already, the
// total stays 40. The skipped and the refused are counted apart from both.
inline constexpr const char *kLrsHeld = "そのうち、LRSにもうあったもの：";
inline constexpr const char *kLrsSkipped = "前に送ってあったので送らなかったもの：";
inline constexpr const char *kLrsRefused = "LRSが受け取らなかったもの：";
inline constexpr const char *kLrsRefusedList = "LRSが受け取らなかったステートメント";
inline constexpr const char *kLrsNotStatement = "ステートメントとして読めません。";
inline constexpr const char *kLrsStoreSays = "LRSからのメッセージ：";
// The reasons for stopping early. A lost connection or an error of the store asks for another try;
// a wrong key or address has to be put right first.
inline constexpr const char *kLrsStoppedNetwork = "LRSにつながらないため、途中で止まりました。アドレスとネットワークを確かめて、もう一度送ってください。";
inline constexpr const char *kLrsStoppedKey = "キーかシークレットがちがうため、LRSが受け付けませんでした。";
inline constexpr const char *kLrsStoppedAddress = "このアドレスにLRSが見つかりません。アドレスを確かめてください。";
inline constexpr const char *kLrsStoppedStore = "LRSがエラーを返したため、途中で止まりました。しばらくしてから、もう一度送ってください。";
inline constexpr const char *kLrsStoppedAnswer = "LRSの答えに、受け取ったと書かれていないステートメントがあったため、止まりました。";
// Rests on xAPI knowing a statement by its id: sent again under the same id it is not stored
// twice. A resend must therefore keep the ids.
inline constexpr const char *kLrsRestLater = "受け取られなかったものは、もう一度送ると送られます。同じステートメントが二つになることはありません。";
// Without the note of what was sent, the next run cannot skip those statements; the same ids keep
// that harmless.
inline constexpr const char *kLrsNotMarked = "送ったことを、このブラウザに書きとめられませんでした。もう一度送っても、同じステートメントが二つになることはありません。";

// The class table for a spreadsheet, its headers in this order.
inline constexpr const char *kClassCsvGroup = "組・番";
inline constexpr const char *kClassCsvName = "名前";
inline constexpr const char *kClassCsvKind = "種類";
inline constexpr const char *kClassCsvQuestions = "問題数";
// A count of questions, not a rate; the rate has the next column.
inline constexpr const char *kClassCsvFirstTryRight = "一回目で正解";
// The percent sign stands in the header, so the cells are bare whole numbers: 7 right of 9 gives
// 77, cut off and not rounded.
inline constexpr const char *kClassCsvRate = "正解率(%)";
inline constexpr const char *kClassCsvLastDay = "最後に解いた日";

} // namespace class_texts
