// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The private sound server that CTest starts for the tests that hear the
// program's sounds (tests/services), reached through PULSE_SERVER.

// pactl's answer to the given command; none when pactl fails.
std::optional<QString> askSoundServer(const QStringList &arguments);

// How many sounds the server is taking from its clients right now; -1 when
// the server cannot be asked.
int soundStreamCount();
