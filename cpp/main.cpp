// pseudocpp: translates one source program into a C++ file beside it.

#include "cpp/cpp_translator.h"
#include "frontend/program.h"
#include "platform/driver.h"

namespace {

const char kHelp[] =
    "Uso: pseudocpp <archivo fuente>\n"
    "Traduce un programa del pseudolenguaje a C++.\n"
    "Recibe un solo argumento, la ruta del programa fuente, y escribe el archivo C++\n"
    "junto a \xe9l, con el mismo nombre y la extensi\xf3n .cpp (ruta/suma.txt da ruta/suma.cpp).\n"
    "Estado de salida: 0 si gener\xf3 el archivo; 1 si no. Un error del programa fuente se\n"
    "muestra en una l\xednea \"Error: <n\xfamero>, Linea=<l\xednea>, <mensaje>\", con las l\xedneas\n"
    "contadas desde 0.\n"
    "  --help     muestra esta ayuda\n"
    "  --version  muestra la versi\xf3n\n";

}  // namespace

int main(int argc, char** argv) {
    // --help and --version are answered here, ending with status 0 before any source file is read.
    if (platform::answerInformationOption(argc, argv, "pseudocpp", kHelp)) return 0;
    // The driver is given the tool's name, the output extension and the success message; it opens
    // the files and calls the lambda to translate.
    return frontend::runTranslatorProgram(
        argc, argv, {"pseudocpp", ".cpp", " ha sido generado con exito"},
        [](std::FILE* source, std::FILE* out, const std::string&) {
            // Plain translation: the standard program head, no run-time checks and no encoding
            // line.
            cpp::translateProgramFile(source, out, cpp::ProgramHead::Standard);
        });
}
