// Generated programs on hostile input. Each program is translated by pseudocpp,
// built with the kit under AddressSanitizer and UndefinedBehaviorSanitizer, and
// run on a table of inputs a learner may type by accident or on purpose, and of
// files the learner may leave (or not leave) beside it: 10,000-character lines
// into cadena variables on the console and in files, letters where a number is
// expected, empty input, missing files, files that end without a line end.
// Every run must end by itself with status 0 and no sanitizer report; where the
// program's answer is fixed, the output is compared too.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "hostile_support.h"
#include "support/known.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

const std::string kLong(10000, 'x');
const std::string kLong2(10000, 'y');
const char* const kDirectory = "\x01<folder>";  // as file content: make a folder instead

using Files = std::vector<std::pair<std::string, std::string>>;

struct Case {
    Case(const char* name, std::string input, Files files = {}, const char* expected = nullptr,
         const char* known = nullptr)
        : name(name), input(std::move(input)), files(std::move(files)), expected(expected), known(known) {}
    const char* name;
    std::string input;     // standard input
    Files files;           // beside the program before it runs
    const char* expected;  // the whole output; nullptr: not compared
    const char* known;     // "KNOWN: ..." for a fault not mended yet
};

// Runs every case in a fresh folder; the program must survive each one.
void runCases(const std::string& exe, const std::vector<Case>& cases) {
    ASSERT_FALSE(exe.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (testsupport::skipKnown(c.known)) {
            std::printf("not run (known fault): %s: %s\n", c.name, c.known);
            continue;
        }
        TempDir work;
        for (const auto& [name, content] : c.files) {
            if (content == kDirectory) fs::create_directories(work / name);
            else writeFile(work / name, content);
        }
        hostile::Run r = hostile::run({exe}, work.path(), c.input, hostile::programEnvironment(), 30);
        EXPECT_FALSE(hostile::sanitizerReported(r)) << hostile::describe(r);
        EXPECT_EQ(r.signal, 0) << hostile::describe(r);
        EXPECT_EQ(r.exitStatus, 0) << hostile::describe(r);
        if (c.expected != nullptr) {
            EXPECT_EQ(r.out, c.expected);
        }
    }
}

class HostileInput : public testing::Test {
protected:
    std::string build(const std::string& name, const std::string& source) {
        return hostile::buildProgram(dir_.path(), name, source);
    }
    TempDir dir_;
};

// Console reads of every kind, one after the other.
TEST_F(HostileInput, ConsoleReads) {
    const std::string exe = build("consola",
                                  "cadena[10] s\n"
                                  "entero n\n"
                                  "real r\n"
                                  "booleano b\n"
                                  "inicio\n"
                                  "   lea s\n"
                                  "   escriba \"s=[\", s, \"]\"\n"
                                  "   llamar nueva_linea\n"
                                  "   lea n\n"
                                  "   escriba \"n=\", n\n"
                                  "   llamar nueva_linea\n"
                                  "   lea r\n"
                                  "   escriba \"r=\", r\n"
                                  "   llamar nueva_linea\n"
                                  "   lea s\n"
                                  "   escriba \"s=[\", s, \"]\"\n"
                                  "   llamar nueva_linea\n"
                                  "   lea b\n"
                                  "   escriba \"b=\", b\n"
                                  "   llamar nueva_linea\n"
                                  "fin\n");
    runCases(exe, {
        {"ordinary input", "hola\n12\n2.5\nadios\n1\n", {},
         "s=[hola]\nn=12\nr=2.5000000000\ns=[adios]\nb=VERDADERO\n"},
        // A cadena keeps what fits; the rest of the line is dropped, so the next
        // read starts on the next line.
        {"10,000-character lines", kLong + "\n12\n2.5\n" + kLong2 + "\n0\n", {},
         "s=[xxxxxxxxxx]\nn=12\nr=2.5000000000\ns=[yyyyyyyyyy]\nb=FALSO\n"},
        {"a 10,000-character last line without a line end", "hola\n7\n1.5\n" + kLong, {},
         "s=[hola]\nn=7\nr=1.5000000000\ns=[xxxxxxxxxx]\nb=FALSO\n"},
        {"conversions of printf in the text", "%s%n%x\n12\n2.5\n%%d%99999s\n1\n", {},
         "s=[%s%n%x]\nn=12\nr=2.5000000000\ns=[%%d%99999s]\nb=VERDADERO\n"},
        {"empty input", "", {}, "s=[]\nn=0\nr=0.0000000000\ns=[]\nb=FALSO\n"},
        {"input that ends without a line end", "hola", {}, "s=[hola]\nn=0\nr=0.0000000000\ns=[]\nb=FALSO\n"},
        {"only line ends", "\n\n\n\n\n", {}, "s=[]\nn=0\nr=0.0000000000\ns=[]\nb=FALSO\n"},
        // Letters where a number is expected: the number is 0 and the line is
        // dropped, so the reads after it take the lines after it.
        {"letters for a number", "hola\nabc\n2.5\nadios\n1\n", {},
         "s=[hola]\nn=0\nr=2.5000000000\ns=[adios]\nb=VERDADERO\n"},
        // The letters left after a number are the next read's: that one gives 0.
        {"letters after a number on its line", "hola\n12abc\nxyz\nadios\n1\n", {},
         "s=[hola]\nn=12\nr=0.0000000000\ns=[xyz]\nb=FALSO\n"},
        {"10,000 letters for every number", kLong + "\n" + kLong + "\n" + kLong + "\n" + kLong + "\n" + kLong + "\n"},
        // A number beyond an entero gives its limit, and the reads go on.
        {"a number too big for an entero", "hola\n99999999999999999999\n2.5\nadios\n1\n", {},
         "s=[hola]\nn=2147483647\nr=2.5000000000\ns=[adios]\nb=VERDADERO\n"},
    });
}

// Lines until the end of the input, each one into a short cadena.
TEST_F(HostileInput, ConsoleLinesUntilTheEnd) {
    const std::string exe = build("lineas",
                                  "cadena[10] s\n"
                                  "entero lineas\n"
                                  "inicio\n"
                                  "   lineas <- 0\n"
                                  "   lea s\n"
                                  "   mientras longitud(s) > 0 haga\n"
                                  "      lineas <- lineas + 1\n"
                                  "      escriba lineas, \":\", longitud(s), \":\", s\n"
                                  "      llamar nueva_linea\n"
                                  "      lea s\n"
                                  "   fin mientras\n"
                                  "   escriba \"lineas=\", lineas\n"
                                  "fin\n");
    std::string many;
    for (int i = 0; i < 50; ++i) many += kLong + "\n";
    std::string manyExpected;
    for (int i = 1; i <= 50; ++i) manyExpected += std::to_string(i) + ":10:xxxxxxxxxx\n";
    manyExpected += "lineas=50";
    runCases(exe, {
        {"empty input", "", {}, "lineas=0"},
        {"fifty 10,000-character lines", many, {}, manyExpected.c_str()},
        {"a last line without a line end", "uno\ndos", {}, "1:3:uno\n2:3:dos\nlineas=2"},
        {"exactly the cadena's room", "1234567890\n12345678901\n", {}, "1:10:1234567890\n2:10:1234567890\nlineas=2"},
        {"bytes that are no text", std::string("a\0b\n\xff\xfe\x1a\n\t\x7f\n", 11)},
    });
}

// Numbers until a 0, the classic reading loop.
TEST_F(HostileInput, ConsoleNumbersUntilZero) {
    const std::string exe = build("numeros",
                                  "entero n, suma\n"
                                  "inicio\n"
                                  "   suma <- 0\n"
                                  "   repita\n"
                                  "      lea n\n"
                                  "      suma <- suma + n\n"
                                  "   hasta n = 0\n"
                                  "   escriba \"suma=\", suma\n"
                                  "fin\n");
    runCases(exe, {
        {"ordinary input", "5\n7\n0\n", {}, "suma=12"},
        {"empty input", "", {}, "suma=0"},
        // At the end of the input a number reads as 0, which ends the loop.
        {"no 0 before the end", "5\n7\n", {}, "suma=12"},
        {"no 0 and no line end at the end", "5\n7", {}, "suma=12"},
        // Letters read as 0 too.
        {"letters", "5\nabc\n7\n0\n", {}, "suma=5"},
        {"a 10,000-character line", "5\n" + kLong + "\n0\n", {}, "suma=5"},
        {"10,000 digits", "5\n" + std::string(10000, '9') + "\n0\n", {}, "suma=-2147483644"},
        // An entero wraps around, as on the 32-bit platform the programs come from.
        {"numbers that add up beyond an entero", "2147483647\n2147483647\n0\n", {}, "suma=-2"},
    });
}

// Through pseudoexe the program checks its entero arithmetic: an overflow stops
// it with the run-time error line, never a sanitizer's report (in a sanitizer
// build bcc32.exe builds with the sanitizers).
TEST_F(HostileInput, ThroughPseudoexeAnEnteroOverflowStops) {
    writeFile(dir_ / "vuelta.txt",
              "entero n\n"
              "inicio\n"
              "   lea n\n"
              "   n <- n + n\n"
              "   escriba \"n=\", n * 3\n"
              "fin\n");
    hostile::Run built = hostile::run({PSEUDOEXE_PATH, dir_ / "vuelta.txt"}, dir_.path(), "",
                                      {"LANG=C", "PATH=/usr/bin:/bin"}, 300);
    ASSERT_EQ(built.out, "Ejecutable generado con exito\n") << hostile::describe(built);
    hostile::Run r = hostile::run({dir_ / "vuelta.exe"}, dir_.path(), "2147483647\n", hostile::programEnvironment());
    EXPECT_FALSE(hostile::sanitizerReported(r)) << hostile::describe(r);
    EXPECT_EQ(r.out, "") << hostile::describe(r);
    EXPECT_EQ(r.err, "Error de ejecucion, Linea=3, el resultado de 2147483647 + 2147483647 no cabe en un entero\n")
        << hostile::describe(r);
    EXPECT_EQ(r.exitStatus, 1) << hostile::describe(r);
}

// A text file read line by line into a short cadena; its name is typed.
TEST_F(HostileInput, TextFileLines) {
    const std::string exe = build("texto",
                                  "tipo Texto es archivo secuencial\n"
                                  "Texto f\n"
                                  "cadena[10] s\n"
                                  "cadena[200] nombre\n"
                                  "entero lineas\n"
                                  "inicio\n"
                                  "   lea nombre\n"
                                  "   abrir nombre como f para lectura\n"
                                  "   lineas <- 0\n"
                                  "   mientras no fda(f) haga\n"
                                  "      leer f, s\n"
                                  "      lineas <- lineas + 1\n"
                                  "      escriba lineas, \":[\", s, \"]\"\n"
                                  "      llamar nueva_linea\n"
                                  "   fin mientras\n"
                                  "   llamar ir_a_inicio(f)\n"
                                  "   leer f, s\n"
                                  "   escriba \"primera:[\", s, \"]\"\n"
                                  "   llamar nueva_linea\n"
                                  "   llamar ir_a_fin(f)\n"
                                  "   cerrar f\n"
                                  "   escriba \"lineas=\", lineas\n"
                                  "fin\n");
    const char* const kNothing = "primera:[]\nlineas=0";
    runCases(exe, {
        {"ordinary file", "datos.txt\n", {{"datos.txt", "uno\ndos\n"}}, "1:[uno]\n2:[dos]\nprimera:[uno]\nlineas=2"},
        {"no line end at the end", "datos.txt\n", {{"datos.txt", "uno\ndos"}},
         "1:[uno]\n2:[dos]\nprimera:[uno]\nlineas=2"},
        {"empty file", "datos.txt\n", {{"datos.txt", ""}}, kNothing},
        {"10,000-character lines", "datos.txt\n", {{"datos.txt", kLong + "\nfin\n" + kLong2 + "\n"}},
         "1:[xxxxxxxxxx]\n2:[fin]\n3:[yyyyyyyyyy]\nprimera:[xxxxxxxxxx]\nlineas=3"},
        {"a 10,000-character last line without a line end", "datos.txt\n", {{"datos.txt", "uno\n" + kLong}},
         "1:[uno]\n2:[xxxxxxxxxx]\nprimera:[uno]\nlineas=2"},
        {"exactly the cadena's room", "datos.txt\n", {{"datos.txt", "1234567890\n12\n"}},
         "1:[1234567890]\n2:[12]\nprimera:[1234567890]\nlineas=2"},
        {"missing file", "no_existe.txt\n", {}, kNothing},
        {"empty name", "\n", {}, kNothing},
        {"a 10,000-character name", kLong + "\n", {}, kNothing},
        {"a folder", "carpeta\n", {{"carpeta", kDirectory}}, kNothing},
        {"no input at all", "", {}, kNothing},
    });
}

// Numbers read from a text file until its end.
TEST_F(HostileInput, TextFileNumbers) {
    const std::string exe = build("sumas",
                                  "tipo Texto es archivo secuencial\n"
                                  "Texto f\n"
                                  "entero n, suma, lecturas\n"
                                  "inicio\n"
                                  "   abrir \"numeros.txt\" como f para lectura\n"
                                  "   suma <- 0\n"
                                  "   lecturas <- 0\n"
                                  "   mientras no fda(f) haga\n"
                                  "      leer f, n\n"
                                  "      suma <- suma + n\n"
                                  "      lecturas <- lecturas + 1\n"
                                  "   fin mientras\n"
                                  "   cerrar f\n"
                                  "   escriba \"suma=\", suma, \" lecturas=\", lecturas\n"
                                  "fin\n");
    runCases(exe, {
        {"ordinary file", "", {{"numeros.txt", "1\n2\n3\n"}}, "suma=6 lecturas=3"},
        {"no line end at the end", "", {{"numeros.txt", "1\n2\n3"}}, "suma=6 lecturas=3"},
        {"empty file", "", {{"numeros.txt", ""}}, "suma=0 lecturas=0"},
        {"missing file", "", {}, "suma=0 lecturas=0"},
        {"letters", "", {{"numeros.txt", "1\nabc\n3\n"}}},
        {"a 10,000-character line", "", {{"numeros.txt", "1\n" + kLong + "\n3\n"}}},
        {"10,000 digits", "", {{"numeros.txt", std::string(10000, '7') + "\n"}}},
    });
}

// Writing to files that cannot be created, then reading one back.
TEST_F(HostileInput, FilesThatCannotBeCreated) {
    const std::string exe = build("escritura",
                                  "registro Ficha\n"
                                  "   cadena[15] nombre\n"
                                  "   entero edad\n"
                                  "fin registro\n"
                                  "tipo Texto es archivo secuencial\n"
                                  "tipo Fichero es archivo de Ficha\n"
                                  "Texto f\n"
                                  "Fichero g\n"
                                  "Ficha ficha\n"
                                  "cadena[300] nombre\n"
                                  "entero n\n"
                                  "inicio\n"
                                  "   lea nombre\n"
                                  "   abrir nombre como f para escritura\n"
                                  "   escribir f, \"hola\"\n"
                                  "   escribir f, 42\n"
                                  "   llamar ir_a_fin(f)\n"
                                  "   cerrar f\n"
                                  "   abrir nombre como f para lectura\n"
                                  "   leer f, n\n"
                                  "   cerrar f\n"
                                  "   abrir nombre como g para escritura\n"
                                  "   ficha.nombre <- \"Ana\"\n"
                                  "   ficha.edad <- 30\n"
                                  "   escribir g, ficha\n"
                                  "   cerrar g\n"
                                  "   escriba \"hecho \", n\n"
                                  "fin\n");
    runCases(exe, {
        {"a folder that does not exist", "no/existe/datos.txt\n", {}, "hecho 0"},
        {"a folder", "carpeta\n", {{"carpeta", kDirectory}}, "hecho 0"},
        {"an empty name", "\n", {}, "hecho 0"},
        {"a 10,000-character name", kLong + "\n", {}, "hecho 0"},
        {"no input at all", "", {}, "hecho 0"},
    });
}

// Records read from a typed file until its end.
TEST_F(HostileInput, RecordFiles) {
    const std::string exe = build("fichas",
                                  "registro Ficha\n"
                                  "   cadena[8] nombre\n"
                                  "   entero edad\n"
                                  "fin registro\n"
                                  "tipo Fichero es archivo de Ficha\n"
                                  "Fichero f\n"
                                  "Ficha ficha\n"
                                  "entero leidas\n"
                                  "inicio\n"
                                  "   abrir \"fichas.dat\" como f para lectura\n"
                                  "   leidas <- 0\n"
                                  "   mientras no fda(f) haga\n"
                                  "      leer f, ficha\n"
                                  "      leidas <- leidas + 1\n"
                                  "      escriba leidas, \":\", ficha.nombre, \",\", ficha.edad\n"
                                  "      llamar nueva_linea\n"
                                  "   fin mientras\n"
                                  "   llamar ir_a(f, 1)\n"
                                  "   leer f, ficha\n"
                                  "   cerrar f\n"
                                  "   escriba \"leidas=\", leidas\n"
                                  "fin\n");
    // Two records as the program writes them: 9 bytes of name (8 characters and
    // their end), 3 of padding, 4 of age.
    const std::string ana = std::string("Ana") + std::string(9, '\0') + std::string("\x1e\0\0\0", 4);
    const std::string luis = std::string("Luis") + std::string(8, '\0') + std::string("\x28\0\0\0", 4);
    runCases(exe, {
        {"ordinary file", "", {{"fichas.dat", ana + luis}}, "1:Ana,30\n2:Luis,40\nleidas=2"},
        {"empty file", "", {{"fichas.dat", ""}}, "leidas=0"},
        {"missing file", "", {}, "leidas=0"},
        {"a last record cut short", "", {{"fichas.dat", ana + luis.substr(0, 5)}}},
        // Records whose cadena holds no zero byte: escriba prints the cadena's
        // bytes and no more.
        {"a text file read as records", "", {{"fichas.dat", kLong + "\n"}}},
    });
}

// Every example program with nothing, long lines and letters to read, in a
// folder without the files it may look for.
TEST_F(HostileInput, ExamplePrograms) {
    std::string longLines, letters;
    for (int i = 0; i < 30; ++i) {
        longLines += kLong + "\n";
        letters += "abc\n";
    }
    for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string exe = build(name, readFile(entry.path().string()));
        runCases(exe, {
            {"empty input", ""},
            {"10,000-character lines", longLines},
            {"letters", letters},
        });
    }
}

}  // namespace
