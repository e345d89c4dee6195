// bcc32.exe: the command-line compiler that pseudoexe starts, standing in for the
// old Windows one. It takes the same command line
//     bcc32.exe -I<dir> -L<dir> -e<executable> <source.cpp>
// (also "-e <executable>", and "--" before a source whose name starts with "-")
// and builds the source with the host C++ compiler, the kit's headers (first on
// the include path, so conio.h, io.h and friends are ours) and the kit library.
// The compiler's errors go straight to the console; its warnings are about text
// the learner did not write, and are not shown. Exit status 0 exactly when the
// executable was written. Interrupted (Ctrl+C, SIGTERM, a closed terminal), it
// ends the compiler, removes the object and the executable being linked, leaves
// the executable at its path as it was, and ends by that signal.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/compile_options.h"
#include "platform/interruption.h"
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
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!options || arg.empty() || arg[0] != '-') {
            if (!line.source.empty()) fail("solo se puede compilar un archivo fuente");
            line.source = arg;
        } else if (arg == "--") {
            options = false;
        } else if (arg.compare(0, 2, "-I") == 0 && arg.size() > 2) {
            line.includeDirs.push_back(arg.substr(2));
        } else if (arg.compare(0, 2, "-L") == 0 && arg.size() > 2) {
            line.libraryDirs.push_back(arg.substr(2));
        } else if (arg.compare(0, 2, "-e") == 0 && arg.size() > 2) {
            line.executable = arg.substr(2);
        } else if (arg == "-e") {
            if (i + 1 == argc) fail("falta el nombre del ejecutable despues de -e");
            line.executable = argv[++i];
        } else {
            fail("opcion no reconocida: " + arg);
        }
    }
    if (line.source.empty())
        fail("uso: bcc32.exe [-I<directorio>] [-L<directorio>] [-e<ejecutable>] [--] <archivo.cpp>");
    if (line.executable.empty()) line.executable = platform::withExtension(line.source, ".exe");
    return line;
}

// The directory that holds this program, with its trailing separator.
std::string kitDirectory() {
    std::string self = platform::programFilePath();
    if (self.empty()) fail("no se pudo determinar la ubicacion del programa");
    return platform::splitPath(self).dir;
}

// Every name is handed on as a file whatever characters it holds: the source is
// always read as C++, and no name can be taken for an option ("-x.cpp") or a
// file of options ("@x.cpp", which the compiler reads wherever it stands). The
// source is compiled on its own step: when one command compiles and links, the
// compiler hands the source's bare name on to its own passes, where "@x.cpp"
// would be read as a file of options; compiling alone, it hands on the name
// given here instead.
std::vector<std::string> compileArguments(const CommandLine& line, const std::string& kit, const std::string& object,
                                          const std::vector<std::string>& prelude) {
    std::vector<std::string> args = kit::compilerOptions();
    // Warnings would speak of the generated text (a literal holding "??/", a
    // constant that overflows), which the learner neither wrote nor can mend: -w.
    args.insert(args.end(), {"-w", "-I" + kit + "include"});
    for (const std::string& dir : line.includeDirs) args.push_back("-I" + dir);
    for (const std::string& option : kit::charsetOptions(line.source)) args.push_back(option);
    args.insert(args.end(), prelude.begin(), prelude.end());
    args.push_back("-c");
#ifndef __clang__
    // The name GCC's own passes see. (This program is built by the host compiler,
    // so __clang__ tells which compiler that is.)
    args.insert(args.end(), {"-dumpbase", "programa.cpp"});
#endif
    args.insert(args.end(), {"-x", "c++", platform::asFileArgument(line.source), "-o", object});
    return args;
}

std::vector<std::string> linkArguments(const CommandLine& line, const std::string& kit, const std::string& object,
                                       const std::string& executable) {
    std::vector<std::string> args = kit::compilerOptions();
    for (const std::string& dir : line.libraryDirs) args.push_back("-L" + dir);
    args.insert(args.end(), {"-o", platform::asFileArgument(executable), object, kit + "libpseudokit.a"});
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

// Compiles the source into `object`, with the precompiled prelude when it fits.
// Should the compiler fail with it (a prelude damaged or cut short whose date
// still looks current), its messages are not shown and the source is compiled
// again from its own text alone: those messages, if any, are the program's.
bool compileSource(const CommandLine& line, const std::string& kit, const std::string& object,
                   const std::string& temporaryDirectory) {
    const std::vector<std::string> prelude = kit::preludeOptions(kit, line.source);
    if (!prelude.empty()) {
        std::string messages;
        int fd, watched;
        {
            platform::SignalsHeld held;
            fd = platform::createFileBeside(temporaryDirectory + "/", messages);
            watched = fd < 0 ? -1 : platform::removeOnSignal(messages);
        }
        if (fd >= 0) {
            const std::vector<std::string> args = compileArguments(line, kit, object, prelude);
            const bool compiled = platform::runProgram(args[0], args, fd) == 0;
            close(fd);
            std::remove(messages.c_str());
            platform::forgetOnSignal(watched);
            if (compiled) return true;
        }
    }
    return runCompiler(compileArguments(line, kit, object, {}));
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
#ifdef __clang__
    // clang hands the bare name on to its own pass with no way to give another.
    if (platform::splitPath(line.source).base.compare(0, 1, "@") == 0)
        fail("el nombre del archivo fuente no puede empezar con @: " + line.source);
#endif
    // Writing the executable over its own source would destroy the source.
    if (platform::sameFile(line.source, line.executable))
        fail("el ejecutable no puede reemplazar al archivo fuente " + line.source);
    const std::string kit = kitDirectory();
    platform::endCleanlyOnSignals();
    // The object file goes with the compiler's own temporary files.
    std::error_code noTemporaryDirectory;
    std::string temporaryDirectory = std::filesystem::temp_directory_path(noTemporaryDirectory).string();
    if (noTemporaryDirectory) temporaryDirectory = "/tmp";
    std::string object;
    int objectWatched;
    {
        platform::SignalsHeld held;
        int fd = platform::createFileBeside(temporaryDirectory + "/", object);
        if (fd < 0) fail("no se pudo crear un archivo temporal");
        close(fd);
        objectWatched = platform::removeOnSignal(object);
    }
    // Linked beside the executable and renamed over it, so a link at its path is
    // replaced and a failed build leaves the old executable as it was.
    std::string linked;
    int linkedWatched;
    {
        platform::SignalsHeld held;
        int fd = platform::createFileBeside(line.executable, linked);
        if (fd < 0) {
            std::remove(object.c_str());
            fail("no se pudo crear el ejecutable " + line.executable);
        }
        close(fd);
        linkedWatched = platform::removeOnSignal(linked);
    }
    bool built = compileSource(line, kit, object, temporaryDirectory) &&
                 runCompiler(linkArguments(line, kit, object, linked)) && isRegularFile(linked);
    std::remove(object.c_str());
    platform::forgetOnSignal(objectWatched);
    // Whole or not at all: an interruption now finds either the linked file to
    // remove or the executable in place.
    platform::SignalsHeld held;
    if (built && std::rename(linked.c_str(), line.executable.c_str()) == 0) {
        platform::forgetOnSignal(linkedWatched);
        return 0;
    }
    std::remove(linked.c_str());
    platform::forgetOnSignal(linkedWatched);
    if (built) fail("no se pudo crear el ejecutable " + line.executable);
    return 1;
}
