#pragma once
// The C++ translation of one source program, shared by pseudocpp and pseudoexe.

#include <cstdio>

#include "cpp/translator.h"

namespace cpp {

// Whether the C++ text begins with the line that names its encoding
// (platform::encodingLine): pseudoexe's does, for the kit's compiler, which
// otherwise tells it from the bytes, and those no longer hold the comments
// that made the source code page 1252.
enum class EncodingLine { Omitted, Written };

// Translates the program read from `source` into C++ written to `out`. A
// translation error throws frontend::TranslationError; `out` keeps what was
// written before it.
void translateProgramFile(std::FILE* source, std::FILE* out, ProgramHead head, Checks checks = Checks::None,
                          EncodingLine encodingLine = EncodingLine::Omitted);

}  // namespace cpp
