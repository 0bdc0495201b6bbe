// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The practice page's texts (れんしゅう), for a child of year 2 who reads
// kana and the kanji of years 1 and 2; the page puts furigana over the rest.
// The verdicts and the feedback's pictures are the drill's (program_texts.h).
// UTF-8.
namespace practice_page_texts {

inline constexpr const char *kToThePractice = "れんしゅう";
inline constexpr const char *kPracticeTitle = "れんしゅう";
inline constexpr const char *kPracticeChooseYear = "何年生？";
inline constexpr const char *kPracticeYearTail = "年";
inline constexpr const char *kPracticeChooseKind = "どれを れんしゅうする？";
inline constexpr const char *kPracticeOtherKind = "ほかの もんだい";
inline constexpr const char *kPracticeAnswer = "こたえる";
inline constexpr const char *kPracticeDelete = "けす";
inline constexpr const char *kPracticePointName = "てん";
inline constexpr const char *kPracticePad = "すうじの ボタン";
inline constexpr const char *kPracticeBoxHead = "こたえ ";
inline constexpr const char *kPracticeQuestion = "もんだい";
inline constexpr const char *kPracticeAgain = "まちがえた もんだいを もう一ど";
inline constexpr const char *kPracticeTryAgain = "もう一ど こたえてみよう。";
inline constexpr const char *kPracticeWhy = "どうして？";
inline constexpr const char *kPracticeNext = "つぎへ";
inline constexpr const char *kPracticeClose = "とじる";
inline constexpr const char *kPracticeTable = "くらいの ひょう";
inline constexpr const char *kPracticeGivenRow = "もんだい";
inline constexpr const char *kPracticeAnswerRow = "こたえ";
inline constexpr const char *kPracticeTypedRow = "きみの こたえ";
// "まちがえた もんだい: 3"
inline constexpr const char *kPracticeWaitingHead = "まちがえた もんだい: ";
// "きょうの れんぞく せいかい: 2 / 5"
inline constexpr const char *kPracticeProgressHead = "きょうの れんぞく せいかい: ";
inline constexpr const char *kPracticeProgressOf = " / ";
inline constexpr const char *kPracticeDone = "きょうは おしまい！ よく できました。";
inline constexpr const char *kPracticeFurigana = "ふりがな";
inline constexpr const char *kPracticeReadAloud = "よみあげ";
inline constexpr const char *kPracticeSettings = "せってい";

} // namespace practice_page_texts
