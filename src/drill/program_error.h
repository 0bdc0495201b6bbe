// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// The one kind of error a handler step raises. The handler's edge catches it
// and shows its message in the error box; nothing is rolled back.
// Messages are UTF-8.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string &message);
};

// "ファイル %s は開けません" with the file name as it was passed to the load.
ProgramError fileOpenError(const std::string &fileName);
