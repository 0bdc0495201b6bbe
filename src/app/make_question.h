// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Draws a question of the current kind, stores it in the drill state and
// shows it in the window, giving the answer box the focus.
void MakeQuestion();
