// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Draws, stores and shows the next question in the main window, as the
// quiz session of Form1 does it.
void MakeQuestion();
