// Spanish letters at the edges a person sees: the console and text files of a
// generated program, built both ways (pseudoexe and pseudoada with gnatmake).
// Inside a program a character is one byte of code page 1252; in a UTF-8 locale
// the console shows and reads UTF-8 and text files are written in UTF-8; in the
// C locale the bytes pass unchanged. Text files are read alike in every locale,
// UTF-8 or code page 1252. The sources here are code page 1252.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

using testsupport::runProgram;
using testsupport::runProgramOnTerminal;

// Code page 1252 text as UTF-8 (the letters these tests use: the Latin-1 range and the euro sign).
std::string utf8(const std::string& cp1252) {
    std::string out;
    for (unsigned char c : cp1252) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == 0x80) {
            out += "\xe2\x82\xac";
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The console: escriba of literals and variables, lea into a cadena[5], a cadena[2]
// and a caracter.
const char* const kConsole =
    "cadena[5] s\ncadena[2] d\ncaracter c\ninicio\n"
    "   escriba \"\xf1 \xe1 \xfc \xbf \xa1 \x80\", ' ', '\xf1'\n   llamar nueva_linea\n"
    "   escriba \"Nombre? \"\n   lea s\n   escriba s, \" \", longitud(s), \" \", s[2]\n   llamar nueva_linea\n"
    "   lea d\n   escriba d, \" \", longitud(d)\n   llamar nueva_linea\n"
    "   lea c\n   escriba \"[\", c, \"]\"\n   llamar nueva_linea\nfin\n";

// A text file: written when the first number read is 1, then read back.
const char* const kFiles =
    "tipo Texto es archivo secuencial\nTexto f\ncadena[5] s\ncadena[2] d\ncaracter c\nentero n\ninicio\n"
    "   lea n\n   si n = 1 entonces\n      abrir \"datos.txt\" como f para escritura\n"
    "      escribir f, \"\xd1" "and\xfa\"\n      escribir f, \"\xf1\xe1xyz\"\n      escribir f, '\x80'\n"
    "      cerrar f\n   fin si\n"
    "   abrir \"datos.txt\" como f para lectura\n   leer f, s\n   leer f, d\n   leer f, c\n   cerrar f\n"
    "   escriba s, \" \", longitud(s), \" \", d, \" \", longitud(d), \" \", c\n   llamar nueva_linea\nfin\n";

// A key and a line typed on a terminal.
const char* const kTerminal =
    "caracter c\ncadena[5] s\ninicio\n"
    "   escriba \"Tecla?\"\n   c <- obtener_caracter()\n   escriba c\n   llamar nueva_linea\n"
    "   escriba \"Nombre?\"\n   lea s\n   escriba s, longitud(s)\n   llamar nueva_linea\nfin\n";

class Encoding : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = testsupport::makeTempDir("codificacion");
        for (const char* name : {"consola", "archivos", "terminal"}) {
            const char* source = name[0] == 'c' ? kConsole : name[0] == 'a' ? kFiles : kTerminal;
            testsupport::writeFile(dir + "/" + name + ".txt", source);
            testsupport::RunOptions here{"", dir, true};
            auto cpp = runProgram({PSEUDOEXE_PATH, std::string(name) + ".txt"}, here);
            ASSERT_EQ(cpp.status, 0) << cpp.output;
            ASSERT_EQ(runProgram({PSEUDOADA_PATH, std::string(name) + ".txt"}, here).status, 0);
            auto ada = runProgram({GNATMAKE_PATH, "-q", "-eI1", "-o", name, "-I" ADA_KIT_DIR, std::string(name) + ".adb"}, here);
            ASSERT_EQ(ada.status, 0) << ada.output;
        }
    }
    static void TearDownTestSuite() { testsupport::removeTempDir(dir); }
    void TearDown() override { unsetenv("LC_ALL"); }

    // The program's two builds: the C++ one (name.exe) and the Ada one (name).
    static std::vector<std::string> builds(const std::string& name) { return {dir + "/" + name + ".exe", dir + "/" + name}; }
    static testsupport::RunResult run(const std::string& program, const std::string& locale, const std::string& input) {
        setenv("LC_ALL", locale.c_str(), 1);
        return runProgram({program}, {input, dir, false});
    }

    static std::string dir;
};
std::string Encoding::dir;

TEST_F(Encoding, ConsoleWritesAndReadsInTheLocalesEncoding) {
    // Typed: "Ñandú", "ñáxyz" and a third line; as code page 1252 text the expected output.
    const std::string output = "\xf1 \xe1 \xfc \xbf \xa1 \x80 \xf1\nNombre? \xd1" "and\xfa 5 a\n\xf1\xe1 2\n";
    const struct {
        const char* what;
        const char* locale;
        std::string input;
        std::string expected;
    } cases[] = {
        {"UTF-8 typed in a UTF-8 locale", "C.UTF-8", utf8("\xd1" "and\xfa\n\xf1\xe1xyz\n\x80\n"), utf8(output + "[\x80]\n")},
        {"a character the code page lacks", "C.UTF-8", utf8("\xd1" "and\xfa\n\xf1\xe1xyz\n") + "\xe4\xb8\xad\n",
         utf8(output + "[?]\n")},
        {"code page 1252 typed in a UTF-8 locale", "C.UTF-8", "\xd1" "and\xfa\n\xf1\xe1xyz\n\x80\n", utf8(output + "[\x80]\n")},
        {"bytes in the C locale", "C", "\xd1" "and\xfa\n\xf1\xe1xyz\n\x80\n", output + "[\x80]\n"},
        {"UTF-8 bytes in the C locale are bytes", "C", utf8("\xd1" "and\n\xf1xyz\n") + "x\n",
         "\xf1 \xe1 \xfc \xbf \xa1 \x80 \xf1\nNombre? \xc3\x91" "and 5 \x91\n\xc3\xb1 2\n[x]\n"},
    };
    for (const auto& c : cases) {
        for (const std::string& program : builds("consola")) {
            auto result = run(program, c.locale, c.input);
            EXPECT_EQ(result.status, 0) << program << ": " << c.what;
            EXPECT_EQ(result.output, c.expected) << program << ": " << c.what;
        }
    }
}

TEST_F(Encoding, TextFilesWrittenByEitherBuildAreReadByBoth) {
    const std::string shown = "\xd1" "and\xfa 5 \xf1\xe1 2 \x80\n";
    const std::string content = "\xd1" "and\xfa\n\xf1\xe1xyz\n\x80\n";
    for (const char* locale : {"C.UTF-8", "C"}) {
        const bool inUtf8 = std::string(locale) != "C";
        for (const std::string& writer : builds("archivos")) {
            for (const std::string& reader : builds("archivos")) {
                const std::string what = std::string(locale) + ": " + writer + " writes, " + reader + " reads";
                run(writer, locale, "1\n");
                EXPECT_EQ(testsupport::readFile(dir + "/datos.txt"), inUtf8 ? utf8(content) : content) << what;
                EXPECT_EQ(run(reader, locale, "0\n").output, inUtf8 ? utf8(shown) : shown) << what;
            }
        }
    }
}

TEST_F(Encoding, TextFilesOfEitherEncodingReadInEveryLocale) {
    const std::string shown = "\xd1" "and\xfa 5 \xf1\xe1 2 \x80\n";
    const struct {
        const char* what;
        std::string content;
    } files[] = {
        {"code page 1252 with CR LF line ends (written on Windows)", "\xd1" "and\xfa\r\n\xf1\xe1xyz\r\n\x80\r\n"},
        {"UTF-8", utf8("\xd1" "and\xfa\n\xf1\xe1xyz\n\x80\n")},
    };
    for (const auto& file : files) {
        for (const char* locale : {"C.UTF-8", "C"}) {
            for (const std::string& reader : builds("archivos")) {
                testsupport::writeFile(dir + "/datos.txt", file.content);
                EXPECT_EQ(run(reader, locale, "0\n").output, std::string(locale) == "C" ? shown : utf8(shown))
                    << reader << " in " << locale << ": " << file.what;
            }
        }
    }
}

TEST_F(Encoding, KeysAndLinesTypedOnAUtf8Terminal) {
    setenv("LC_ALL", "C.UTF-8", 1);
    const std::string typedLine = utf8("\xd1" "and\xfa");
    const std::string expected = "Tecla?" + utf8("\xf1") + "\r\nNombre?" + typedLine + "\r\n" + typedLine + "5\r\n";
    for (const std::string& program : builds("terminal")) {
        auto result = runProgramOnTerminal({program}, {{utf8("\xf1")}, {typedLine + "\r", false}}, "?", dir);
        EXPECT_EQ(result.status, 0) << program;
        EXPECT_EQ(result.output, expected) << program;
    }
}

}  // namespace
