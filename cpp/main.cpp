// pseudocpp: translates one source program into a C++ file beside it.

#include "cpp/cpp_translator.h"
#include "frontend/program.h"

int main(int argc, char** argv) {
    return frontend::runTranslatorProgram(
        argc, argv, {"pseudocpp", ".cpp", " ha sido generado con exito"},
        [](std::FILE* source, std::FILE* out, const std::string&) {
            cpp::translateProgramFile(source, out, cpp::ProgramHead::Standard);
        });
}
