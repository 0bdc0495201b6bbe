// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/result_card.h"

#include "core/kinds.h"
#include "records/json.h"
#include "records/record_text.h"
#include "records/records_texts.h"
#include "sheet_layout/sheet_text_width.h"

#include <algorithm>
#include <cmath>

namespace {

namespace texts = records_texts;

constexpr int kMargin = 60;
constexpr const char *kInk = "#1a1a1a";
constexpr const char *kLabelInk = "#4a4a4a";
constexpr const char *kRule = "#8c8c8c";
constexpr const char *kBand = "#eef3f8";
// The right ends of the kinds' two number columns, and of the card's text.
constexpr int kQuestionsRight = 840;
constexpr int kRight = kCardWidth - kMargin;
constexpr const char *kEllipsis = "…";

double textWidth(const std::string &text, int px, bool bold)
{
    return textEms(text) * px + (bold ? static_cast<double>(charactersOf(text).size()) : 0.0);
}

// The size and text that fit `room` pixels: smaller first, then cut.
std::pair<std::string, int> fitted(const std::string &text, int px, double room, bool bold)
{
    if (textWidth(text, px, bold) <= room)
        return {text, px};
    const int smaller =
        std::max(kCardSmallestPixels, static_cast<int>(std::floor(px * room / textWidth(text, px, bold))));
    if (textWidth(text, smaller, bold) <= room)
        return {text, smaller};
    std::size_t count = characterCount(text);
    std::string cut;
    do {
        cut = firstCharacters(text, --count) + kEllipsis;
    } while (count > 0 && textWidth(cut, smaller, bold) > room);
    return {cut, smaller};
}

class Card {
public:
    Card()
    {
        commands_.push_back({{"size", {kCardWidth, kCardHeight}}});
        fill("#ffffff", 0, 0, kCardWidth, kCardHeight);
    }

    void fill(const char *colour, int x, int y, int width, int height)
    {
        commands_.push_back({{"fill", colour}, {"rect", {x, y, width, height}}});
    }

    void rule(int y)
    {
        commands_.push_back({{"stroke", kRule}, {"width", 2}, {"line", {kMargin, y, kRight, y}}});
    }

    // A text in `room` pixels from x (left) or to x (right).
    void text(const std::string &text, int x, int y, int px, bool bold, const char *colour, const char *align,
              double room)
    {
        if (text.empty())
            return;
        const auto [shown, size] = fitted(text, px, room, bold);
        // A smaller text stays in the middle of its line.
        commands_.push_back({{"text", shown},
                             {"x", x},
                             {"y", y + (px - size) / 2},
                             {"px", size},
                             {"bold", bold},
                             {"colour", colour},
                             {"align", align}});
    }

    std::string json() const { return Json(commands_).dump(-1, ' ', false, Json::error_handler_t::replace); }

private:
    std::vector<Json> commands_;
};

} // namespace

std::string resultCard(const RecordFigures &figures, const Pupil &pupil)
{
    Card card;
    const double width = kRight - kMargin;
    card.fill(kBand, 0, 0, kCardWidth, 130);
    card.text(texts::kCardTitle, kMargin, 36, 56, true, kInk, "left", width);

    // 名前, 組・番 and the days, each a label and its value.
    constexpr int kValueLeft = 280;
    const double valueRoom = kRight - kValueLeft;
    int y = 160;
    const auto field = [&](const char *label, const std::string &value, int px) {
        card.text(label, kMargin, y + (px - 32) / 2, 32, false, kLabelInk, "left", kValueLeft - kMargin - 20);
        card.text(value, kValueLeft, y, px, true, kInk, "left", valueRoom);
        y += px + 26;
    };
    field(texts::kCardName, pupil.name, 48);
    field(texts::kCardGroup, pupil.group, 40);
    // The figures' days come newest first.
    const std::string days = figures.days.empty() ? std::string()
                                                  : figures.days.back().day + texts::kCardPeriodBetween +
                                                        figures.days.front().day;
    field(texts::kCardPeriod, days, 36);
    y += 4;
    card.rule(y);
    y += 24;
    if (figures.kinds.empty()) {
        card.text(texts::kCardNone, kMargin, y, 36, false, kInk, "left", width);
        return card.json();
    }

    // A row for each kind: label, questions, first-try rate.
    constexpr int kRowPitch = 44;
    constexpr int kRowPixels = 32;
    const double labelRoom = kQuestionsRight - kMargin - 200;
    card.text(texts::kCardKind, kMargin, y, 30, true, kLabelInk, "left", labelRoom);
    card.text(texts::kCardQuestions, kQuestionsRight, y, 30, true, kLabelInk, "right", 180);
    card.text(texts::kCardFirstTryRate, kRight, y, 30, true, kLabelInk, "right", 240);
    y += 42;
    card.rule(y);
    y += 6;
    for (std::size_t row = 0; row < figures.kinds.size(); ++row) {
        const KindFigures &kind = figures.kinds[row];
        if (row % 2 == 1)
            card.fill(kBand, kMargin, y, kRight - kMargin, kRowPitch);
        const int top = y + (kRowPitch - kRowPixels) / 2;
        card.text(questionKind(kind.kind).label, kMargin + 8, top, kRowPixels, false, kInk, "left", labelRoom);
        card.text(std::to_string(kind.questions), kQuestionsRight, top, kRowPixels, false, kInk, "right", 180);
        card.text(std::to_string(kind.firstTryRate) + texts::kCardPercent, kRight - 8,
                  top, kRowPixels, false, kInk, "right", 240);
        y += kRowPitch;
    }
    card.rule(y);
    y += 30;

    // The questions got wrong most, as many as the card holds.
    if (figures.missed.empty())
        return card.json();
    constexpr int kMissedPitch = 46;
    card.text(texts::kCardMissed, kMargin, y, 34, true, kInk, "left", width);
    y += 56;
    constexpr int kTimesRoom = 150;
    for (const MissedQuestion &missed : figures.missed) {
        if (y + kMissedPitch > kCardHeight - 40)
            break;
        card.text(missed.question + texts::kCardEquals + missed.answer + missed.unit, kMargin + 8, y, kRowPixels,
                  false, kInk, "left", width - kTimesRoom - 8);
        card.text(std::to_string(missed.wrong) + texts::kCardTimes, kRight - 8, y, kRowPixels, false, kInk, "right",
                  kTimesRoom - 20);
        y += kMissedPitch;
    }
    return card.json();
}
