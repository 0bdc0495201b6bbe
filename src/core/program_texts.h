// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own texts, in one place. UTF-8.
namespace texts {

inline constexpr const char *kApplicationTitle = "ソラトコ";
inline constexpr const char *kWindowCaption = "ソラトコ  Ver3.00 R2";

inline constexpr const char *kChooseAndStart = "問題を選んでｽﾀｰﾄﾎﾞﾀﾝ！";
inline constexpr const char *kTypeAnswer = "答えを入れてリターン";
inline constexpr const char *kPrintHint = "問題を印刷";
inline constexpr const char *kSeeAnswerEarly = "答を見る";
inline constexpr const char *kSeeAnswer = "せいかいを見る";
inline constexpr const char *kNextQuestion = "次をやる";
inline constexpr const char *kRight = "せいかいです！！";
inline constexpr const char *kWrong = "ちがうよ！";
inline constexpr const char *kQuizOverHead = "おしまいです。";
inline constexpr const char *kQuizOverTail = "点です。";
inline constexpr const char *kCountCaption = "問題数を決めます";
inline constexpr const char *kCountPrompt = "何問やりますか？ OKはマウスでクリック！";
inline constexpr const char *kCountDefault = "10";
inline constexpr const char *kPrinting = "印刷中です";

inline constexpr const char *kFileOpenErrorHead = "ファイル ";
inline constexpr const char *kFileOpenErrorTail = " は開けません";
inline constexpr const char *kBadBitmap = "ビットマップイメージが不正です";
// "ファイル %s の絵は大きすぎて表示できません": a picture larger than Qt shows,
// or a file larger than such a picture takes; the file name goes between.
inline constexpr const char *kPictureTooLargeTail = " の絵は大きすぎて表示できません";
inline constexpr const char *kUnknownError = "原因不明のエラー";

// Sound files that cannot be played; the file name goes in front.
inline constexpr const char *kSoundNotWave = " はWAVEファイルではありません";
inline constexpr const char *kSoundCutShort = " は途中で切れています";
inline constexpr const char *kSoundEmpty = " は空です";
inline constexpr const char *kSoundBroken = " は壊れています";
// A file larger than a wave file can be.
inline constexpr const char *kSoundTooLarge = " は大きすぎて鳴らせません";
// "%s の形式（4チャンネル）には対応していません": what is unsupported goes in the brackets.
inline constexpr const char *kSoundFormatHead = " の形式（";
inline constexpr const char *kSoundFormatTail = "）には対応していません";
inline constexpr const char *kSoundCoding = "符号化方式";
inline constexpr const char *kSoundChannels = "チャンネル";
inline constexpr const char *kSoundRate = "Hz";

// Printing worksheets.
inline constexpr const char *kInformationTitle = "情報";
inline constexpr const char *kWarningTitle = "警告";
inline constexpr const char *kOkButton = "OK";
inline constexpr const char *kYesButton = "はい(&Y)";
inline constexpr const char *kNoButton = "いいえ(&N)";
inline constexpr const char *kCancelButton = "キャンセル";
inline constexpr const char *kPrintInformation = "このボタンは、問題を印刷するボタンです。\r\n\n問題数を決めてから選んでください";
inline constexpr const char *kPrintConfirmation = "このボタンは\u3000問題を印刷するボタンです。\r\n\n印刷を開始しますか？";
inline constexpr const char *kNameLabel = "なまえ";
// A question sheet's row, "    5 mm(cm) =", and an answer sheet's,
// "    5 mm =   0.5 cm": the question, then the answer's unit in brackets, or
// the answer and its unit.
inline constexpr const char *kSheetUnitHead = "(";
inline constexpr const char *kSheetUnitTail = ") =";
inline constexpr const char *kSheetEquals = " = ";
inline constexpr const char *kSheetUnitGap = " ";
inline constexpr const char *kNoDefaultPrinter = "デフォルト プリンタが存在しません";
inline constexpr const char *kPrinterNotValid = "選択したプリンタは有効ではありません";
inline constexpr const char *kPrintingInProgress = "現在印刷中です";

// The plugins that sound and printing are loaded from after start-up.
inline constexpr const char *kSoundModuleMissing = "音を鳴らす部品（libsoratoko_sound.so）が見つかりません";
inline constexpr const char *kPrintModuleMissing = "印刷する部品（libsoratoko_print.so）が見つかりません";

// Asset files, read by bare names from the working directory at each use.
inline constexpr const char *kMascotPicture = "mascot.bmp";
inline constexpr const char *kRightPicture = "maru1.bmp";
inline constexpr const char *kWrongPicture = "batu1.bmp";
inline constexpr const char *kRightSound = "maru1.wav";
inline constexpr const char *kWrongSound = "batu1.wav";
// The pictures as a screen reader names them on the web page.
inline constexpr const char *kMascotPictureName = "くものマスコット";
inline constexpr const char *kRightPictureName = "まる";
inline constexpr const char *kWrongPictureName = "ばつ";

} // namespace texts
