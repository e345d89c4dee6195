#pragma once
// The text of the language's programs is single-byte code page 1252: a caracter
// is one byte, a cadena holds one byte per letter. What a person reads or types
// follows the locale instead: UTF-8 when the locale's character set is UTF-8,
// the very bytes otherwise (the C/POSIX locale). These are the conversions at
// that edge, shared by the kit of the generated programs and the runtime library.

#include <cstddef>
#include <string>

namespace console {

// The locale's character set (LC_ALL, LC_CTYPE, LANG) is UTF-8. Decided once,
// at the first call; the program's own locale stays "C".
bool localeIsUtf8();

// One character at `text` (at most `size` bytes) read as UTF-8: a well-formed
// sequence of two to four bytes gives its length and its code page 1252 byte in
// `byte` ('?' for a character the code page has not). 0 when the bytes there are no such sequence (a single byte, a stray or
// malformed one); -1 when they are the start of one that `size` cuts short.
int decodeUtf8(const unsigned char* text, std::size_t size, unsigned char& byte);

// Text that may be UTF-8 or code page 1252, as code page 1252: every well-formed
// multibyte UTF-8 sequence becomes its character, every other byte stays.
std::string fromUtf8OrCp1252(const std::string& text);

}  // namespace console
