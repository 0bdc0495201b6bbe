// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/page_geometry.h"

namespace {
constexpr std::int32_t kBottomReserve = 200;
constexpr std::int32_t kMargin = 200;
constexpr std::int32_t kRowsPerPage = 12;
} // namespace

PageGeometry PageGeometry::ofPrintableArea(std::int32_t width, std::int32_t height)
{
    PageGeometry page;
    page.W = width;
    page.U = height - kBottomReserve;
    page.R = page.U / kRowsPerPage;
    page.B = page.R / 2;
    page.M = kMargin;
    return page;
}
