// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <stdexcept>
#include <string>

// The error that the program's parts around the core raise (picture and
// sound files, printers, plugins). The handler's edge catches it and shows
// its message in the error box; nothing is rolled back. The core itself
// raises nothing: its steps return an Outcome, which the box shows the same
// way. Messages are UTF-8.
class ProgramError : public std::runtime_error {
public:
    // detail: what the error box offers to show beside its text.
    explicit ProgramError(const std::string &message, std::string detail = {});

    const std::string &detail() const { return detail_; }

    // The failed step's outcome, as the core's steps give theirs.
    Outcome outcome() const;

private:
    std::string detail_;
};

// "ファイル %s は開けません" with the file name as it was passed to the load.
ProgramError fileOpenError(const std::string &fileName);

// Runs a step that may raise a ProgramError, and gives its outcome.
template <typename Step>
Outcome outcomeOf(Step step)
{
    try {
        step();
    } catch (const ProgramError &error) {
        return error.outcome();
    }
    return {};
}
