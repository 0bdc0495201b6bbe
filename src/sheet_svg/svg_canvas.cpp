// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_svg/svg_canvas.h"

#include <cmath>
#include <utility>

namespace {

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
    // Blanks are kept: the number texts line up by their leading blanks.
    texts_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseline) + '"';
    if (textPixels_ != page_.fontPixels)
        texts_ += " font-size=\"" + std::to_string(textPixels_) + '"';
    texts_ += '>' + escaped(text) + "</text>";
}

void SvgCanvas::setTextPoints(double points)
{
    textPixels_ = static_cast<std::int32_t>(points * page_.dotsPerInch / 72 + 0.5);
}

std::string SvgCanvas::svg() const
{
    const std::string width = std::to_string(page_.width);
    const std::string height = std::to_string(page_.height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + ' ' + height +
           "\" preserveAspectRatio=\"xMinYMin meet\"><path d=\"" + lines_ +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>"
           "<g font-family=\"" + escaped(page_.fontFamily) + "\" font-size=\"" + std::to_string(page_.fontPixels) +
           "\" xml:space=\"preserve\">" + texts_ + "</g></svg>";
}
