// pseudoada: translates one source program into an Ada file beside it.

#include "ada/ada_translator.h"
#include "frontend/program.h"
#include "platform/driver.h"
#include "platform/paths.h"

namespace {

// Printed for --help. It tells the user where the .adb file goes, how to build it with gnatmake,
// and that the exit status is 0 only when the file was written.
const char kHelp[] =
    "Uso: pseudoada <archivo fuente>\n"
    "Traduce un programa del pseudolenguaje a Ada.\n"
    "Recibe un solo argumento, la ruta del programa fuente, y escribe el archivo Ada\n"
    "junto a \xe9l, con el mismo nombre y la extensi\xf3n .adb (ruta/suma.txt da ruta/suma.adb).\n"
    "Se compila con gnatmake y las unidades Ada del kit, que est\xe1n en\n"
    "share/pseudotools/ada junto a la carpeta bin de pseudoada:\n"
    "  cd ruta && gnatmake -eI1 -o suma -I<kit>/share/pseudotools/ada suma.adb && ./suma\n"
    "Estado de salida: 0 si gener\xf3 el archivo; 1 si no. Un error del programa fuente se\n"
    "muestra en una l\xednea \"Error: <n\xfamero>, Linea=<l\xednea>, <mensaje>\", con las l\xedneas\n"
    "contadas desde 0.\n"
    "  --help     muestra esta ayuda\n"
    "  --version  muestra la versi\xf3n\n";

}  // namespace

int main(int argc, char** argv) {
    // Answers --help or --version with the tool name and kHelp, then exits with 0 before any
    // translation is tried.
    if (platform::answerInformationOption(argc, argv, "pseudoada", kHelp)) return 0;
    // runTranslatorProgram gets the tool name, the .adb extension and the success message. It
    // calls the lambda with the source stream, the output stream and the source path, and its
    // result becomes the exit status.
    return frontend::runTranslatorProgram(
        argc, argv, {"pseudoada", ".adb", " ha sido generado con exito\n"},
        [](std::FILE* source, std::FILE* out, const std::string& sourcePath) {
            // The main procedure is named after the source file.
            ada::translateProgramFile(source, out, platform::splitPath(sourcePath).base);
        });
}
