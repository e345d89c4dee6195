/*
 * Wires one translation together: the scanner reads the source, the Translator back end writes C++
 * in the source's encoding, and the parser drives it.
 */
#include "cpp/cpp_translator.h"

#include "frontend/parser.h"
#include "platform/encoding.h"

namespace cpp {

void translateProgramFile(std::FILE* source, std::FILE* out, ProgramHead head, Checks checks,
                          EncodingLine encodingLine) {
    frontend::Scanner scanner(source);
    // The C++ file is written in the source's encoding.
    platform::EncodedOutput output(out, scanner.sourceEncoding());
    // Written first, before the back end writes any program text.
    if (encodingLine == EncodingLine::Written)
        std::fputs(platform::encodingLine(scanner.sourceEncoding()).c_str(), output.file());
    Translator backend(output.file(), head, checks);
    frontend::Parser parser(scanner, backend);
    parser.translateProgramFile();
}

}  // namespace cpp
