// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_error.h"

#include "core/program_texts.h"

ProgramError::ProgramError(const std::string &message, std::string detail)
    : std::runtime_error(message), detail_(std::move(detail))
{
}

ProgramError fileOpenError(const std::string &fileName)
{
    return ProgramError(texts::kFileOpenErrorHead + fileName + texts::kFileOpenErrorTail);
}
