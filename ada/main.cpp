// pseudoada: translates one source program into an Ada file beside it.

#include <cstdio>
#include <string>

#include "ada/ada_translator.h"
#include "frontend/diagnostics.h"
#include "platform/driver.h"
#include "platform/messages.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    platform::initConsoleEncoding();
    if (argc < 2) {
        platform::printMessage("Uso: pseudoada <archivo fuente>\n");
        return 1;
    }
    platform::TranslationFiles files;
    if (!platform::openTranslationFiles(argv[1], ".adb", files)) return 1;
    try {
        ada::translateProgramFile(files.source, files.output, platform::splitPath(argv[1]).base);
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
    platform::printMessage(" ha sido generado con exito\n");
    return 0;
}
