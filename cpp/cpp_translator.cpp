#include "cpp/cpp_translator.h"

#include "frontend/parser.h"
#include "platform/encoding.h"

namespace cpp {

void translateProgramFile(std::FILE* source, std::FILE* out, ProgramHead head, Checks checks) {
    frontend::Scanner scanner(source);
    // The C++ file is written in the source's encoding; the compiler is told which.
    platform::EncodedOutput output(out, scanner.sourceEncoding());
    Translator backend(output.file(), head, checks);
    frontend::Parser parser(scanner, backend);
    parser.translateProgramFile();
}

}  // namespace cpp
