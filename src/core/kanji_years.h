// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// The school year in which a child learns to read a kanji, by the 学年別漢字
// 配当表 of the Course of Study for elementary schools in force since 2020
// (小学校学習指導要領, 平成29年告示, 別表): 1,026 kanji over six years. A
// worksheet puts furigana over every kanji of a later year than its own.

inline constexpr int kFirstSchoolYear = 1;
inline constexpr int kLastSchoolYear = 6;
// A kanji outside the table: a child meets it after elementary school, so
// that every school year reads it with furigana.
inline constexpr int kAfterElementarySchool = 7;

// The kanji of a school year (1 to 6), in the table; empty for any other year.
std::u32string_view kanjiOfYear(int schoolYear);

// Whether a character is a kanji (a CJK unified or compatibility ideograph).
bool isKanji(char32_t character);

// The year of a kanji: 1 to 6, or kAfterElementarySchool for a kanji not in
// the table; nothing for a character that is not a kanji.
std::optional<int> kanjiYear(char32_t character);
