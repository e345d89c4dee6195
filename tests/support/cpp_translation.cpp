/*
 * Runs the C++ translator in this process on a source text, with memory streams for its input and
 * output, and cuts its output into the pieces that test tables compare. If the translator throws a
 * TranslationError, translate keeps both the text written so far and the error line.
 * declarationsOrError and mainBodyOrError return that error line, or else one slice of a
 * successful output; output of any other shape comes back marked as unexpected.
 */
#include "support/cpp_translation.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"

namespace testsupport {

Translation translate(const std::string& source) {
    Translation result;
    std::string input = source;
    // The copy gives fmemopen a writable buffer that holds exactly the source's bytes.
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    if (in == nullptr || out == nullptr) throw std::runtime_error("cannot open memory streams");
    try {
        cpp::translateProgramFile(in, out, cpp::ProgramHead::Standard);
    } catch (const frontend::TranslationError& e) {
        result.error = frontend::errorLine(e);
    }
    // open_memstream sets buffer and size only when the stream is flushed or closed, so out is
    // closed before they are read; the buffer then has to be freed here.
    std::fclose(out);
    std::fclose(in);
    result.output.assign(buffer, size);
    std::free(buffer);
    return result;
}

const std::string& programHead() {
    static const std::string head =
        "#include <stdio.h>\n"
        "#include <conio.h>\n"
        "#include <stdlib.h>\n"
        "#include <math.h>\n"
        "#include <io.h>\n"
        "#include <fcntl.h>\n"
        "#include <time.h>\n"
        "#include <sys/stat.h>\n"
        "#include <sys/types.h>\n"
        "#include <string>\n"
        "#include <iostream>\n"
        "using namespace std;\n"
        "\n";
    return head;
}

namespace {
const std::string kMainOpen = "void main() {\n";

// A successful output that is not head + declarations + main is itself the finding.
std::string malformed(const std::string& output) { return "<unexpected C++ text>\n" + output; }
}  // namespace

std::string declarationsOrError(const std::string& source) {
    Translation t = translate(source);
    if (!t.error.empty()) return t.error;
    // rfind takes the last main line, so the same text appearing earlier in the declarations does
    // not cut them short.
    size_t main = t.output.rfind(kMainOpen);
    if (t.output.compare(0, programHead().size(), programHead()) != 0 || main == std::string::npos)
        return malformed(t.output);
    return t.output.substr(programHead().size(), main - programHead().size());
}

std::string mainBodyOrError(const std::string& source) {
    Translation t = translate(source);
    if (!t.error.empty()) return t.error;
    size_t main = t.output.rfind(kMainOpen);
    const std::string close = "}\n";
    // The output must be long enough to hold the main line and the closing "}\n" after it, and
    // must end with that closing line.
    if (main == std::string::npos || t.output.size() < main + kMainOpen.size() + close.size() ||
        t.output.compare(t.output.size() - close.size(), close.size(), close) != 0)
        return malformed(t.output);
    size_t begin = main + kMainOpen.size();
    return t.output.substr(begin, t.output.size() - close.size() - begin);
}

std::string program(const std::string& declarations, const std::string& statements) {
    return declarations + "inicio\n" + statements + "\nfin\n";
}

}  // namespace testsupport
