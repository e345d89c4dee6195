// pseudocpp: translates one source program into a C++ file beside it.

#include <cstdio>
#include <string>

#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"
#include "platform/driver.h"
#include "platform/messages.h"

int main(int argc, char** argv) {
    platform::initConsoleEncoding();
    if (argc < 2) {
        platform::printMessage("Uso: pseudocpp <archivo fuente>\n");
        return 1;
    }
    platform::TranslationFiles files;
    if (!platform::openTranslationFiles(argv[1], ".cpp", files)) return 1;
    try {
        cpp::translateProgramFile(files.source, files.output, cpp::ProgramHead::Standard);
    } catch (const frontend::TranslationError& error) {
        platform::printRaw(frontend::consoleErrorLine(error));
        return 1;
    }
    if (!files.close()) {
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }
    platform::printMessage("Archivo ");
    platform::printRaw(files.outputPath);
    platform::printMessage(" ha sido generado con exito");
    return 0;
}
