#include "frontend/program.h"

#include "frontend/diagnostics.h"
#include "platform/driver.h"
#include "platform/messages.h"

namespace frontend {

int runTranslatorProgram(int argc, char** argv, const ProgramDescription& program,
                         const std::function<void(std::FILE*, std::FILE*, const std::string&)>& translate) {
    platform::initConsoleEncoding();
    if (argc < 2) {
        platform::printMessage(std::string("Uso: ") + program.name + " <archivo fuente>\n");
        return 1;
    }
    platform::TranslationFiles files;
    if (!platform::openTranslationFiles(argv[1], program.extension, files)) return 1;
    try {
        translate(files.source, files.output, argv[1]);
    } catch (const TranslationError& error) {
        // The output keeps what was written before the error.
        platform::printLine(consoleErrorLine(error));
        return 1;
    }
    if (!files.close()) {
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }
    // The path as the file system spells it, the fixed text in the console's encoding.
    platform::printLine(platform::consoleText("Archivo ") + files.outputPath +
                        platform::consoleText(program.successEnd));
    return 0;
}

}  // namespace frontend
