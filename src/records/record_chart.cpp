// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_chart.h"

#include "records/records_texts.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr double kLeft = 56;
constexpr double kRight = 620;
constexpr double kTop = 48;
constexpr double kBottom = 300;
constexpr int kMostDayLabels = 8;
constexpr const char *kScoreColour = "#1565c0";
constexpr const char *kFirstTryColour = "#c2410c";
constexpr const char *kDash = "7 5";

std::string xmlText(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A coordinate with at most one decimal, the same on every platform.
std::string number(double value)
{
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 1);
    std::string text(digits.data(), written.ptr);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text == "-0" ? "0" : text;
}

double yOf(int percent)
{
    return kBottom - (kBottom - kTop) * percent / 100.0;
}

struct ChartDay {
    std::string label; // "12/30"
    std::string words; // "12月30日"
    std::optional<int> score;
    std::optional<int> firstTry;
};

ChartDay chartDay(const DayFigures &day)
{
    ChartDay chart;
    // "2026-12-30": the month and day without leading zeros.
    const std::size_t dash = day.day.rfind('-');
    const std::size_t monthDash = dash == std::string::npos || dash == 0 ? std::string::npos : day.day.rfind('-', dash - 1);
    std::string month = monthDash == std::string::npos ? "" : day.day.substr(monthDash + 1, dash - monthDash - 1);
    std::string date = dash == std::string::npos ? day.day : day.day.substr(dash + 1);
    for (std::string *part : {&month, &date}) {
        while (part->size() > 1 && part->front() == '0')
            part->erase(0, 1);
    }
    chart.label = month + "/" + date;
    chart.words = month + records_texts::kChartMonth + date + records_texts::kChartDay;
    if (!day.scores.empty()) {
        const std::int64_t sum = std::accumulate(day.scores.begin(), day.scores.end(), std::int64_t(0));
        chart.score = static_cast<int>(sum / static_cast<std::int64_t>(day.scores.size()));
    }
    if (day.questions > 0)
        chart.firstTry = day.firstTryRate;
    return chart;
}

std::string marker(bool round, double x, double y, const char *colour)
{
    if (round)
        return "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"5\" fill=\"" + colour + "\"/>";
    return "<rect x=\"" + number(x - 4.5) + "\" y=\"" + number(y - 4.5) + "\" width=\"9\" height=\"9\" fill=\"#ffffff\" stroke=\"" +
           colour + "\" stroke-width=\"2\"/>";
}

std::string series(const std::vector<ChartDay> &days, bool scores, double slot)
{
    const char *colour = scores ? kScoreColour : kFirstTryColour;
    std::string points;
    std::string markers;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::optional<int> value = scores ? days[i].score : days[i].firstTry;
        if (!value)
            continue;
        const double x = kLeft + slot * (static_cast<double>(i) + 0.5);
        points += (points.empty() ? "" : " ") + number(x) + "," + number(yOf(*value));
        markers += marker(scores, x, yOf(*value), colour);
    }
    std::string drawn = "<g>";
    if (!points.empty()) {
        drawn += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"";
        drawn += scores ? std::string("/>") : std::string(" stroke-dasharray=\"") + kDash + "\"/>";
    }
    return drawn + markers + "</g>";
}

std::string legendItem(double x, bool scores, const char *text)
{
    const char *colour = scores ? kScoreColour : kFirstTryColour;
    std::string item = "<line x1=\"" + number(x) + "\" y1=\"18\" x2=\"" + number(x + 32) + "\" y2=\"18\" stroke=\"" + colour +
                       "\" stroke-width=\"2.5\"" + (scores ? std::string() : std::string(" stroke-dasharray=\"") + kDash + "\"") +
                       "/>";
    item += marker(scores, x + 16, 18, colour);
    item += "<text x=\"" + number(x + 40) + "\" y=\"23\">" + xmlText(text) + "</text>";
    return item;
}

} // namespace

std::string recordChart(const RecordFigures &figures)
{
    std::vector<ChartDay> days;
    for (auto day = figures.days.rbegin(); day != figures.days.rend(); ++day)
        days.push_back(chartDay(*day));

    std::string words = std::string(records_texts::kChartName) + "。";
    if (days.empty()) {
        words += records_texts::kChartNothingYet;
    } else {
        const ChartDay &latest = days.back();
        words += records_texts::kChartLatest + latest.words;
        if (latest.score)
            words += std::string("、") + records_texts::kChartScore + " " + std::to_string(*latest.score);
        if (latest.firstTry)
            words += std::string("、") + records_texts::kChartFirstTry + " " + std::to_string(*latest.firstTry);
        words += "。";
    }

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                      std::to_string(kHeight) + "\" role=\"img\" aria-label=\"" + xmlText(words) +
                      "\" font-family=\"SoratokoGothic, sans-serif\" font-size=\"14\" fill=\"#222222\">";
    svg += "<title>" + xmlText(words) + "</title>";
    svg += legendItem(kLeft, true, records_texts::kChartScore);
    svg += legendItem(kLeft + 140, false, records_texts::kChartFirstTry);

    svg += "<g stroke=\"#cccccc\" stroke-width=\"1\">";
    for (int percent = 0; percent <= 100; percent += 25)
        svg += "<line x1=\"" + number(kLeft) + "\" y1=\"" + number(yOf(percent)) + "\" x2=\"" + number(kRight) + "\" y2=\"" +
               number(yOf(percent)) + "\"/>";
    svg += "</g><g text-anchor=\"end\">";
    for (int percent = 0; percent <= 100; percent += 25)
        svg += "<text x=\"" + number(kLeft - 8) + "\" y=\"" + number(yOf(percent) + 5) + "\">" + std::to_string(percent) +
               "</text>";
    svg += "</g>";

    if (days.empty()) {
        svg += "<text x=\"" + number((kLeft + kRight) / 2) + "\" y=\"" + number((kTop + kBottom) / 2) +
               "\" text-anchor=\"middle\">" + xmlText(records_texts::kChartNothingYet) + "</text>";
        return svg + "</svg>";
    }

    const double slot = (kRight - kLeft) / static_cast<double>(days.size());
    // The newest day always has its label; the others as many as fit.
    const std::size_t every = (days.size() + kMostDayLabels - 1) / kMostDayLabels;
    svg += "<g text-anchor=\"middle\">";
    for (std::size_t i = 0; i < days.size(); ++i) {
        if ((days.size() - 1 - i) % every != 0)
            continue;
        svg += "<text x=\"" + number(kLeft + slot * (static_cast<double>(i) + 0.5)) + "\" y=\"" + number(kBottom + 24) +
               "\">" + xmlText(days[i].label) + "</text>";
    }
    svg += "</g>";
    svg += series(days, false, slot);
    svg += series(days, true, slot);
    return svg + "</svg>";
}
