// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The practice page's own texts, for the eye and for the ear. UTF-8. A child
// of year 2 reads them without furigana: their kanji are of years 1 and 2.
namespace practice_texts {

// Lines of numbers: "1m = 100cm", "100cm + 20cm = 120cm".
inline constexpr const char *kEquals = " = ";
inline constexpr const char *kPlus = " + ";

// The place-value table's columns: a unit's own ones place is named by the
// unit ("m"), a place between by what one digit there is worth, in brackets
// ("(10cm)"). A plain decimal's ones place (割合) is "1".
inline constexpr const char *kPlaceHead = "(";
inline constexpr const char *kPlaceTail = ")";
inline constexpr const char *kBareDecimalOnes = "1";

// A power of ten off: "こたえが 10ばい 多すぎます。", "こたえが 100ばい 少なすぎます。".
inline constexpr const char *kPowerHead = "こたえが ";
inline constexpr const char *kPowerTooMany = "ばい 多すぎます。";
inline constexpr const char *kPowerTooFew = "ばい 少なすぎます。";
// The conversion done the other way round; the smaller unit goes between:
// "むきが ぎゃくです。cmの かずの ほうが 大きく なります。".
inline constexpr const char *kWrongWayHead = "むきが ぎゃくです。";
inline constexpr const char *kWrongWayTail = "の かずの ほうが 大きく なります。";

// For the ear: "3.5メートルは なんセンチメートルですか。",
// "1メートルは 100センチメートルです。", "100センチメートル たす 20センチメートル".
inline constexpr const char *kSpokenIs = "は ";
inline constexpr const char *kSpokenPlus = " たす ";
inline constexpr const char *kSpokenStatementEnd = "です。";
inline constexpr const char *kSpokenQuestionEnd = "ですか。";
inline constexpr const char *kSpokenPartsGap = " ";
// A box before a unit, "なんセンチメートル"; a box for a plain decimal.
inline constexpr const char *kSpokenBoxBeforeUnit = "なん";
inline constexpr const char *kSpokenBoxForNumber = "いくつ";

// How a synthesizer should say each unit as textbooks write it (m², L, %);
// a plain decimal has none.
struct UnitReading {
    const char *symbol;
    const char *reading;
};
inline constexpr auto kUnitReadings = std::to_array<UnitReading>({
    {"mm", "ミリメートル"},
    {"cm", "センチメートル"},
    {"m", "メートル"},
    {"km", "キロメートル"},
    {"g", "グラム"},
    {"kg", "キログラム"},
    {"t", "トン"},
    {"mL", "ミリリットル"},
    {"dL", "デシリットル"},
    {"L", "リットル"},
    {"cm²", "平方センチメートル"},
    {"m²", "平方メートル"},
    {"km²", "平方キロメートル"},
    {"a", "アール"},
    {"ha", "ヘクタール"},
    {"cm³", "立方センチメートル"},
    {"m³", "立方メートル"},
    {"%", "パーセント"},
});

} // namespace practice_texts
