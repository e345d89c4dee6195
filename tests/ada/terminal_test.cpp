// The Pantalla package on a terminal and on a pipe: a generated program that
// clears the screen, moves the cursor, sets colours, reads one key and a line,
// built both ways; both builds show the user the same thing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"

namespace {

using testsupport::runProgram;
using testsupport::runProgramOnTerminal;

const char* const kProgram =
    "entero n\ncaracter c\ninicio\n"
    "   llamar limpiar_pantalla\n   llamar posicionar_cursor(4, 2)\n"
    "   llamar color_texto(14)\n   llamar color_fondo(17)\n"
    "   escriba \"Tecla?\"\n   c <- obtener_caracter()\n   escriba valor_ascii(c)\n   llamar nueva_linea\n"
    "   escriba \"Numero?\"\n   lea n\n   escriba n * 2\n   llamar nueva_linea\nfin\n";

class Pantalla : public testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::makeTempDir("pantalla");
        testsupport::writeFile(dir + "/tecla.txt", kProgram);
        testsupport::RunOptions here{"", dir, true};
        ASSERT_EQ(runProgram({PSEUDOADA_PATH, "tecla.txt"}, here).status, 0);
        auto built = runProgram({GNATMAKE_PATH, "-q", "-eI1", "-o", "tecla", "-I" ADA_KIT_DIR, "tecla.adb"}, here);
        ASSERT_EQ(built.status, 0) << built.output;
    }
    void TearDown() override { testsupport::removeTempDir(dir); }
    std::string dir;
};

TEST_F(Pantalla, OnATerminalAsTheCppBuild) {
    // Screen control as escape sequences, the key neither echoed nor waiting for
    // Enter (13 for Enter), the typed line echoed by the terminal, colours reset at the end.
    const std::string expected = "\x1b[2J\x1b[H\x1b[2;4H\x1b[93m\x1b[44mTecla?107\r\nNumero?21\r\n42\r\n\x1b[0m";
    auto ada = runProgramOnTerminal({dir + "/tecla"}, {{"k"}, {"21\r", false}});
    EXPECT_EQ(ada.status, 0);
    EXPECT_EQ(ada.output, expected);
    auto enter = runProgramOnTerminal({dir + "/tecla"}, {{"\r"}, {"1\r", false}});
    EXPECT_EQ(enter.output.substr(0, expected.find("107")) + "13", expected.substr(0, expected.find("107")) + "13");
    EXPECT_NE(enter.output.find("Tecla?13\r\n"), std::string::npos) << enter.output;

    testsupport::RunOptions here{"", dir, true};
    if (runProgram({PSEUDOEXE_PATH, "tecla.txt"}, here).status != 0) GTEST_SKIP() << "no C++ build";
    auto cpp = runProgramOnTerminal({dir + "/tecla.exe"}, {{"k"}, {"21\r", false}});
    EXPECT_EQ(cpp.output, ada.output);
}

TEST_F(Pantalla, OnAPipeNoEscapesAndKeysFromTheInput) {
    auto piped = runProgram({dir + "/tecla"}, {"k21\n", dir, false});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.output, "Tecla?107\nNumero?42\n");
    // At the end of the input a key is the character 255.
    auto ended = runProgram({dir + "/tecla"}, {"", dir, false});
    EXPECT_EQ(ended.output.substr(0, 10), "Tecla?255\n");
}

}  // namespace
