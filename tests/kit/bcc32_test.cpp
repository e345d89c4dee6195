// bcc32.exe: what it builds, what it refuses, and a generated-style program on a
// real terminal.
#include <gtest/gtest.h>
#include <unistd.h>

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
    EXPECT_EQ(readFile(dir + "/mal.exe"), "an executable from an earlier build");
    EXPECT_EQ(runProgram({"/bin/ls", "-A", dir}).output, "mal.cpp\nmal.exe\n");  // nothing left behind
}

TEST_F(Bcc32, RefusesCommandLinesItCannotCarryOut) {
    writeFile(dir + "/hola.cpp", kHello);
    const struct { std::vector<std::string> args; const char* message; } cases[] = {
        {{}, "uso: bcc32.exe"},
        {{"-c", dir + "/hola.cpp"}, "opcion no reconocida: -c"},
        {{dir + "/no_hay.cpp"}, "no se encuentra el archivo"},
        {{dir + "/hola.cpp", dir + "/hola.cpp"}, "solo se puede compilar un archivo"},
        {{dir + "/hola.cpp", "-e"}, "falta el nombre del ejecutable despues de -e"},
        {{"-x.cpp"}, "opcion no reconocida: -x.cpp"},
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

TEST_F(Bcc32, MinusETakesItsNameAttachedOrApart) {
    writeFile(dir + "/hola.cpp", kHello);
    for (const auto& args : {std::vector<std::string>{"-e", dir + "/aparte.exe", dir + "/hola.cpp"},
                             std::vector<std::string>{dir + "/hola.cpp", "-e" + dir + "/junto.exe"}}) {
        std::vector<std::string> argv = {kBcc};
        argv.insert(argv.end(), args.begin(), args.end());
        auto built = runProgram(argv);
        ASSERT_EQ(built.status, 0) << built.output;
    }
    EXPECT_EQ(runProgram({dir + "/aparte.exe"}).output, "hola\n");
    EXPECT_EQ(runProgram({dir + "/junto.exe"}).output, "hola\n");
}

// A name the compiler could take for an option ("-x.cpp") or for a file of options
// ("@x.cpp" names the file x.cpp, here holding options that would run a command) is
// only ever a file: for the source (relative or not), for the executable named by
// -e and for the one named after the source.
TEST_F(Bcc32, NamesAreNeverOptionsNorFilesOfOptions) {
    const std::string options = "-wrapper /bin/sh,-c,touch${IFS}" + dir + "/ejecutado\n";
    for (const char* name : {"x.cpp", "y.exe", "z.exe"}) writeFile(dir + "/" + name, options);
    writeFile(dir + "/@x.cpp", kHello);
    writeFile(dir + "/-x.cpp", kHello);
    const struct { std::vector<std::string> args; const char* executable; } cases[] = {
        {{"@x.cpp"}, "@x.exe"},
        {{"-e@y.exe", "@x.cpp"}, "@y.exe"},
        {{"-e", "@z.exe", dir + "/@x.cpp"}, "@z.exe"},
        {{"--", "-x.cpp"}, "-x.exe"},
        {{"-e-w.exe", "--", "-x.cpp"}, "-w.exe"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv = {kBcc};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto built = runProgram(argv, {"", dir, true});
        EXPECT_EQ(built.status, 0) << c.executable << ": " << built.output;
        EXPECT_EQ(runProgram({dir + "/" + c.executable}).output, "hola\n") << c.executable;
        EXPECT_FALSE(fileExists(dir + "/ejecutado")) << c.executable;
    }
    for (const char* name : {"x.cpp", "y.exe", "z.exe"}) EXPECT_EQ(readFile(dir + "/" + name), options);
}

// The executable is linked beside its path and renamed over it: a link there is
// replaced, and the file it named stays as it was.
TEST_F(Bcc32, AnExecutableReplacesALinkAtItsPath) {
    writeFile(dir + "/hola.cpp", kHello);
    writeFile(dir + "/ajeno", "un archivo del usuario");
    ASSERT_EQ(symlink((dir + "/ajeno").c_str(), (dir + "/simbolico.exe").c_str()), 0);
    ASSERT_EQ(link((dir + "/ajeno").c_str(), (dir + "/duro.exe").c_str()), 0);
    for (const char* exe : {"simbolico.exe", "duro.exe"}) {
        auto built = runProgram({kBcc, "-e" + dir + "/" + exe, dir + "/hola.cpp"});
        ASSERT_EQ(built.status, 0) << built.output;
        EXPECT_EQ(runProgram({dir + "/" + exe}).output, "hola\n");
    }
    EXPECT_EQ(readFile(dir + "/ajeno"), "un archivo del usuario");
}

// Warnings would be about the generated text, not the learner's: none is shown
// for a valid program (a trigraph in a literal, a constant that overflows).
TEST_F(Bcc32, AValidProgramBuildsWithoutAWord) {
    writeFile(dir + "/aviso.cpp",
              "#include <stdio.h>\n#include <conio.h>\nusing namespace std;\nint x;\nvoid main() {\n"
              "\tcprintf(\"que?\?/ no?\?!\");\n\tx = 2147483647 + 1;\n\tcprintf(\"%d\", x);\n}\n");
    auto built = runProgram({kBcc, "-e" + dir + "/aviso.exe", dir + "/aviso.cpp"});
    EXPECT_EQ(built.status, 0);
    EXPECT_EQ(built.output, "");
    EXPECT_EQ(runProgram({dir + "/aviso.exe"}).output, "que?\?/ no?\?!-2147483648");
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
