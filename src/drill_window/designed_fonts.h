// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives the window's controls their designed faces: the gothic face in the
// pixel size and weight that the form gives each control (its fontPixels and
// fontBold properties, which the web page reads from the same form). Set on
// each control rather than through a style sheet on the whole window, which
// would make every control go through the style-sheet style: at start-up
// alone that cost a few milliseconds.
void applyDesignedFonts(QWidget &form);
