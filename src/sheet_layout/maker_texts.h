// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The worksheet maker's texts in its window, on its web page and on its
// sheets, in one place. UTF-8. The command line's texts are translated with
// Qt's tools instead.
namespace sheetTexts {

inline constexpr const char *kTitle = "ソラトコ 問題用紙";
inline constexpr const char *kSaveTitle = "PDFに保存";
inline constexpr const char *kPdfFilter = "PDF (*.pdf)";
// 問題用紙_<kinds>_シード<seed>.pdf
inline constexpr const char *kFileNameHead = "問題用紙_";
inline constexpr const char *kFileNameSeed = "_シード";
inline constexpr const char *kFileNameKinds = "種類";
inline constexpr const char *kSaved = "保存しました: ";
inline constexpr const char *kPrinted = "印刷に送りました";
inline constexpr const char *kSeedLine = "シード: ";
inline constexpr const char *kPages = "ページ";
inline constexpr const char *kChooseKind = "問題の種類を一つ以上選んでください。";
inline constexpr const char *kBadCount = "問題数は 1〜%1 の整数にしてください。";
inline constexpr const char *kBadSetCount = "セット数は 1〜%1 の整数にしてください。";
inline constexpr const char *kBadSeed = "シードは 0〜4294967295 の整数にしてください。";
inline constexpr const char *kBadSets = "セットは 1〜%1 の番号を、3,7-9 のように書いてください。";
inline constexpr const char *kWriting = "用紙を作っています…";
inline constexpr const char *kPrintFailed = "印刷できませんでした。";
// The web page's own: the browser's print dialog also saves a PDF.
inline constexpr const char *kPrintOrSave = "印刷の画面で「PDFに保存」もえらべます。";
inline constexpr const char *kToTheDrill = "ドリルへ";
inline constexpr const char *kToTheMaker = "問題用紙を作る（先生用）";
inline constexpr const char *kToTheClass = "クラスのきろく";

// The worksheet layout's title line and fields (maker_worksheet.h).
inline constexpr const char *kWorksheetTitle = "単位の換算";
inline constexpr const char *kWorksheetAnswerTitle = "単位の換算\u3000こたえ";
inline constexpr const char *kClassField = "\u3000\u3000組\u3000\u3000番";
inline constexpr const char *kNameField = "名前";
inline constexpr const char *kDateField = "\u3000\u3000月\u3000\u3000日";
inline constexpr const char *kScoreField = "点";
// The score box of a page of 24 questions: "　／24点".
inline constexpr const char *kScoreOutOf = "\u3000／";
// The classroom worksheet's line under the fields.
inline constexpr const char *kWorksheetInstruction = "□にあてはまる数を書きましょう。";
// "2 / 3": the page among the set's pages of its kind.
inline constexpr const char *kWorksheetPageOf = " / ";
// A row, "( 7) 5 mm = 　　　　cm" with room for the answer, or "( 7) 5 mm =
// 0.5 cm" as the drill's answer sheet has it.
inline constexpr const char *kWorksheetNumberHead = "(";
inline constexpr const char *kWorksheetNumberTail = ") ";
inline constexpr const char *kWorksheetAnswerRoom = " = \u3000\u3000\u3000\u3000";
// Every page's footer: "こたえ　セット 2/30　シード 4711" (maker_job_plan.h).
inline constexpr const char *kFooterAnswers = "こたえ\u3000";
inline constexpr const char *kFooterSet = "セット ";
inline constexpr const char *kFooterSetOf = "/";
inline constexpr const char *kFooterSeed = "\u3000シード ";
// An answer page's options under the footer, as the command line takes
// them: "--kind mm-cm --count 10 --sets 30 --seed 4711" (maker_job_plan.h).
inline constexpr const char *kOptionKind = "--kind";
inline constexpr const char *kOptionNumbersOfGrade = "--numbers-of-grade";
inline constexpr const char *kOptionCount = "--count";
inline constexpr const char *kOptionSets = "--sets";
inline constexpr const char *kOptionSeed = "--seed";
inline constexpr const char *kOptionWhole = "--whole";
inline constexpr const char *kOptionPaper = "--paper";
inline constexpr const char *kOptionAnswers = "--answers";
inline constexpr const char *kOptionLayout = "--layout";

// A set made from a pupil's mistakes (mistake_sheets.h): its footer,
// "こたえ　山田 花子さんのセット　シード 4711", with "セット" alone for a
// pupil without a name; and the line that names the pupils who got nothing
// wrong, "まちがえた問題がないので、用紙はありません：山田 花子、佐藤 一郎".
inline constexpr const char *kPupilSetOf = "さんの";
inline constexpr const char *kPupilSet = "セット";
inline constexpr const char *kNoMistakes = "まちがえた問題がないので、用紙はありません：";
inline constexpr const char *kNoMistakesBetween = "、";
inline constexpr const char *kPupilWithoutName = "（名前なし）";

} // namespace sheetTexts
