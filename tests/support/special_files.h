// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a folder on a POSIX system can hold under a file's name besides a
// plain file. Each returns whether it was made.

// A named pipe, which no one writes into.
bool makeNamedPipe(const QString &path);
// A symbolic link to target, such as /dev/zero.
bool makeLink(const QString &path, const QString &target);
