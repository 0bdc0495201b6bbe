// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Where the parts of a sheet stand, in device pixels of the printable area.
// The bottom reserve and the margin are fixed pixels whatever the printer's
// resolution; only the row and box heights follow the page height.
struct PageGeometry {
    std::int32_t W = 0; // page width
    std::int32_t U = 0; // usable height
    std::int32_t R = 0; // row height
    std::int32_t B = 0; // box height
    std::int32_t M = 0; // left margin

    static PageGeometry ofPrintableArea(std::int32_t width, std::int32_t height);
};
