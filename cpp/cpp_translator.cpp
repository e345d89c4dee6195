#include "cpp/cpp_translator.h"

#include "frontend/parser.h"

namespace cpp {

void translateProgramFile(std::FILE* source, std::FILE* out, ProgramHead head, Checks checks) {
    frontend::Scanner scanner(source);
    Translator backend(out, head, checks);
    frontend::Parser parser(scanner, backend);
    parser.translateProgramFile();
}

}  // namespace cpp
