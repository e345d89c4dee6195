#pragma once
// The Ada translation of one source program, used by pseudoada.

#include <cstdio>
#include <string>

namespace ada {

// Translates the program read from `source` into one Ada compilation unit
// written to `out`: a library procedure made from `programName` (the source
// file's base name). A translation error throws frontend::TranslationError;
// `out` then holds only the first context clause.
void translateProgramFile(std::FILE* source, std::FILE* out, const std::string& programName);

}  // namespace ada
