// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's two option boxes (何問やるかを決める, せいすうだけのもんだいにする)
// as a screen reader sees them: check boxes with their captions and state,
// whose press and toggle actions click them as the mouse and the space bar
// do. Qt's own toggle action only changes the tick, which the window would
// not hear of. Installed once for the whole program, before the window's
// controls are first asked for.
void clickOptionBoxesForAssistiveTechnology();
