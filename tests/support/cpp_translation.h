#pragma once
// In-process translation of a source text, and the parts of the C++ text that
// table rows compare.

#include <string>

namespace testsupport {

struct Translation {
    std::string output;  // everything written, also before an error
    std::string error;   // the error line (code page 1252), empty on success
};

Translation translate(const std::string& source);

// The fixed head of every C++ file: include lines, the namespace line, an empty line.
const std::string& programHead();

// What a table row compares. On failure: the error line. On success: the text
// between the head and "void main() {\n" (declarations and subprograms), or the
// body of main without its braces.
std::string declarationsOrError(const std::string& source);
std::string mainBodyOrError(const std::string& source);

// A whole program made of `declarations`, a main block holding `statements`, and "fin".
std::string program(const std::string& declarations, const std::string& statements);

}  // namespace testsupport
