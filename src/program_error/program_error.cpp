// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_error/program_error.h"

#include "core/program_texts.h"

ProgramError::ProgramError(const std::string &message, std::string detail)
    : std::runtime_error(message), detail_(std::move(detail))
{
}

Outcome ProgramError::outcome() const
{
    return Outcome::failure(what(), detail_);
}

ProgramError fileOpenError(const std::string &fileName)
{
    return ProgramError(texts::kFileOpenErrorHead + fileName + texts::kFileOpenErrorTail);
}
