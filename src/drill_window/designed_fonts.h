// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives the window's controls their designed faces: the gothic face in
// pixel sizes, some bold. Set on each control rather than through a style
// sheet on the whole window, which would make every control go through the
// style-sheet style: at start-up alone that cost a few milliseconds.
void applyDesignedFonts(QWidget &form);
