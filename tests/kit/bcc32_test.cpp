// bcc32.exe: what it builds, what it refuses, and a generated-style program on a
// real terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"

namespace {

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

const std::string kBcc = BCC32_PATH;
const std::string kFixtures = FIXTURE_DIR;

const char* const kHello =
    "#include <stdio.h>\n#include <conio.h>\n#include <iostream>\nusing namespace std;\n"
    "void main() {\n\tcprintf(\"hola\");\n\tcprintf(\"\\r\\n\");\n}\n";

class Bcc32 : public ::testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("kit"); }
    void TearDown() override { testsupport::removeTempDir(dir); }
    std::string dir;
};

TEST_F(Bcc32, BuildsTheExecutableNamedByMinusE) {
    writeFile(dir + "/hola.cpp", kHello);
    auto built = runProgram({kBcc, "-e" + dir + "/salida.exe", dir + "/hola.cpp"});
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_EQ(runProgram({dir + "/salida.exe"}).output, "hola\n");
}

TEST_F(Bcc32, WithoutMinusETheExecutableGoesBesideTheSource) {
    writeFile(dir + "/hola.cpp", kHello);
    ASSERT_EQ(runProgram({kBcc, "-I.", "-L.", dir + "/hola.cpp"}).status, 0);
    EXPECT_EQ(runProgram({dir + "/hola.exe"}).output, "hola\n");
}

TEST_F(Bcc32, ACompileErrorIsShownAndIsNoSuccessEvenWithAnOldExecutable) {
    writeFile(dir + "/mal.cpp", "#include <conio.h>\nvoid main() {\n\tnoDeclarada = 1;\n}\n");
    auto fresh = runProgram({kBcc, "-e" + dir + "/mal.exe", dir + "/mal.cpp"});
    EXPECT_NE(fresh.status, 0);
    EXPECT_NE(fresh.output.find("noDeclarada"), std::string::npos) << fresh.output;
    EXPECT_FALSE(fileExists(dir + "/mal.exe"));

    writeFile(dir + "/mal.exe", "an executable from an earlier build");
    EXPECT_NE(runProgram({kBcc, "-e" + dir + "/mal.exe", dir + "/mal.cpp"}).status, 0);
}

TEST_F(Bcc32, RefusesCommandLinesItCannotCarryOut) {
    writeFile(dir + "/hola.cpp", kHello);
    const struct { std::vector<std::string> args; const char* message; } cases[] = {
        {{}, "uso: bcc32.exe"},
        {{"-c", dir + "/hola.cpp"}, "opcion no reconocida: -c"},
        {{dir + "/no_hay.cpp"}, "no se encuentra el archivo"},
        {{dir + "/hola.cpp", dir + "/hola.cpp"}, "solo se puede compilar un archivo"},
        {{"-e" + dir + "/hola.cpp", dir + "/hola.cpp"}, "no puede reemplazar al archivo fuente"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {kBcc};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto result = runProgram(argv);
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
    EXPECT_EQ(readFile(dir + "/hola.cpp"), kHello);
}

TEST_F(Bcc32, PathsWithShellCharactersAreOnlyNames) {
    const std::string odd = dir + "/a b 'c\" ; $(touch injected1) `touch injected2` & x";
    ASSERT_EQ(runProgram({"/bin/mkdir", odd}).status, 0);
    writeFile(odd + "/h;o$la.cpp", kHello);
    auto built = runProgram({kBcc, "-e" + odd + "/s a`l`$(i)da.exe", odd + "/h;o$la.cpp"},
                            {"", dir, true});
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_EQ(runProgram({odd + "/s a`l`$(i)da.exe"}).output, "hola\n");
    EXPECT_FALSE(fileExists(dir + "/injected1"));
    EXPECT_FALSE(fileExists(dir + "/injected2"));
}

TEST_F(Bcc32, AGeneratedProgramOnATerminal) {
    ASSERT_EQ(runProgram({kBcc, "-e" + dir + "/terminal.exe", kFixtures + "/terminal.cpp"}).status, 0);
    auto shown = testsupport::runProgramOnTerminal({dir + "/terminal.exe"},
                                                   {{"k"}, {"21\r", false}});
    EXPECT_EQ(shown.status, 0);
    // Screen control as escape sequences, the key neither echoed nor waiting for
    // Enter, the typed line echoed by the terminal, CR LF kept, colours reset at the end.
    EXPECT_EQ(shown.output,
              "\x1b[2J\x1b[H\x1b[2;4H\x1b[93m\x1b[44mTecla?107\r\nNumero?21\r\n42\r\n\x1b[0m");
}

}  // namespace
