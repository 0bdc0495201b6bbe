// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFunctionPointer>
#include <QString>

// Finds a module of the program (a shared library loaded on first use) and
// resolves one of its functions. Looked for in SORATOKO_MODULE_DIR when set
// (the tests point it at their build), next to the executable, then in the
// installed ../lib/soratoko. The module stays loaded for the life of the
// process. Returns null when it is not found or lacks the function; the
// caller says so in its own words.
QFunctionPointer resolveModuleFunction(const QString &module, const char *function);
