/*
 * Test helpers that run the Ada or C++ translator over a source text and cut pieces out of the Ada
 * it writes. run passes the source through a temporary file and captures the output in a memory
 * stream. It turns a TranslationError into error, code and line. declarationsOrError and
 * mainBodyOrError take their piece from between fixed marker lines of the Ada program.
 * expressionOrError translates a one-statement program built by program and strips the Put around
 * the written value.
 */
#include "ada_translation.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "ada/ada_translator.h"
#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"

namespace adatest {

const char* const kTextIOClause = "with Ada.Text_IO; use Ada.Text_IO;\n";

namespace {

template <class Translate>
Translation run(const std::string& source, Translate translate) {
    Translation result;
    std::FILE* in = std::tmpfile();
    if (in != nullptr) {
        std::fwrite(source.data(), 1, source.size(), in);
        std::rewind(in);
    }
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    if (in == nullptr || out == nullptr) throw std::runtime_error("cannot open memory streams");
    try {
        translate(in, out);
    } catch (const frontend::TranslationError& e) {
        result.error = frontend::errorLine(e);
        result.code = e.code;
        result.line = e.line;
    }
    // Closing the memory stream makes buffer and size final, so it has to come before they are
    // copied.
    std::fclose(out);
    std::fclose(in);
    result.output.assign(buffer, size);
    std::free(buffer);
    return result;
}

// When a marker is missing, the whole output comes back after a note line, so a comparison against
// the expected piece fails and shows what was written.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    size_t start = text.find(open);
    if (start == std::string::npos) return "<unexpected Ada text>\n" + text;
    start += open.size();
    size_t end = text.find(close, start);
    if (end == std::string::npos) return "<unexpected Ada text>\n" + text;
    return text.substr(start, end - start);
}

}  // namespace

Translation translateAda(const std::string& source, const std::string& programName) {
    return run(source, [&](std::FILE* in, std::FILE* out) { ada::translateProgramFile(in, out, programName); });
}

Translation translateCpp(const std::string& source) {
    return run(source, [](std::FILE* in, std::FILE* out) {
        cpp::translateProgramFile(in, out, cpp::ProgramHead::Standard);
    });
}

// The declarations without the renamings of the kit's readings before them.
std::string declarationsOrError(const std::string& source) {
    Translation t = translateAda(source);
    if (!t.error.empty()) return t.error;
    std::string text = between(t.output, "procedure Prueba is\n", "begin --principal\n");
    size_t start = 0;
    while (text.compare(start, 10, "procedure ") == 0) {
        size_t end = text.find('\n', start);
        // The search runs back from the line's end, so a match before start lies in an earlier
        // line, and this one is not a renaming.
        size_t renames = text.rfind(" renames Pseudo.Consola.", end);
        if (end == std::string::npos || renames == std::string::npos || renames < start) break;
        start = end + 1;
    }
    return text.substr(start);
}

std::string mainBodyOrError(const std::string& source) {
    Translation t = translateAda(source);
    if (!t.error.empty()) return t.error;
    return between(t.output, "begin --principal\n", "end Prueba;\n");
}

std::string expressionOrError(const std::string& declarations, const std::string& expression) {
    std::string body = mainBodyOrError(program(declarations, "escriba " + expression));
    // Order matters: the boolean wrapper begins like the plain Put( ones, and a real's ', 0, 6,
    // 0);' ends like ', 0);'. Each more specific form is therefore tried first, and a body that no
    // wrapper fits is returned whole.
    static const char* const wrappers[][2] = {
        {"\tPut(if ", " then \"VERDADERO\" else \"FALSO\");\n"},
        {"\tPut(", ", 0, 6, 0);\n"},
        {"\tPut(", ", 0);\n"},
        {"\tPut(", ");\n"},
    };
    for (const auto& w : wrappers) {
        std::string open = w[0], close = w[1];
        if (body.size() > open.size() + close.size() && body.compare(0, open.size(), open) == 0 &&
            body.compare(body.size() - close.size(), close.size(), close) == 0)
            return body.substr(open.size(), body.size() - open.size() - close.size());
    }
    return body;
}

std::string program(const std::string& declarations, const std::string& statements) {
    return declarations + "inicio\n" + statements + "\nfin\n";
}

}  // namespace adatest
