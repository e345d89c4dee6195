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

// The host compiler followed by the options a program is compiled with; the
// prelude is precompiled with the same list, or the compiler would not take it.
std::vector<std::string> compilerOptions();

// Options for the link step alone.
std::vector<std::string> linkOptions();

// "-include <kit>prelude.h" when the precompiled prelude fits `source`: the source
// begins with exactly the prelude's text, and the compiled prelude is present and
// newer than every file it was compiled from. The headers are guarded, so the
// source's own include lines then add nothing and the program is the same;
// should the compiler still refuse the precompiled file, it reads prelude.h
// instead, again with the same result. Nothing when it does not fit: the program
// is compiled from its own text alone. `kitDir` keeps its trailing separator.
std::vector<std::string> preludeOptions(const std::string& kitDir, const std::string& source);

// Whether the compiled prelude in `kitDir` is present and newer than every file
// listed in prelude.deps (which must list at least one).
bool preludeIsCurrent(const std::string& kitDir);

}  // namespace kit
