// --help and --version on every tool: status 0, the usage in Spanish in the
// console's encoding, nothing taken for a source file; any other argument is
// still a source path.

#include <gtest/gtest.h>
#include <dirent.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;

struct Tool {
    const char* name;
    const char* path;
    std::string extension;  // of its output
};

const Tool kTools[] = {
    {"pseudocpp", PSEUDOCPP_PATH, ".cpp"},
    {"pseudoexe", PSEUDOEXE_PATH, ".exe"},
    {"pseudoada", PSEUDOADA_PATH, ".adb"},
};

// With PATH, which pseudoexe's compiler needs.
RunResult run(const Tool& tool, const TempDir& dir, const std::string& argument, const char* locale = "LC_ALL=C") {
    const char* path = std::getenv("PATH");
    return testsupport::runProgram(tool.path, {argument}, {locale, std::string("PATH=") + (path ? path : "/usr/bin:/bin")},
                                   dir.path());
}

size_t entries(const std::string& dir) {
    size_t count = 0;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = readdir(d)) count += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    closedir(d);
    return count;
}

TEST(Options, HelpTellsWhatTheToolDoesItsArgumentItsOutputAndItsStatuses) {
    for (const Tool& tool : kTools) {
        TempDir dir;
        RunResult r = run(tool, dir, "--help");
        EXPECT_EQ(r.exitStatus, 0) << tool.name;
        EXPECT_EQ(r.out.rfind(std::string("Uso: ") + tool.name + " <archivo fuente>\n", 0), 0u) << r.out;
        for (const std::string& part : {std::string("Traduce un programa del pseudolenguaje"),
                                         std::string("un solo argumento, la ruta del programa fuente"),
                                         "la extensi\xf3n " + tool.extension + " (ruta/suma.txt da ruta/suma" + tool.extension + ")", std::string("Estado de salida: 0 si gener\xf3"),
                                         std::string("--version  muestra la versi\xf3n\n")})
            EXPECT_NE(r.out.find(part), std::string::npos) << tool.name << ": " << part << "\n" << r.out;
        EXPECT_EQ(r.out.back(), '\n');
        EXPECT_EQ(entries(dir.path()), 0u) << tool.name;

        // The same text in UTF-8 where the console is UTF-8.
        RunResult utf8 = run(tool, dir, "--help", "LC_ALL=C.UTF-8");
        EXPECT_NE(utf8.out.find("muestra la versi\xc3\xb3n\n"), std::string::npos) << tool.name;
        EXPECT_EQ(utf8.out.find('\xf3'), std::string::npos) << tool.name;
    }
}

TEST(Options, VersionNamesTheTool) {
    for (const Tool& tool : kTools) {
        TempDir dir;
        RunResult r = run(tool, dir, "--version");
        EXPECT_EQ(r.exitStatus, 0) << tool.name;
        EXPECT_EQ(r.out, std::string(tool.name) + " 1.0\n");
        EXPECT_EQ(entries(dir.path()), 0u) << tool.name;
    }
}

// Only the two exact options: anything else is a source path, with the messages as before.
TEST(Options, OtherArgumentsAreStillSourcePaths) {
    for (const Tool& tool : kTools) {
        TempDir dir;
        for (const char* argument : {"-h", "--ayuda", "--HELP", "--version=1", "-"}) {
            RunResult r = run(tool, dir, argument);
            EXPECT_EQ(r.exitStatus, 1) << tool.name << " " << argument;
            EXPECT_EQ(r.out, "Error: No se pudo abrir el archivo de entrada\n") << tool.name << " " << argument;
        }
        // A source file named like an option is reached through a path.
        testsupport::writeFile(dir / "--help", "inicio\nfin\n");
        RunResult r = run(tool, dir, "./--help");
        EXPECT_EQ(r.exitStatus, 0) << tool.name << ": " << r.out;
        EXPECT_TRUE(testsupport::fileExists(dir / ("--help" + tool.extension))) << tool.name;
    }
}

}  // namespace
