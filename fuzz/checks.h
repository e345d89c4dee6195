#pragma once
// What each fuzz target does with one input. The libFuzzer entry points and the
// regression test of the normal build call the same functions, so a reproducer
// saved under fuzz/regressions/<target>/ is checked the same way in both.
//
// A check returns normally when the input was handled as the tools promise: a
// translation either succeeds or ends with a TranslationError. Anything else
// (another exception, a broken promise) calls fuzzFailure, which aborts, so the
// fuzzer saves the input and the sanitizers' reports come with a stack.

#include <cstddef>
#include <cstdint>

namespace fuzzcheck {

[[noreturn]] void fuzzFailure(const char* what);

// Tokens until the end: every call makes progress, the line count only grows
// and never passes the number of line ends in the input.
void scanner(const std::uint8_t* data, std::size_t size);

// The whole C++ translation of the bytes as a source file.
void cppTranslation(const std::uint8_t* data, std::size_t size);

#ifdef PSEUDO_FUZZ_HAVE_ADA
// The whole Ada translation of the bytes as a source file.
void adaTranslation(const std::uint8_t* data, std::size_t size);

// Both translators parse with the same front end, so they must agree on whether
// a source is a program and, when not, on the error: code, line and names.
void translatorsAgree(const std::uint8_t* data, std::size_t size);
#endif

// The pure routines of zelb, called as a host calls them; the first byte picks
// the routine, the rest are its arguments.
void zelbRoutines(const std::uint8_t* data, std::size_t size);

// The C++ kit's files through the file statements of a program (abrir,
// escribir, leer, fda, ir_a, ir_a_inicio, ir_a_fin, posicion_actual, cerrar),
// in pseudoexe's checked text or pseudocpp's plain one, decoded from the bytes.
void kitFiles(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzcheck
