#include "program_error.h"

#include "program_texts.h"

ProgramError::ProgramError(const std::string &message) : std::runtime_error(message) {}

ProgramError fileOpenError(const std::string &fileName)
{
    return ProgramError(texts::kFileOpenErrorHead + fileName + texts::kFileOpenErrorTail);
}
