#pragma once
// Diagnostics. A translation stops at its first error: reportError throws a
// TranslationError, which the program's driver prints as one line
// "Error: %d, Linea=%d, %s" before it ends with exit status 1. Library callers
// (tests, fuzzers) catch it instead.

#include <exception>
#include <string>
#include <vector>

namespace frontend {

// Texts of errors 1..61 (slot 0 empty), single-byte code page 1252.
extern const char* const MessageTable[62];

// Errors beyond the table: the lexical ones and the translator's own limits.
enum ExtraError : int {
    ERR_COMMENT_NOT_CLOSED = 100,
    ERR_LITERAL_NOT_CLOSED = 101,
    ERR_BAD_CHAR_LITERAL = 102,
    ERR_NESTING_TOO_DEEP = 103,
    ERR_UNMAPPABLE_CHARACTER = 104,  // a UTF-8 source holds a character code page 1252 has not
    ERR_VARIABLE_CHANGED_AND_USED = 106,  // a variable a funcion changes through a var parameter, named again where the order is open
    ERR_SOURCE_TOO_LARGE = 108,  // more than platform::SourceReader::kMaxBytes bytes, such as a device that never ends
    ERR_NUMBER_NOT_ACCEPTED = 109,  // a number literal beyond its type, or with an exponent without digits
    ERR_STORAGE_TOO_LARGE = 110,  // a declaration beyond the storage every build holds (kMaxStorage)
};

// The message template of any error code (code page 1252).
std::string messageTemplate(int code);

// The template with its "%s" placeholders replaced in order by `args`.
std::string formatMessage(int code, const std::vector<std::string>& args);

struct TranslationError : std::exception {
    TranslationError(int code, int line, std::vector<std::string> args)
        : code(code), line(line), args(std::move(args)) {}
    const char* what() const noexcept override { return "translation error"; }

    int code;
    int line;
    std::vector<std::string> args;
};

// "Error: %d, Linea=%d, %s" in code page 1252, without a line end.
std::string errorLine(const TranslationError& error);
// The same line in the console's encoding: the fixed text converted, the names as
// they stand in the source.
std::string consoleErrorLine(const TranslationError& error);

[[noreturn]] void reportError(int code, int line);
[[noreturn]] void reportError(int code, int line, const std::string& arg);
[[noreturn]] void reportError(int code, int line, const std::string& arg1, const std::string& arg2);

}  // namespace frontend
