// pseudocpp as a user runs it: arguments, files, paths, exit statuses and the
// messages in the console's encoding.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/cpp_translation.h"
#include "support/run_program.h"

namespace {

using testsupport::fileExists;
using testsupport::programHead;
using testsupport::readFile;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::writeFile;

// Runs default to the C locale, where messages come out in the single-byte encoding; kUtf8 selects
// UTF-8 through LC_ALL.
const std::vector<std::string> kLocaleC = {"LANG=C"};
const std::vector<std::string> kUtf8 = {"LC_ALL=C.UTF-8"};
// The file that a source of just inicio and fin must produce, checked after every successful run.
const std::string kEmptyProgram = programHead() + "void main() {\n}\n";

// Runs the built pseudocpp with dir as its working directory, so relative arguments and the
// derived output path resolve inside the temporary directory.
RunResult pseudocpp(const TempDir& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& env = kLocaleC) {
    return testsupport::runProgram(PSEUDOCPP_PATH, args, env, dir.path());
}

TEST(Driver, WithoutArgumentShowsTheUsage) {
    TempDir dir;
    RunResult r = pseudocpp(dir, {});
    EXPECT_EQ(r.exitStatus, 1);
    // The usage line ends with a newline, unlike the success message.
    EXPECT_EQ(r.out, "Uso: pseudocpp <archivo fuente>\n");
}

TEST(Driver, ASourceThatCannotBeOpenedIsReported) {
    TempDir dir;
    RunResult r = pseudocpp(dir, {"nada.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: No se pudo abrir el archivo de entrada\n");
    // No output file is created when the source cannot be opened.
    EXPECT_FALSE(fileExists(dir / "nada.cpp"));

    mkdir((dir / "carpeta.txt").c_str(), 0755);  // a directory is no source either
    r = pseudocpp(dir, {"carpeta.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: No se pudo abrir el archivo de entrada\n");
}

TEST(Driver, AnOutputThatCannotBeCreatedIsReported) {
    TempDir dir;
    writeFile(dir / "prog.txt", "inicio\nfin\n");
    // A directory already named prog.cpp blocks the output, and the source must be left as it was.
    mkdir((dir / "prog.cpp").c_str(), 0755);
    RunResult r = pseudocpp(dir, {"prog.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: No se pudo crear el archivo de salida\n");
    EXPECT_EQ(readFile(dir / "prog.txt"), "inicio\nfin\n");

    writeFile(dir / "suma.txt", "inicio\nfin\n");
    r = pseudocpp(dir, {"suma.txt/"});  // a path through a file names no directory
    // Only the exit status is checked here.
    EXPECT_EQ(r.exitStatus, 1);
}

// The output path would be the source itself: the source stays as it was.
TEST(Driver, TheSourceIsNeverItsOwnOutput) {
    TempDir dir;
    const std::string source = "inicio\nescriba \"hola\"\nfin\n";
    writeFile(dir / "prog.cpp", source);
    // A source named prog.cpp derives prog.cpp as its output, so the run must stop without writing
    // anything.
    RunResult r = pseudocpp(dir, {"prog.cpp"});
    EXPECT_EQ(r.exitStatus, 1);
    // The accented letter is one byte here under LANG=C and two bytes below under UTF-8. The
    // literal is split after the escape because a following a, a hex digit, would otherwise join
    // the escape.
    EXPECT_EQ(r.out, "Error: El archivo de salida ser\xed" "a el mismo archivo de entrada\n");
    EXPECT_EQ(readFile(dir / "prog.cpp"), source);

    r = pseudocpp(dir, {"prog.cpp"}, kUtf8);
    EXPECT_EQ(r.out, "Error: El archivo de salida ser\xc3\xad" "a el mismo archivo de entrada\n");
    EXPECT_EQ(readFile(dir / "prog.cpp"), source);

    // the same file under another name
    writeFile(dir / "real.txt", source);
    // real.cpp is a symbolic link to the source and duro.cpp a hard link to it. The names differ
    // but the file is the same, so comparing path strings alone would not stop these runs.
    ASSERT_EQ(symlink("real.txt", (dir / "real.cpp").c_str()), 0);
    r = pseudocpp(dir, {"real.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(readFile(dir / "real.txt"), source);
    writeFile(dir / "duro.txt", source);
    ASSERT_EQ(link((dir / "duro.txt").c_str(), (dir / "duro.cpp").c_str()), 0);
    r = pseudocpp(dir, {"duro.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(readFile(dir / "duro.txt"), source);
}

TEST(Driver, WritesTheFileAndSaysSoWithoutALineEnd) {
    TempDir dir;
    writeFile(dir / "suma.txt", "inicio\nfin\n");
    // The longer existing file must be cut down to the new text, not overwritten only at its
    // start.
    writeFile(dir / "suma.cpp", std::string(10000, 'x'));  // an older output is replaced whole
    writeFile(dir / "otro.txt", "no es un programa");
    RunResult r = pseudocpp(dir, {"suma.txt", "otro.txt"});  // only the first argument counts
    EXPECT_EQ(r.exitStatus, 0);
    // No line end follows the success message, and standard error stays empty.
    EXPECT_EQ(r.out, "Archivo suma.cpp ha sido generado con exito");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(dir / "suma.cpp"), kEmptyProgram);
    EXPECT_FALSE(fileExists(dir / "otro.cpp"));
}

// The output sits beside the source: same directory and base name, extension ".cpp".
TEST(Driver, DerivesTheOutputPathFromTheSourcePath) {
    // The extension is what follows the last dot of the file name alone. a.b.c keeps a.b, a dot in
    // the directory dir.d is left alone, and a name without a dot just gains .cpp. .oculto counts
    // wholly as an extension, leaving sub/.cpp. A byte outside ASCII passes through unchanged in
    // both locales.
    const std::pair<const char*, const char*> rows[] = {
        {"suma.txt", "suma.cpp"},
        {"suma", "suma.cpp"},
        {"a.b.c", "a.b.cpp"},
        {"SUMA.TXT", "SUMA.cpp"},
        {"dir.d/suma", "dir.d/suma.cpp"},
        {"sub/x.y.txt", "sub/x.y.cpp"},
        {"./sub/prog.pseudo", "./sub/prog.cpp"},
        {"sub/.oculto", "sub/.cpp"},
        {"a\xf1o.txt", "a\xf1o.cpp"},
    };
    for (const auto& [source, output] : rows) {
        TempDir dir;
        mkdir((dir / "dir.d").c_str(), 0755);
        mkdir((dir / "sub").c_str(), 0755);
        writeFile(dir / source, "inicio\nfin\n");
        for (const auto& env : {kLocaleC, kUtf8}) {
            RunResult r = pseudocpp(dir, {source}, env);
            EXPECT_EQ(r.exitStatus, 0) << source;
            EXPECT_EQ(r.out, std::string("Archivo ") + output + " ha sido generado con exito") << source;
            EXPECT_EQ(readFile(dir / output), kEmptyProgram) << source;
        }
    }
}

TEST(Driver, PathsLongerThan260BytesWork) {
    TempDir dir;
    std::string relative;
    // Six directory names of 60 letters plus five slashes make 365 bytes; with /programa.txt the
    // source path is 378 bytes.
    for (int i = 0; i < 6; ++i) {
        relative += (i ? "/" : "") + std::string(60, char('a' + i));
        ASSERT_EQ(mkdir((dir / relative).c_str(), 0755), 0);
    }
    const std::string source = relative + "/programa.txt";
    ASSERT_GT(source.size(), 260u);
    writeFile(dir / source, "inicio\nfin\n");

    RunResult r = pseudocpp(dir, {source});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.out, "Archivo " + relative + "/programa.cpp ha sido generado con exito");
    EXPECT_EQ(readFile(dir / (relative + "/programa.cpp")), kEmptyProgram);

    // Given an absolute path, the message repeats the output path in full.
    r = pseudocpp(dir, {dir / source});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.out, "Archivo " + (dir / relative) + "/programa.cpp ha sido generado con exito");
}

// An error: one line on standard output in the console's encoding, exit status 1,
// and the output file keeps what was written before the error.
TEST(Driver, ReportsTheErrorLineInTheConsoleEncoding) {
    TempDir dir;
    writeFile(dir / "mal.txt", "entero a\ninicio\na <- verdadero\nfin\n");
    const std::string cp1252 = "Error: 35, Linea=3, Tipo de datos imcompatibles en asignaci\xf3n";
    const std::string utf8 = "Error: 35, Linea=3, Tipo de datos imcompatibles en asignaci\xc3\xb3n";
    // LC_ALL overrides LANG and LC_CTYPE, LC_CTYPE overrides LANG, and an empty list gives the
    // single-byte form. The message has no line end.
    const std::pair<std::vector<std::string>, std::string> rows[] = {
        {{"LANG=C"}, cp1252},
        {{"LC_ALL=POSIX"}, cp1252},
        {{}, cp1252},
        {{"LC_ALL=C.UTF-8"}, utf8},
        {{"LANG=C.UTF-8"}, utf8},
        {{"LANG=C.UTF-8", "LC_ALL=C"}, cp1252},
        {{"LANG=C", "LC_CTYPE=C.UTF-8"}, utf8},
    };
    for (const auto& [env, expected] : rows) {
        RunResult r = pseudocpp(dir, {"mal.txt"}, env);
        EXPECT_EQ(r.exitStatus, 1) << (env.empty() ? "" : env[0]);
        EXPECT_EQ(r.out, expected) << (env.empty() ? "" : env[0]);
        EXPECT_EQ(readFile(dir / "mal.cpp"), programHead() + "int a;\nvoid main() {\n");
    }
}

TEST(Driver, AnEmptySourceGetsTheHeadThenError32) {
    TempDir dir;
    writeFile(dir / "vacio.txt", "");
    RunResult r = pseudocpp(dir, {"vacio.txt"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "Error: 32, Linea=0, Se esperaba la palabra 'inicio'");
    // The empty source still leaves the head and main's opening in vacio.cpp.
    EXPECT_EQ(readFile(dir / "vacio.cpp"), programHead() + "void main() {\n");
}

// Sources saved on Windows translate exactly like the same text with plain line ends.
TEST(Driver, ReadsSourcesInWindowsTextMode) {
    TempDir dir;
    writeFile(dir / "unix.txt", "entero n\ninicio\nn <- 1\nescriba n\nfin\n");
    // CR LF line ends and a 0x1a byte followed by text must produce the same file as plain LF line
    // ends.
    writeFile(dir / "win.txt", "entero n\r\ninicio\r\nn <- 1\r\nescriba n\r\nfin\r\n\x1a\x1a basura");
    ASSERT_EQ(pseudocpp(dir, {"unix.txt"}).exitStatus, 0);
    ASSERT_EQ(pseudocpp(dir, {"win.txt"}).exitStatus, 0);
    EXPECT_EQ(readFile(dir / "win.cpp"), readFile(dir / "unix.cpp"));

    writeFile(dir / "corto.txt", "inicio\r\n\x1a" "fin\r\n");
    RunResult r = pseudocpp(dir, {"corto.txt"});
    EXPECT_EQ(r.out, "Error: 33, Linea=1, Se esperaba la palabra 'fin'");
}

}  // namespace
