// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a display is there to show a window on: an X or Wayland display
// on Linux, the interactive desktop on Windows. Each system's answer is a
// file of its own, chosen by the build.
bool hasDisplay();
