// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A UTF-8 file name as Windows' wide-character calls take it.
std::wstring windowsFileName(const std::string &utf8);
