// pseudoada as a user runs it: arguments, files, paths, exit statuses and messages.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::writeFile;

// The default environment for every run: in the C locale the error line keeps its accented letter
// as a single code page 1252 byte.
const std::vector<std::string> kLocaleC = {"LANG=C"};

// Runs pseudoada with the temporary directory as its working directory, so relative source paths
// such as cursos/Suma.txt resolve inside it.
RunResult pseudoada(const TempDir& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = kLocaleC) {
    return testsupport::runProgram(PSEUDOADA_PATH, args, env, dir.path());
}

TEST(AdaDriver, WithoutArgumentShowsTheUsage) {
    TempDir dir;
    RunResult r = pseudoada(dir, {});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Uso: pseudoada <archivo fuente>\n");
}

TEST(AdaDriver, WritesTheFileBesideTheSourceAndSaysSoOnALine) {
    TempDir dir;
    mkdir((dir / "cursos").c_str(), 0755);
    writeFile(dir / "cursos/Suma.txt", "inicio\n   escriba \"hola\"\nfin\n");
    RunResult r = pseudoada(dir, {"cursos/Suma.txt"});
    EXPECT_EQ(r.exitStatus, 0);
    // The output keeps the source's directory and base name with the extension replaced, and the
    // base name becomes the procedure name: cursos/Suma.txt gives cursos/Suma.adb holding
    // procedure Suma.
    EXPECT_EQ(r.out, "Archivo cursos/Suma.adb ha sido generado con exito\n");
    std::string ada = readFile(dir / "cursos/Suma.adb");
    EXPECT_NE(ada.find("procedure Suma is\n"), std::string::npos);
    EXPECT_NE(ada.find("end Suma;\n"), std::string::npos);
}

TEST(AdaDriver, FilesThatCannotBeOpenedAreReported) {
    TempDir dir;
    RunResult r = pseudoada(dir, {"nada.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: No se pudo abrir el archivo de entrada\n");
    // A source that cannot be opened must leave no output file behind.
    EXPECT_FALSE(fileExists(dir / "nada.adb"));

    writeFile(dir / "prog.txt", "inicio\nfin\n");
    // A directory standing where the output goes makes creating the .adb fail after the source
    // opened.
    mkdir((dir / "prog.adb").c_str(), 0755);
    r = pseudoada(dir, {"prog.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: No se pudo crear el archivo de salida\n");
}

TEST(AdaDriver, AnAdbSourceIsNeverOverwritten) {
    TempDir dir;
    writeFile(dir / "prog.adb", "inicio\nfin\n");
    // With a .adb source the output path would be the source itself, so the run fails and the
    // source keeps its bytes.
    RunResult r = pseudoada(dir, {"prog.adb"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(readFile(dir / "prog.adb"), "inicio\nfin\n");
}

TEST(AdaDriver, AnErrorIsOneLineAndLeavesTheFirstClause) {
    TempDir dir;
    writeFile(dir / "mal.txt", "entero a\ninicio\na <- \"x\"\nfin\n");
    RunResult r = pseudoada(dir, {"mal.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    // The message has no trailing newline.
    EXPECT_EQ(r.out, "Error: 35, Linea=3, Tipo de datos imcompatibles en asignaci\xf3n");
    // After an error only the first context clause remains in the file.
    EXPECT_EQ(readFile(dir / "mal.adb"), "with Ada.Text_IO; use Ada.Text_IO;\n");
    // In a UTF-8 console the accented letter is written in UTF-8.
    r = pseudoada(dir, {"mal.txt"}, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(r.out, "Error: 35, Linea=3, Tipo de datos imcompatibles en asignaci\xc3\xb3n");
}

}  // namespace
