// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_svg/svg_canvas.h"

#include "sheet_layout/sheet_text_width.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Browsers lay an <svg> out on whole CSS pixels, rounding both its place and
// its size: a page of whole pixels from the paper's corner is neither moved
// nor scaled, and its texts stand where the printer puts them.
constexpr double kCssPixelsPerInch = 96;

// A number as SVG reads it, to a millionth.
std::string decimal(double value)
{
    const std::int64_t millionths = std::llround(std::abs(value) * 1e6);
    std::string text = (value < 0 && millionths != 0 ? "-" : "") + std::to_string(millionths / 1000000);
    std::string fraction = std::to_string(1000000 + millionths % 1000000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? text : text + '.' + fraction;
}

// Texts go into the page as XML character data.
std::string escaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

SvgCanvas::SvgCanvas(Page page) : page_(std::move(page)), textPixels_(page_.fontPixels) {}

void SvgCanvas::moveTo(std::int32_t x, std::int32_t y)
{
    x_ = x;
    y_ = y;
}

void SvgCanvas::lineTo(std::int32_t x, std::int32_t y)
{
    lines_ += 'M' + std::to_string(x_) + ' ' + std::to_string(y_) + 'L' + std::to_string(x) + ' ' + std::to_string(y);
    x_ = x;
    y_ = y;
}

void SvgCanvas::textOut(std::int32_t x, std::int32_t y, const std::string &text)
{
    // SVG places a text by its baseline; the sheet gives its top-left corner.
    const auto baseline = static_cast<std::int32_t>(std::lround(y + page_.fontAscent * textPixels_));
    // Each character at its place by the sheet font's widths, as the printer
    // puts it: browsers round the advances of a face scaled onto the paper.
    std::string places;
    double at = x;
    for (const char32_t character : charactersOf(text)) {
        places += (places.empty() ? "" : " ") + decimal(at);
        at += (isHalfWidth(character) ? 0.5 : 1) * textPixels_;
    }
    texts_ += "<text x=\"" + (places.empty() ? decimal(x) : places) + "\" y=\"" + std::to_string(baseline) + '"';
    if (textPixels_ != page_.fontPixels)
        texts_ += " font-size=\"" + std::to_string(textPixels_) + '"';
    // Blanks are kept: the number texts line up by their leading blanks.
    // Browsers take this on a text itself, not from the group around it.
    texts_ += " xml:space=\"preserve\">" + escaped(text) + "</text>";
}

void SvgCanvas::setTextPoints(double points)
{
    textPixels_ = sheetFontPixels(points, page_.dotsPerInch);
}

std::string SvgCanvas::svg() const
{
    // The paper's whole CSS pixels, no more than the paper, lest a page run
    // over onto the next: what is cut off, under a CSS pixel at the right and
    // bottom edges, is outside the printable area or where no sheet draws.
    const double cssPixels = kCssPixelsPerInch / page_.dotsPerInch;
    const auto cssWidth = static_cast<std::int64_t>(std::floor(page_.paperWidth * cssPixels));
    const auto cssHeight = static_cast<std::int64_t>(std::floor(page_.paperHeight * cssPixels));
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(cssWidth) + "px\" height=\"" +
           std::to_string(cssHeight) + "px\" viewBox=\"" + decimal(-page_.left) + ' ' + decimal(-page_.top) + ' ' +
           decimal(static_cast<double>(cssWidth) / cssPixels) + ' ' + decimal(static_cast<double>(cssHeight) / cssPixels) +
           "\"><path d=\"" + lines_ +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>"
           "<g font-family=\"" + escaped(page_.fontFamily) + "\" font-size=\"" + std::to_string(page_.fontPixels) +
           "\">" + texts_ + "</g></svg>";
}
