#pragma once
// The C++ translation of one source program, shared by pseudocpp and pseudoexe.

#include <cstdio>

#include "cpp/translator.h"

namespace cpp {

// Translates the program read from `source` into C++ written to `out`. A
// translation error throws frontend::TranslationError; `out` keeps what was
// written before it.
void translateProgramFile(std::FILE* source, std::FILE* out, ProgramHead head, Checks checks = Checks::None);

}  // namespace cpp
