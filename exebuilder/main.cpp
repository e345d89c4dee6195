// pseudoexe: turns one source program into an executable beside it. The program
// is translated into a temporary C++ file beside the source, the compiler in the
// Borland/ directory beside this program builds "<source base>.exe" from it, and
// the temporary file is deleted.
//
// The temporary file is named xemo_997373_<six random characters>.cpp and is
// created exclusively, so two builds in one directory do not share it and a file
// of the user's is never overwritten. It is removed on every way out, errors and
// interruptions included. The exit status is 0 exactly when the executable was
// built: after a failed build no executable of an earlier one stays beside the
// source as if it were the new one. An interrupted build (Ctrl+C, SIGTERM, a
// closed terminal) ends the compiler, leaves nothing of its own behind and no
// executable changed, and ends by that signal.

#include <cstdio>
#include <string>

#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"
#include "platform/driver.h"
#include "platform/interruption.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/selfpath.h"

namespace {

const char kTemporaryStem[] = "xemo_997373";

const char kHelp[] =
    "Uso: pseudoexe <archivo fuente>\n"
    "Traduce un programa del pseudolenguaje a C++ y lo compila con el compilador de la\n"
    "carpeta Borland que est\xe1 junto a pseudoexe.\n"
    "Recibe un solo argumento, la ruta del programa fuente, y deja el ejecutable junto\n"
    "a \xe9l, con el mismo nombre y la extensi\xf3n .exe (ruta/suma.txt da ruta/suma.exe).\n"
    "Estado de salida: 0 si gener\xf3 el ejecutable; 1 si no (error en el programa fuente,\n"
    "compilador ausente o que fall\xf3). Un error del programa fuente se muestra en una\n"
    "l\xednea \"Error: <n\xfamero>, Linea=<l\xednea>, <mensaje>\", con las l\xedneas contadas desde 0.\n"
    "  --help     muestra esta ayuda\n"
    "  --version  muestra la versi\xf3n\n";

// Removes the temporary file and stops watching it.
void removeTemporary(const std::string& path, int watched) {
    std::remove(path.c_str());
    platform::forgetOnSignal(watched);
}

}  // namespace

int main(int argc, char** argv) {
    if (platform::answerInformationOption(argc, argv, "pseudoexe", kHelp)) return 0;
    platform::initConsoleEncoding();
    if (argc < 2) {
        platform::printMessage("Uso: pseudoexe <archivo fuente>\n");
        return 1;
    }
    // Absolute before the change to the compiler's directory, so the executable and
    // the temporary file are beside the source whatever the working directory was.
    const std::string sourcePath = platform::absolutePath(argv[1]);
    const std::string executablePath = platform::withExtension(sourcePath, ".exe");
    const std::string compilerDir =
        platform::splitPath(platform::programFilePath()).dir + "Borland";

    platform::endCleanlyOnSignals();
    platform::TranslationFiles files;
    files.source = platform::openSourceFile(sourcePath);
    if (files.source == nullptr) {
        platform::printMessage("Error: No se pudo abrir el archivo de entrada\n");
        return 1;
    }
    // A source named like its executable would be written over by the compiler.
    if (platform::sameFile(sourcePath, executablePath)) {
        platform::printMessage("Error: El archivo de salida ser\xed" "a el mismo archivo de entrada\n");
        return 1;
    }
    int watched = -1;
    {
        platform::SignalsHeld held;
        if (!platform::createUniqueOutput(platform::splitPath(sourcePath).dir, kTemporaryStem, ".cpp", files)) {
            platform::printMessage("Error: No se pudo crear el archivo de salida\n");
            return 1;
        }
        watched = platform::removeOnSignal(files.outputPath);
    }
    const std::string temporaryPath = files.outputPath;
    // The compiler puts a new executable in place; what stands there now is the
    // old one, which a failed build removes.
    const platform::FileVersion earlier = platform::fileVersion(executablePath);

    try {
        // The executable checks its indexes, divisions and conversions as it runs,
        // and names the source line of a failed check (see the kit's checks). The
        // compiler is told the source's encoding.
        cpp::translateProgramFile(files.source, files.output, cpp::ProgramHead::WithoutTimeInclude,
                                  cpp::Checks::RunTime, cpp::EncodingLine::Written);
    } catch (const frontend::TranslationError& error) {
        files.close();
        removeTemporary(temporaryPath, watched);
        std::remove(executablePath.c_str());
        platform::printLine(frontend::consoleErrorLine(error));
        return 1;
    }
    bool built = files.close();
    if (!built) {
        removeTemporary(temporaryPath, watched);
        std::remove(executablePath.c_str());
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }
    if (!platform::changeDirectory(compilerDir)) {
        platform::printMessage("Error no esperado\n");
        removeTemporary(temporaryPath, watched);
        std::remove(executablePath.c_str());
        return 1;
    }
    // Started from its argument vector, never through a shell.
    built = 0 == platform::runProgram(compilerDir + "/bcc32.exe",
                                      {"bcc32.exe", "-I./include", "-L.", "-e" + executablePath, temporaryPath});
    removeTemporary(temporaryPath, watched);
    const platform::FileVersion now = platform::fileVersion(executablePath);
    built = built && now.exists && now != earlier;
    if (!built) std::remove(executablePath.c_str());
    platform::printMessage(built ? "Ejecutable generado con exito\n" : "Error generando ejecutable\n");
    return built ? 0 : 1;
}
