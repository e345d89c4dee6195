/*
 * Runs a translator on the input with its text sent to a discarding stream, checks any
 * TranslationError it throws, and treats any other std::exception as a failure. cppTranslation and
 * adaTranslation run one translator each; translatorsAgree, built only when PSEUDO_FUZZ_HAVE_ADA
 * is defined, runs both on the same bytes and fails unless both translate or both report the same
 * code and line, and the same names except for code 23.
 */
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "cpp/cpp_translator.h"
#include "fuzz/check_common.h"
#include "fuzz/checks.h"
#ifdef PSEUDO_FUZZ_HAVE_ADA
#include "ada/ada_translator.h"
#endif

namespace fuzzcheck {

namespace {

// Runs one translation; the error when there was one. Exceptions other than
// a translation error are faults.
std::optional<frontend::TranslationError> translate(const std::uint8_t* data, std::size_t size,
                                                    const std::function<void(std::FILE*, std::FILE*)>& translator) {
    // Each call makes its own stream, so the second run in translatorsAgree reads the input from
    // its start.
    SourceBytes source(data, size);
    try {
        translator(source.file(), discardingOutput());
    } catch (const frontend::TranslationError& error) {
        checkError(error, data, size);
        return error;
    } catch (const std::exception& other) {
        // Printed first, since fuzzFailure shows only its fixed text.
        std::fprintf(stderr, "exception: %s\n", other.what());
        fuzzFailure("a translation ended with an exception other than a translation error");
    }
    return std::nullopt;
}

std::optional<frontend::TranslationError> translateToCpp(const std::uint8_t* data, std::size_t size) {
    return translate(data, size, [](std::FILE* in, std::FILE* out) {
        cpp::translateProgramFile(in, out, cpp::ProgramHead::Standard);
    });
}

}  // namespace

void cppTranslation(const std::uint8_t* data, std::size_t size) { translateToCpp(data, size); }

#ifdef PSEUDO_FUZZ_HAVE_ADA

namespace {

std::optional<frontend::TranslationError> translateToAda(const std::uint8_t* data, std::size_t size) {
    return translate(data, size, [](std::FILE* in, std::FILE* out) { ada::translateProgramFile(in, out, "prueba"); });
}

std::string describe(const std::optional<frontend::TranslationError>& result) {
    return result ? frontend::errorLine(*result) : "(translated)";
}

// Error 23 after a field selection names the reference as each language writes
// it (C++ "r.n", Ada "n"); every other error names the same things.
bool sameOutcome(const std::optional<frontend::TranslationError>& a, const std::optional<frontend::TranslationError>& b) {
    // When either run has no error, the two agree only if neither has one.
    if (!a || !b) return !a && !b;
    return a->code == b->code && a->line == b->line && (a->code == 23 || a->args == b->args);
}

}  // namespace

void adaTranslation(const std::uint8_t* data, std::size_t size) { translateToAda(data, size); }

void translatorsAgree(const std::uint8_t* data, std::size_t size) {
    const auto cppResult = translateToCpp(data, size);
    const auto adaResult = translateToAda(data, size);
    if (!sameOutcome(cppResult, adaResult)) {
        // Both outcomes are printed before failing; describe gives "(translated)" for a run
        // without an error.
        std::fprintf(stderr, "C++: %s\nAda: %s\n", describe(cppResult).c_str(), describe(adaResult).c_str());
        fuzzFailure("the translators disagree");
    }
}

#endif

}  // namespace fuzzcheck
