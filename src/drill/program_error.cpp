// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_error.h"

#include "program_texts.h"

// Errors carry their message through std::runtime_error; fileOpenError sets the file name between
// two fixed texts.
ProgramError::ProgramError(const std::string &message) : std::runtime_error(message) {}

ProgramError fileOpenError(const std::string &fileName)
{
    return ProgramError(texts::kFileOpenErrorHead + fileName + texts::kFileOpenErrorTail);
}
