// pseudoexe: turns one source program into an executable beside it. The program
// is translated into a temporary C++ file beside the source, the compiler in the
// Borland/ directory beside this program builds "<source base>.exe" from it, and
// the temporary file is deleted.
//
// The temporary file is named xemo_997373_<six random characters>.cpp and is
// created exclusively, so two builds in one directory do not share it and a file
// of the user's is never overwritten.

#include <unistd.h>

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

    try {
        // The executable checks its indexes, divisions and conversions as it runs,
        // and names the source line of a failed check (see the kit's checks).
        cpp::translateProgramFile(files.source, files.output, cpp::ProgramHead::WithoutTimeInclude,
                                  cpp::Checks::RunTime);
    } catch (const frontend::TranslationError& error) {
        // The incomplete temporary file stays beside the source.
        platform::printRaw(frontend::consoleErrorLine(error));
        return 1;
    }
    if (!files.close()) {
        std::remove(temporaryPath.c_str());
        platform::printMessage("Error: No se pudo crear el archivo de salida\n");
        return 1;
    }

    if (chdir(compilerDir.c_str()) != 0) {
        platform::printMessage("Error no esperado\n");
        std::remove(temporaryPath.c_str());
        return 0;
    }
    // Started from its argument vector, never through a shell.
    bool built = 0 == platform::runProgram(compilerDir + "/bcc32.exe",
                                           {"bcc32.exe", "-I./include", "-L.", "-e" + executablePath, temporaryPath});
    std::remove(temporaryPath.c_str());
    platform::printMessage(built ? "Ejecutable generado con exito\n" : "Error generando ejecutable\n");
    return 0;
}
