#pragma once
// In-process Ada translation of a source text, and the pieces of the Ada text
// that table rows compare.

#include <string>

namespace adatest {

struct Translation {
    std::string output;  // everything written, also before an error
    std::string error;   // the error line (code page 1252), empty on success
    int code = 0;        // the error's code and line, when there is one
    int line = 0;
};

Translation translateAda(const std::string& source, const std::string& programName = "Prueba");
Translation translateCpp(const std::string& source);

// The file's first line, written before anything else.
extern const char* const kTextIOClause;

// What a row compares: on failure the error line; on success the text between
// "procedure <name> is\n" and "begin --principal\n" (declarations and
// subprograms), or the main block's statements.
std::string declarationsOrError(const std::string& source);
std::string mainBodyOrError(const std::string& source);

// The Ada text of one expression, taken from `escriba` of it (the Put around it
// removed); the declarations give the names it uses.
std::string expressionOrError(const std::string& declarations, const std::string& expression);

std::string program(const std::string& declarations, const std::string& statements);

}  // namespace adatest
