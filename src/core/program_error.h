// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// The error that the program's Qt parts raise (picture and sound files,
// printers, plugins). The handler's edge catches it and shows its message in
// the error box; nothing is rolled back. The core itself raises nothing: its
// steps return an Outcome, which the box shows the same way. Messages are UTF-8.
class ProgramError : public std::runtime_error {
public:
    // detail: what the error box offers to show beside its text.
    explicit ProgramError(const std::string &message, std::string detail = {});

    const std::string &detail() const { return detail_; }

private:
    std::string detail_;
};

// "ファイル %s は開けません" with the file name as it was passed to the load.
ProgramError fileOpenError(const std::string &fileName);
