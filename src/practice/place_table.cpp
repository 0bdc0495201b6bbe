// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/place_table.h"

#include "core/half_width_forms.h"
#include "core/kinds.h"
#include "practice/practice_texts.h"

#include <algorithm>
#include <map>

namespace {

// The factor's power of ten: every kind's factor is one.
int placesOfFactor(double factor)
{
    // Counts the powers of ten below the factor: for 100 the loop passes 1 and 10, giving 2, and a
    // factor of 1 gives 0.
    int places = 0;
    for (double power = 1; power < factor; power *= 10)
        ++places;
    return places;
}

std::string powerText(int places)
{
    return "1" + std::string(static_cast<std::size_t>(places), '0');
}

// Places are powers of ten of the smaller unit, so the order of the tests matters: above
// largerPlace a digit is named in the larger unit, between the two ones places in the smaller.
// With m and cm (largerPlace 2), place 3 gives "(10m)", 1 gives "(10cm)" and -1 gives "(0.1cm)".
std::string columnLabel(int kind, int place, int largerPlace)
{
    using namespace practice_texts;
    const QuestionKindInfo &info = questionKind(kind);
    const std::string larger = info.largerSymbol;
    const std::string smaller = info.smallerSymbol;
    if (place == largerPlace)
        return larger.empty() ? kBareDecimalOnes : larger;
    if (place == 0)
        return smaller;
    if (place > largerPlace)
        return kPlaceHead + powerText(place - largerPlace) + larger + kPlaceTail;
    if (place > 0)
        return kPlaceHead + powerText(place) + smaller + kPlaceTail;
    // One zero fewer than the places below the ones: -1 gives "0.1", -2 gives "0.01".
    return std::string(kPlaceHead) + "0." + std::string(static_cast<std::size_t>(-place - 1), '0') + "1" + smaller + kPlaceTail;
}

// Each digit of a part by the place it counts, the ones at `ones`; false
// where a place is taken already.
bool placeDigits(const std::string &number, int ones, std::map<int, char> &digits)
{
    // Without a point, find gives npos and substr takes the whole number. "2.5" with its ones at 2
    // puts the 2 at place 2 and the 5 at place 1.
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    bool fits = true;
    // emplace keeps the digit already there and reports the clash. It stands before && so that it
    // runs for the remaining digits even after one.
    for (std::size_t i = 0; i < whole.size(); ++i)
        fits = digits.emplace(ones + static_cast<int>(whole.size() - 1 - i), whole[i]).second && fits;
    if (point == std::string::npos)
        return fits;
    for (std::size_t i = point + 1; i < number.size(); ++i)
        fits = digits.emplace(ones - static_cast<int>(i - point), number[i]).second && fits;
    return fits;
}

} // namespace

PlaceTable placeTable(int kind, const std::vector<PlaceNumber> &numbers)
{
    const int largerPlace = placesOfFactor(questionKind(kind).factor);
    struct Placed {
        std::map<int, char> digits;
        int pointAt = 0;
        bool point = false;
    };
    std::vector<Placed> placed;
    std::vector<const PlaceNumber *> shown;
    // Starting from both units' ones places keeps those columns in the table even when no number
    // reaches them.
    int highest = largerPlace;
    int lowest = 0;
    for (const PlaceNumber &number : numbers) {
        Placed each;
        bool fits = true;
        for (const QuantityPart &part : number.parts) {
            const int ones = part.larger ? largerPlace : 0;
            // The parts of one number share a map, so 1m with 350cm clashes at place 2, where both
            // the 1 and the 3 belong.
            fits = placeDigits(part.number, ones, each.digits) && fits;
            if (part.number.find('.') != std::string::npos) {
                each.point = true;
                each.pointAt = ones;
            }
        }
        // Left out before the range is widened, so a number without a row adds no columns either.
        if (!fits)
            continue;
        // shown and placed grow together, and the rows below rely on one index serving both.
        shown.push_back(&number);
        if (!each.digits.empty()) {
            // The map is sorted by place: its first key is the lowest, its last the highest.
            lowest = std::min(lowest, each.digits.begin()->first);
            highest = std::max(highest, each.digits.rbegin()->first);
        }
        placed.push_back(each);
    }

    PlaceTable table;
    for (int place = highest; place >= lowest; --place)
        table.columns.push_back({columnLabel(kind, place, largerPlace), place, place == 0 || place == largerPlace});
    for (std::size_t row = 0; row < shown.size(); ++row) {
        PlaceRow line;
        line.role = shown[row]->role;
        line.text = partsText(kind, shown[row]->parts, UnitStyle::Textbook, true);
        for (const PlaceColumn &column : table.columns) {
            const auto digit = placed[row].digits.find(column.place);
            line.digits.push_back(digit == placed[row].digits.end() ? std::string() : std::string(1, digit->second));
        }
        // Columns run downwards from highest, so the difference is a column index: with 12.5m over
        // cm, highest is 3 and the point's ones place 2, giving column 1.
        if (placed[row].point)
            line.pointAfter = highest - placed[row].pointAt;
        table.rows.push_back(line);
    }
    return table;
}

std::optional<std::string> plainDigits(std::string_view typed)
{
    std::string text = halfWidthForms(typed);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    // Only the blanks at the ends go; one between digits fails the test below.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t point = text.find('.');
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    // Refuses ".5", "5." and "1.2.3". Without a point, npos + 1 wraps to 0: the text is not empty
    // here, so the size test fails, and the last search covers the whole text and finds nothing.
    if (!digitsOnly || point == 0 || point + 1 == text.size() || text.find('.', point + 1) != std::string::npos)
        return std::nullopt;
    return text;
}
