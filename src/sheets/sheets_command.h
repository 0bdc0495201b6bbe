// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

// Reads the command line, writes the PDF it asks for and gives the exit status.
int runCommandLine(const QStringList &arguments);

// Started without arguments where no window can be shown.
int refuseWindowWithoutDisplay();
