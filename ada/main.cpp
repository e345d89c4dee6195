// pseudoada: translates one source program into an Ada file beside it.

#include "ada/ada_translator.h"
#include "frontend/program.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    return frontend::runTranslatorProgram(
        argc, argv, {"pseudoada", ".adb", " ha sido generado con exito\n"},
        [](std::FILE* source, std::FILE* out, const std::string& sourcePath) {
            // The main procedure is named after the source file.
            ada::translateProgramFile(source, out, platform::splitPath(sourcePath).base);
        });
}
