// bcc32.exe: the command-line compiler that pseudoexe starts, standing in for the
// old Windows one. It takes the same command line
//     bcc32.exe -I<dir> -L<dir> -e<executable> <source.cpp>
// and builds the source with the host C++ compiler, the kit's headers (first on
// the include path, so conio.h, io.h and friends are ours) and the kit library.
// The compiler's messages go straight to the console. Exit status 0 exactly when
// the executable was written.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/compile_options.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "platform/paths.h"
#include "platform/selfpath.h"

namespace {

struct CommandLine {
    std::vector<std::string> includeDirs;
    std::vector<std::string> libraryDirs;
    std::string executable;
    std::string source;
};

[[noreturn]] void fail(const std::string& message) {
    platform::printMessage("bcc32.exe: " + message + "\n");
    std::exit(1);
}

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.compare(0, 2, "-I") == 0 && arg.size() > 2) {
            line.includeDirs.push_back(arg.substr(2));
        } else if (arg.compare(0, 2, "-L") == 0 && arg.size() > 2) {
            line.libraryDirs.push_back(arg.substr(2));
        } else if (arg.compare(0, 2, "-e") == 0 && arg.size() > 2) {
            line.executable = arg.substr(2);
        } else if (!arg.empty() && arg[0] == '-') {
            fail("opcion no reconocida: " + arg);
        } else if (line.source.empty()) {
            line.source = arg;
        } else {
            fail("solo se puede compilar un archivo fuente");
        }
    }
    if (line.source.empty())
        fail("uso: bcc32.exe [-I<directorio>] [-L<directorio>] [-e<ejecutable>] <archivo.cpp>");
    if (line.executable.empty()) line.executable = platform::withExtension(line.source, ".exe");
    return line;
}

// The directory that holds this program, with its trailing separator.
std::string kitDirectory() {
    std::string self = platform::programFilePath();
    if (self.empty()) fail("no se pudo determinar la ubicacion del programa");
    return platform::splitPath(self).dir;
}

std::vector<std::string> compilerArguments(const CommandLine& line, const std::string& kit) {
    std::vector<std::string> args = kit::compilerOptions();
    args.push_back("-I" + kit + "include");
    for (const std::string& dir : line.includeDirs) args.push_back("-I" + dir);
    for (const std::string& dir : line.libraryDirs) args.push_back("-L" + dir);
    for (const std::string& option : kit::preludeOptions(kit, line.source)) args.push_back(option);
    // The names are taken as they are, whatever characters they hold: the source is
    // always read as C++, and -o takes the next argument as the output name.
    args.insert(args.end(), {"-x", "c++", line.source, "-x", "none", "-o", line.executable,
                             kit + "libpseudokit.a"});
    for (const std::string& option : kit::linkOptions()) args.push_back(option);
    return args;
}

// Runs the compiler and waits for it; true when it ended with status 0.
bool runCompiler(const std::vector<std::string>& args) {
    int status = platform::runProgram(args[0], args);
    if (status == 127) {
        platform::printMessage("bcc32.exe: no se pudo iniciar el compilador " +
                               std::string(PSEUDO_HOST_CXX) + "\n");
    }
    return status == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
    platform::initConsoleEncoding();
    CommandLine line = parseCommandLine(argc, argv);
    if (!isRegularFile(line.source)) fail("no se encuentra el archivo " + line.source);
    // Writing the executable over its own source would destroy the source.
    if (platform::sameFile(line.source, line.executable))
        fail("el ejecutable no puede reemplazar al archivo fuente " + line.source);
    bool built = runCompiler(compilerArguments(line, kitDirectory()));
    return built && isRegularFile(line.executable) ? 0 : 1;
}
