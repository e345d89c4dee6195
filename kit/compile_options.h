#pragma once
// How the kit compiles a program: the host compiler with the options every
// program gets, and the precompiled prelude that spares the compiler from
// parsing the standard headers of a generated program again each time.
//
// The prelude lives in the kit directory (Borland/):
//   prelude.h       the include lines that every program pseudoexe generates begins with
//   prelude.h.gch   those headers precompiled with exactly the options below
//   prelude.deps    the files it was compiled from, one a line (the kit's own relative to the kit)

#include <string>
#include <vector>

namespace kit {

constexpr const char kPreludeHeader[] = "prelude.h";
constexpr const char kPreludeCompiled[] = "prelude.h.gch";
constexpr const char kPreludeDependencies[] = "prelude.deps";
// The same prelude for programs written in UTF-8 with letters beyond ASCII:
// compiled with their execution character set (see charsetOptions), without
// which the compiler would not take it for them.
constexpr const char kPreludeHeaderCp1252[] = "prelude1252.h";
constexpr const char kPreludeCompiledCp1252[] = "prelude1252.h.gch";

// The host compiler followed by the options a program is compiled with; the
// prelude is precompiled with the same list, or the compiler would not take it.
std::vector<std::string> compilerOptions();

// Options for the link step alone.
std::vector<std::string> linkOptions();

// "-include <kit>prelude.h" when the precompiled prelude fits `source` (for a
// source compiled with charsetOptions, prelude1252.h): the source
// begins with exactly the prelude's text (after the line that names its
// encoding, if it has one), and the compiled prelude is present and
// newer than every file it was compiled from. The headers are guarded, so the
// source's own include lines then add nothing and the program is the same;
// should the compiler still refuse the precompiled file, it reads prelude.h
// instead, again with the same result. Nothing when it does not fit: the program
// is compiled from its own text alone. `kitDir` keeps its trailing separator.
std::vector<std::string> preludeOptions(const std::string& kitDir, const std::string& source);

// The character sets of a program: every character of its text is one byte of
// code page 1252 in the program, as the language counts them. A .cpp written in
// UTF-8 (as its first line names it, platform::encodingLine; without that line,
// told apart from its bytes as a source program is) is read as UTF-8 and
// its literals converted to code page 1252; nothing for one of ASCII alone or in
// code page 1252, whose bytes already are the program's characters and which
// compile as they always did.
std::vector<std::string> charsetOptions(const std::string& source);

// The option that makes every character of the program's text one byte of code
// page 1252; part of charsetOptions, and the prelude for such programs is
// precompiled with it.
std::vector<std::string> executionCharsetOptions();

// Whether the compiled prelude `compiled` in `kitDir` is present and newer than
// every file listed in prelude.deps (which must list at least one).
bool preludeIsCurrent(const std::string& kitDir, const char* compiled = kPreludeCompiled);

}  // namespace kit
