// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's two option boxes (何問やるかを決める, せいすうだけのもんだいにする)
// and its kind items as a screen reader or switch access sees them: check
// boxes and radio buttons with their captions and state, whose press and
// toggle actions click them as the mouse and the keyboard do, once the
// action's call has returned. Their handlers may open a modal box (the
// count box, the error box), and the assistive tool waits for the call's
// answer (over AT-SPI a D-Bus call) as long as the box is open: it gave up
// after 25 seconds. Qt's own toggle action only changes the tick of a check
// box, which the window would not hear of, and on a radio button runs its
// handler within the call. The push buttons keep Qt's press action, which
// clicks after the call already (animateClick). Installed once for the whole
// program, before the window's controls are first asked for.
void clickAfterAssistiveActions();
