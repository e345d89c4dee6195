// pseudoexe: turns one source program into an executable beside it. The program
// is translated into a temporary C++ file beside the source, the compiler in the
// Borland/ directory beside this program builds "<source base>.exe" from it, and
// the temporary file is deleted.
//
// The temporary file is named xemo_997373_<six random characters>.cpp and is
// created exclusively, so two builds in one directory do not share it and a file
// of the user's is never overwritten. It is removed on every way out, errors and
// interruptions included. The exit status is 0 exactly when the executable was
// built: an executable from an earlier build is removed as the build starts, so
// a failed build never leaves it standing as if it were the new one.

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"
#include "platform/driver.h"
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

// The temporary file while it exists, for the signal handler; a copy of the path,
// since the handler may only call what is safe there.
char temporaryToRemove[4096];
volatile sig_atomic_t temporaryExists = 0;

// An interrupted build (Ctrl+C, a closed terminal) leaves no temporary behind.
extern "C" void removeTemporaryAndDie(int signalNumber) {
    if (temporaryExists) unlink(temporaryToRemove);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void watchTemporary(const std::string& path) {
    if (path.size() >= sizeof temporaryToRemove) return;
    path.copy(temporaryToRemove, path.size());
    temporaryToRemove[path.size()] = '\0';
    temporaryExists = 1;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        // A signal ignored when the build started (a background job) stays ignored.
        struct sigaction current;
        if (sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        signal(signalNumber, removeTemporaryAndDie);
    }
}

void removeTemporary(const std::string& path) {
    std::remove(path.c_str());
    temporaryExists = 0;
}

// Creates the temporary C++ file in `dir` (which keeps its trailing separator);
// false if it cannot be created.
bool createTemporary(const std::string& dir, std::string& path, std::FILE*& file) {
    std::string pattern = dir + kTemporaryStem + "_XXXXXX.cpp";
    int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) return false;
    file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        std::remove(pattern.c_str());
        return false;
    }
    path = pattern;
    return true;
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
    if (!createTemporary(platform::splitPath(sourcePath).dir, files.outputPath, files.output)) {
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }
    const std::string temporaryPath = files.outputPath;
    watchTemporary(temporaryPath);
    // The build starts: whatever ends it short, no executable of an earlier build
    // stays beside the source looking like the result of this one.
    unlink(executablePath.c_str());

    try {
        // The executable checks its indexes, divisions and conversions as it runs,
        // and names the source line of a failed check (see the kit's checks).
        cpp::translateProgramFile(files.source, files.output, cpp::ProgramHead::WithoutTimeInclude,
                                  cpp::Checks::RunTime);
    } catch (const frontend::TranslationError& error) {
        files.close();
        removeTemporary(temporaryPath);
        platform::printLine(frontend::consoleErrorLine(error));
        return 1;
    }
    if (!files.close()) {
        removeTemporary(temporaryPath);
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }

    if (chdir(compilerDir.c_str()) != 0) {
        platform::printMessage("Error no esperado\n");
        removeTemporary(temporaryPath);
        return 1;
    }
    // Started from its argument vector, never through a shell.
    bool built = 0 == platform::runProgram(compilerDir + "/bcc32.exe",
                                           {"bcc32.exe", "-I./include", "-L.", "-e" + executablePath, temporaryPath});
    removeTemporary(temporaryPath);
    built = built && access(executablePath.c_str(), F_OK) == 0;
    platform::printMessage(built ? "Ejecutable generado con exito\n" : "Error generando ejecutable\n");
    return built ? 0 : 1;
}
