// A generated program ended by a signal while it runs (Ctrl+C, SIGTERM, a
// closed terminal), its standard output to a file or a pipe: everything it had
// written is there, and it ends killed by that signal, as the shell expects. The
// program built by pseudoexe and, where GNAT is at hand, by pseudoada and
// gnatmake; both show the same.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;

// More than the kit holds at once, so that blocks already written and the text
// still held both count; a letter beyond ASCII; a last line left open. After the
// text a record written at once tells the test that the program has come to the
// loop it never leaves.
const char* const kProgram =
    "tipo Marcas es archivo de entero\n"
    "Marcas m\n"
    "entero i\n"
    "inicio\n"
    "   para i <- 1 hasta 3000 haga\n"
    "      escriba \"l\xednea \", i\n"
    "      llamar nueva_linea\n"
    "   fin para\n"
    "   escriba \"sin fin\"\n"
    "   abrir \"marca.dat\" como m para escritura\n"
    "   escribir m, i\n"
    "   mientras i > 0 haga\n"
    "      i <- 1\n"
    "   fin mientras\n"
    "fin\n";

// What the program writes in the C locale (code page 1252) or a UTF-8 one.
std::string expectedOutput(bool utf8) {
    std::string text;
    for (int i = 1; i <= 3000; ++i) text += std::string(utf8 ? "l\xc3\xadnea " : "l\xednea ") + std::to_string(i) + "\n";
    return text + "sin fin";
}

class InterruptedProgram : public testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("senales"); }
    void TearDown() override { testsupport::removeTempDir(dir); }

    // Runs `program` until it loops, sends `signalNumber` (to its group, or to
    // it alone) and returns what it wrote; `status` gets its wait status.
    std::string interrupt(const std::string& program, int signalNumber, bool toFile, bool toGroup, bool utf8,
                          int& status) {
        const std::string outputFile = toFile ? dir + "/salida.txt" : "";
        const std::string marker = dir + "/marca.dat";
        std::remove(marker.c_str());
        testsupport::StartOptions options{outputFile, dir, {utf8 ? "LC_ALL=C.UTF-8" : "LC_ALL=C"}};
        auto started = testsupport::startProgram({program}, options);
        std::string output;
        const std::string expected = expectedOutput(utf8);
        // The C++ build holds its last text until the end; the Ada build writes
        // each piece at once, and its records only later.
        bool looping = testsupport::pollUntil(
            [&] {
                if (started.output >= 0) testsupport::readAvailable(started.output, output, 0);
                if (toFile) output = readFile(outputFile);
                return readFile(marker).size() == 4 || output == expected;
            },
            60);
        EXPECT_TRUE(looping);
        EXPECT_EQ(kill(toGroup ? -started.pid : started.pid, signalNumber), 0);
        if (started.output >= 0) {
            while (testsupport::readAvailable(started.output, output, -1)) {
            }
            close(started.output);
        }
        status = testsupport::waitForStatus(started.pid);
        return toFile ? readFile(outputFile) : output;
    }

    void expectEveryCase(const std::string& program, const std::string& build) {
        const struct {
            int signalNumber;
            bool toFile;
            bool toGroup;
            bool utf8;
        } cases[] = {
            {SIGINT, true, true, false},  {SIGINT, false, true, true},  {SIGTERM, true, false, false},
            {SIGTERM, false, false, false}, {SIGHUP, true, false, true}, {SIGHUP, false, true, false},
        };
        for (const auto& c : cases) {
            const std::string name = build + ", " + strsignal(c.signalNumber) + (c.toFile ? ", a file" : ", a pipe") +
                                     (c.toGroup ? ", to the group" : ", to the program") +
                                     (c.utf8 ? ", UTF-8" : ", C locale");
            int status = 0;
            std::string output = interrupt(program, c.signalNumber, c.toFile, c.toGroup, c.utf8, status);
            EXPECT_EQ(output, expectedOutput(c.utf8)) << name;
            EXPECT_TRUE(WIFSIGNALED(status)) << name << ": status " << status;
            if (WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), c.signalNumber) << name;
            }
        }
    }

    std::string dir;
};

TEST_F(InterruptedProgram, KeepsItsOutputAndEndsByTheSignal) {
    testsupport::writeFile(dir + "/bucle.txt", kProgram);
    auto built = testsupport::runProgram({PSEUDOEXE_PATH, "bucle.txt"}, {"", dir, true});
    ASSERT_EQ(built.status, 0) << built.output;
    expectEveryCase(dir + "/bucle.exe", "C++");

#ifdef GNATMAKE_PATH
    testsupport::RunOptions here{"", dir, true};
    ASSERT_EQ(testsupport::runProgram({PSEUDOADA_PATH, "bucle.txt"}, here).status, 0);
    auto ada = testsupport::runProgram({GNATMAKE_PATH, "-q", "-eI1", "-o", "bucle", "-I" ADA_KIT_DIR, "bucle.adb"}, here);
    ASSERT_EQ(ada.status, 0) << ada.output;
    expectEveryCase(dir + "/bucle", "Ada");
#endif
}

// On a terminal, a signal that comes while the program waits for a key gives
// the user back the terminal's line mode, its echo and its colours.
TEST_F(InterruptedProgram, OnATerminalGivesTheTerminalBack) {
    testsupport::writeFile(dir + "/tecla.txt",
                           "caracter c\ninicio\n   llamar color_texto(14)\n   escriba \"Tecla?\"\n"
                           "   c <- obtener_caracter()\nfin\n");
    auto built = testsupport::runProgram({PSEUDOEXE_PATH, "tecla.txt"}, {"", dir, true});
    ASSERT_EQ(built.status, 0) << built.output;
    for (int signalNumber : {SIGINT, SIGTERM}) {
        auto shown = testsupport::runProgramOnTerminal({dir + "/tecla.exe"}, {{"", true, signalNumber}});
        EXPECT_EQ(shown.output, "\x1b[93mTecla?\x1b[0m") << strsignal(signalNumber);
        EXPECT_EQ(shown.status, 128 + signalNumber) << strsignal(signalNumber);
        EXPECT_TRUE(shown.lineModeAtEnd) << strsignal(signalNumber);
    }
}

}  // namespace
