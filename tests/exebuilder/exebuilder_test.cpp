// pseudoexe from the outside: its messages and exit statuses, the compiler's
// command line and working directory, the temporary C++ file, and paths that a
// shell would have read as commands.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::fileExists;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

const std::string kPseudoexe = PSEUDOEXE_PATH;
const std::string kPseudocpp = PSEUDOCPP_PATH;

const char* const kHello = "inicio\n   escriba \"hola\"\n   llamar nueva_linea\nfin\n";

// Names of the temporary C++ files in `dir`.
std::vector<std::string> temporaries(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("xemo_997373", 0) == 0) found.push_back(name);
    }
    return found;
}

void writeScript(const std::string& path, const std::string& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
}

// A copy of pseudoexe in bin/ of a temporary directory, so that its Borland/
// directory can be missing or hold a stand-in compiler; sources go in src/.
class Builder : public ::testing::Test {
protected:
    void SetUp() override {
        root = testsupport::makeTempDir("builder");
        bin = root + "/bin";
        src = root + "/src";
        fs::create_directories(bin);
        fs::create_directories(src);
        fs::copy_file(kPseudoexe, bin + "/pseudoexe");
    }
    void TearDown() override { testsupport::removeTempDir(root); }

    // A compiler that notes its arguments (one a line), its working directory and
    // the C++ file it was given, writes the executable named by -e, then ends
    // with `status`.
    void recordingCompiler(int status) {
        fs::create_directories(bin + "/Borland");
        writeScript(bin + "/Borland/bcc32.exe",
                    "printf '%s\\n' \"$@\" > \"" + root + "/args\"\n"
                    "pwd > \"" + root + "/cwd\"\n"
                    "for last; do case \"$last\" in -e*) echo nuevo > \"${last#-e}\";; esac; done\n"
                    "cp \"$last\" \"" + root + "/seen.cpp\"\n"
                    "exit " + std::to_string(status) + "\n");
    }

    // In the C locale, so messages are the exact code page 1252 bytes.
    testsupport::RunResult build(const std::string& source, const std::string& workingDir = "") {
        return runProgram({"/usr/bin/env", "LC_ALL=C", bin + "/pseudoexe", source}, {"", workingDir, true});
    }

    std::string root, bin, src;
};

TEST_F(Builder, SuccessHandsTheCompilerItsCommandLineAndRemovesTheTemporary) {
    recordingCompiler(0);
    writeFile(src + "/hola.txt", kHello);
    auto result = build(src + "/hola.txt");
    EXPECT_EQ(result.output, "Ejecutable generado con exito\n");
    EXPECT_EQ(result.status, 0);

    std::string args = readFile(root + "/args");
    const std::string prefix = "-I./include\n-L.\n-e" + src + "/hola.exe\n" + src + "/xemo_997373_";
    EXPECT_EQ(args.substr(0, prefix.size()), prefix) << args;
    EXPECT_EQ(args.substr(args.size() - 5), ".cpp\n");
    EXPECT_EQ(readFile(root + "/cwd"), fs::canonical(bin + "/Borland").string() + "\n");
    EXPECT_TRUE(temporaries(src).empty());

    // The C++ file is pseudocpp's translation without the time.h line, after a
    // line that names its encoding for the compiler.
    ASSERT_EQ(runProgram({kPseudocpp, src + "/hola.txt"}).status, 0);
    std::string full = readFile(src + "/hola.cpp");
    const std::string timeLine = "#include <time.h>\n";
    ASSERT_NE(full.find(timeLine), std::string::npos);
    full.erase(full.find(timeLine), timeLine.size());
    EXPECT_EQ(readFile(root + "/seen.cpp"), "// codificacion: cp1252\n" + full);
}

TEST_F(Builder, ARelativeSourceIsBuiltBesideItself) {
    recordingCompiler(0);
    fs::create_directories(src + "/sub");
    writeFile(src + "/sub/hola", kHello);
    for (const auto& [workingDir, argument] :
         {std::pair<std::string, std::string>{src + "/sub", "hola"}, {src, "sub/hola"}, {root, "src/sub/hola"}}) {
        auto result = build(argument, workingDir);
        EXPECT_EQ(result.output, "Ejecutable generado con exito\n") << argument;
        std::string args = readFile(root + "/args");
        EXPECT_NE(args.find("-e" + src + "/sub/hola.exe\n" + src + "/sub/xemo_997373_"), std::string::npos)
            << argument << "\n" << args;
    }
}

// Every failure ends with status 1, leaves no temporary file and, once the build
// has started, no executable of an earlier build that could pass for its result.
TEST_F(Builder, FailureTable) {
    writeFile(src + "/hola.txt", kHello);
    writeFile(src + "/mal.txt", "entero x\ninicio\n   x <- \"texto\"\nfin\n");
    const struct {
        const char* name;
        const char* compiler;  // stand-in compiler's body; nullptr: no Borland/ at all
        std::string source;
        std::string output;
    } cases[] = {
        {"no Borland directory", nullptr, src + "/hola.txt", "Error no esperado\n"},
        {"compiler fails", "exit 3\n", src + "/hola.txt", "Error generando ejecutable\n"},
        {"compiler killed", "kill -9 $$\n", src + "/hola.txt", "Error generando ejecutable\n"},
        {"compiler writes no executable", "exit 0\n", src + "/hola.txt", "Error generando ejecutable\n"},
        {"translation error", "exit 0\n", src + "/mal.txt",
         "Error: 35, Linea=3, Tipo de datos imcompatibles en asignaci\xf3n"},
        {"source missing", "exit 0\n", src + "/no_hay.txt", "Error: No se pudo abrir el archivo de entrada\n"},
        {"source is a directory", "exit 0\n", src, "Error: No se pudo abrir el archivo de entrada\n"},
        {"no room for the temporary", "exit 0\n", "/proc/version",
         "Error: No se pudo crear el archivo de salida\n"},
    };
    for (const auto& c : cases) {
        fs::remove_all(bin + "/Borland");
        if (c.compiler != nullptr) {
            fs::create_directories(bin + "/Borland");
            writeScript(bin + "/Borland/bcc32.exe", c.compiler);
        }
        writeFile(src + "/hola.exe", "de antes");
        writeFile(src + "/mal.exe", "de antes");
        auto result = build(c.source);
        EXPECT_EQ(result.output, c.output) << c.name;
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_TRUE(temporaries(src).empty()) << c.name;
        const std::string stale = fs::path(c.source).replace_extension(".exe").string();
        if (c.source.rfind(src + "/", 0) == 0 && fileExists(c.source)) {
            EXPECT_FALSE(fileExists(stale)) << c.name;
        }
    }
    // Borland/ without the compiler in it: it cannot be started.
    fs::create_directories(bin + "/Borland");
    fs::remove(bin + "/Borland/bcc32.exe");
    auto result = build(src + "/hola.txt");
    EXPECT_EQ(result.output, "Error generando ejecutable\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(Builder, ATranslationErrorStartsNoCompiler) {
    fs::create_directories(bin + "/Borland");
    writeScript(bin + "/Borland/bcc32.exe", "touch \"" + root + "/compiler_ran\"\n");
    writeFile(src + "/mal.txt", "entero x\ninicio\n   x <- \"texto\"\nfin\n");
    auto result = build(src + "/mal.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output.rfind("Error: 35, Linea=", 0), 0u) << result.output;
    EXPECT_FALSE(fileExists(root + "/compiler_ran"));
    EXPECT_TRUE(temporaries(src).empty());
}

// A build interrupted while the compiler runs (Ctrl+C, a closed terminal) leaves
// no temporary file either.
TEST_F(Builder, AnInterruptedBuildLeavesNoTemporary) {
    fs::create_directories(bin + "/Borland");
    writeFile(src + "/hola.txt", kHello);
    for (const char* signalName : {"INT", "TERM", "HUP"}) {
        writeScript(bin + "/Borland/bcc32.exe", std::string("kill -") + signalName + " $PPID\nexit 0\n");
        auto result = build(src + "/hola.txt");
        EXPECT_NE(result.status, 0) << signalName;
        EXPECT_EQ(result.output, "") << signalName;
        EXPECT_TRUE(temporaries(src).empty()) << signalName;
    }
}

TEST_F(Builder, FilesOfTheUserAreNeverOverwritten) {
    recordingCompiler(0);
    // A file of the user's with the temporary's plain name.
    writeFile(src + "/xemo_997373.cpp", "mine");
    writeFile(src + "/hola.txt", kHello);
    EXPECT_EQ(build(src + "/hola.txt").output, "Ejecutable generado con exito\n");
    EXPECT_EQ(readFile(src + "/xemo_997373.cpp"), "mine");

    // A source whose executable would be the source itself.
    writeFile(src + "/prog.exe", kHello);
    fs::remove(root + "/args");
    auto result = build(src + "/prog.exe");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "Error: El archivo de salida ser\xed" "a el mismo archivo de entrada\n");
    EXPECT_EQ(readFile(src + "/prog.exe"), kHello);
    EXPECT_FALSE(fileExists(root + "/args"));
}

TEST_F(Builder, NoArgumentGivesTheUsage) {
    auto result = runProgram({bin + "/pseudoexe"});
    EXPECT_EQ(result.output, "Uso: pseudoexe <archivo fuente>\n");
    EXPECT_EQ(result.status, 1);
}

// The real pseudoexe with the real kit, on names full of shell syntax.
TEST(PseudoexeRealBuild, PathsWithShellCharactersBuildAndRunNothingElse) {
    std::string root = testsupport::makeTempDir("real");
    std::string dir = root + "/a b 'c\" ; $(touch injected1) `touch injected2` & | x";
    fs::create_directories(dir);
    std::string source = dir + "/h o;l$(touch injected3)a`touch injected4`.txt";
    writeFile(source, kHello);
    auto result = runProgram({kPseudoexe, source}, {"", root, true});
    EXPECT_EQ(result.output, "Ejecutable generado con exito\n");
    EXPECT_EQ(result.status, 0);
    std::string exe = dir + "/h o;l$(touch injected3)a`touch injected4`.exe";
    EXPECT_EQ(runProgram({exe}).output, "hola\n");
    const std::string kitDir = fs::path(kPseudoexe).parent_path().string() + "/Borland";
    for (const char* name : {"injected1", "injected2", "injected3", "injected4"}) {
        EXPECT_FALSE(fileExists(root + "/" + name)) << name;
        EXPECT_FALSE(fileExists(dir + "/" + name)) << name;
        EXPECT_FALSE(fileExists(kitDir + "/" + name)) << name;
    }
    EXPECT_TRUE(temporaries(dir).empty());
    testsupport::removeTempDir(root);
}

// A program whose data no build can hold (it would fail to link, with the
// linker's "relocation overflow") is stopped at its declaration, in Spanish.
TEST(PseudoexeRealBuild, DataNoBuildHoldsIsATranslationError) {
    std::string root = testsupport::makeTempDir("large");
    writeFile(root + "/grande.txt", "entero k\narreglo[30000, 30000] de real m\ninicio\nk <- 1\nm[k, k] <- 2\nfin\n");
    auto result = runProgram({"/usr/bin/env", "LC_ALL=C", kPseudoexe, root + "/grande.txt"}, {"", root, true});
    EXPECT_EQ(result.output,
              "Error: 110, Linea=1, La declaraci\xf3n de m pasa del l\xedmite de 1073741824 bytes de datos");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(fileExists(root + "/grande.exe"));
    EXPECT_TRUE(temporaries(root).empty());
    testsupport::removeTempDir(root);
}

// The compiler takes the source's encoding from pseudoexe, not from the bytes
// of the C++ text, which no longer hold the source's comments: a code page 1252
// source whose literal happens to be valid UTF-8 prints its own bytes, and a
// UTF-8 source prints its letters as code page 1252 bytes.
TEST(PseudoexeRealBuild, TheProgramPrintsTheLiteralsInTheSourcesEncoding) {
    const struct {
        const char* what;
        std::string source;
        std::string printed;  // in the C locale: code page 1252 bytes
    } cases[] = {
        {"code page 1252, only the comment is not UTF-8",
         "inicio\n   // a\xf1o\n   escriba \"\xc3\xb1|\"\nfin\n", "\xc3\xb1|"},
        {"code page 1252, a literal the compiler could not convert as UTF-8",
         "inicio\n   /* \xe9 */ escriba \"\xc2\x81|\xf1\x80\x80\x80|\"\nfin\n", "\xc2\x81|\xf1\x80\x80\x80|"},
        {"UTF-8", "inicio\n   // a\xc3\xb1o\n   escriba \"\xc3\xb1|\xe2\x82\xac\"\nfin\n", "\xf1|\x80"},
        {"UTF-8 with a byte-order mark", "\xef\xbb\xbfinicio\n   escriba \"\xc3\xb1\"\nfin\n", "\xf1"},
        {"ASCII", "inicio\n   escriba \"n\"\nfin\n", "n"},
    };
    std::string root = testsupport::makeTempDir("codificacion");
    for (const auto& c : cases) {
        writeFile(root + "/p.txt", c.source);
        auto built = runProgram({"/usr/bin/env", "LC_ALL=C", kPseudoexe, root + "/p.txt"});
        ASSERT_EQ(built.output, "Ejecutable generado con exito\n") << c.what;
        EXPECT_EQ(runProgram({"/usr/bin/env", "LC_ALL=C", root + "/p.exe"}).output, c.printed) << c.what;
    }
    testsupport::removeTempDir(root);
}

// The names in `dir` that start with `prefix`.
std::vector<std::string> namesIn(const std::string& dir, const std::string& prefix = "") {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
}

// A real build interrupted while the compiler compiles or links, by a signal to
// pseudoexe's process group (a terminal's Ctrl+C) or to pseudoexe alone (a
// teacher's script): pseudoexe ends by that signal, no process of the build
// goes on, and nothing of the build is left in the source's folder or in
// TMPDIR; an executable from before is as it was.
TEST(PseudoexeRealBuild, AnInterruptedBuildLeavesNothingAndEndsByTheSignal) {
    // Whatever the build left running would become this test's child.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const struct {
        int signalNumber;
        bool toGroup;
        bool linking;  // the object is compiled: the compiler links
    } cases[] = {
        {SIGINT, true, false}, {SIGTERM, false, false}, {SIGINT, false, true}, {SIGTERM, true, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(strsignal(c.signalNumber)) +
                                 (c.toGroup ? " to the group" : " to pseudoexe") +
                                 (c.linking ? ", linking" : ", compiling");
        std::string root = testsupport::makeTempDir("interrumpida");
        const std::string src = root + "/src", tmp = root + "/tmp";
        fs::create_directories(src);
        fs::create_directories(tmp);
        writeFile(src + "/hola.txt", kHello);
        writeFile(src + "/hola.exe", "de antes");
        auto started = testsupport::startProgram({kPseudoexe, "hola.txt"}, {"", src, {"TMPDIR=" + tmp, "LC_ALL=C"}});
        // The kit's compiler keeps its object in TMPDIR; the compiler's own
        // temporary files go there too.
        bool ended = false;
        auto compilerAtWork = [&] {
            int status;
            if (waitpid(started.pid, &status, WNOHANG) == started.pid) return ended = true;
            for (const std::string& file : namesIn(tmp)) {
                const bool object = file.rfind(".pseudo_", 0) == 0;
                if (c.linking ? object && fs::file_size(tmp + "/" + file) > 0 : !object) return true;
            }
            return false;
        };
        ASSERT_TRUE(testsupport::pollUntil(compilerAtWork, 60)) << name;
        ASSERT_FALSE(ended) << name << ": the build ended before the signal";
        ASSERT_EQ(kill(c.toGroup ? -started.pid : started.pid, c.signalNumber), 0) << name;
        std::string output;
        while (testsupport::readAvailable(started.output, output, -1)) {
        }
        close(started.output);
        const int status = testsupport::waitForStatus(started.pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signalNumber) << name << ": status " << status;
        EXPECT_EQ(output, "") << name;
        // Nothing appears a moment later either.
        auto leftover = [&] {
            std::vector<std::string> names = namesIn(src);
            std::sort(names.begin(), names.end());
            return readFile(src + "/hola.exe") != "de antes" ||
                   names != std::vector<std::string>{"hola.exe", "hola.txt"} || !namesIn(tmp).empty();
        };
        EXPECT_FALSE(testsupport::pollUntil(leftover, 1.5)) << name;
        EXPECT_TRUE(readFile(src + "/hola.exe") == "de antes") << name << ": the earlier executable changed";
        EXPECT_TRUE(temporaries(src).empty()) << name;
        EXPECT_TRUE(namesIn(src, ".pseudo_").empty()) << name;
        EXPECT_TRUE(namesIn(tmp).empty()) << name;
        // No process of the build is left: none running, none that ended on its own.
        int orphanStatus;
        const pid_t orphan = waitpid(-1, &orphanStatus, WNOHANG);
        EXPECT_TRUE(orphan < 0 && errno == ECHILD) << name << ": process " << orphan << " was left";
        testsupport::removeTempDir(root);
    }
}

}  // namespace
