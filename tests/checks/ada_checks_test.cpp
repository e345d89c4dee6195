// The mistakes of checks_test.cpp in the Ada build: the program translated by
// pseudoada and built with the README's gnatmake command and the kit's Ada
// units. GNAT finds each mistake; the kit's Pseudo.Errores writes out
// everything the program had written, then one Spanish line on standard error
// naming the line of the generated .adb and the mistake, and ends the program
// with status 1. Each row runs one mistake, its standard output going to a
// file; the rows without a mistake must end as they always did.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "checks/file_program.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunResult;
using testsupport::TempDir;

std::vector<std::string> environment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LANG=C"};
}

// One mistake in each branch of the caso; the number typed picks the branch.
// Every branch first writes "antes " (without a line end) and a line to the
// text file bitacora.txt.
const char* const kProgram =
    "registro Ficha\n"
    "   cadena[10] nombre\n"
    "   arreglo[3] de entero notas\n"
    "fin registro\n"
    "tipo Fichero es archivo de Ficha\n"
    "tipo Texto es archivo secuencial\n"
    "registro Corto\n"
    "   cadena[4] nombre\n"
    "   entero n\n"
    "fin registro\n"
    "tipo Cortos es archivo de Corto\n"
    "tipo Numeros es archivo de entero\n"
    "arreglo[5] de entero v\n"
    "arreglo[2, 3] de real m\n"
    "arreglo[2, 3] de entero t\n"
    "Ficha ficha\n"
    "Fichero f\n"
    "Texto bitacora\n"
    "cadena[4] s\n"
    "entero elegido, k, cero, menos_uno, menor, leidos\n"
    "real x\n"
    "Corto corto\n"
    "Cortos fc\n"
    "Numeros fn\n"
    "procedimiento poner_letra(var cadena[4] t, entero i)\n"
    "inicio\n"
    "   t[i] <- 'x'\n"
    "fin\n"
    "procedimiento sin_fin(entero n)\n"
    "inicio\n"
    "   llamar sin_fin(n + 1)\n"
    "fin\n"
    "funcion truncar(real r): entero\n"
    "inicio\n"
    "   retorne r\n"
    "fin\n"
    "procedimiento poner(var arreglo[5] de entero w, entero i)\n"
    "inicio\n"
    "   w[i] <- 1\n"
    "fin\n"
    "funcion letra(cadena[4] t, entero i): caracter\n"
    "inicio\n"
    "   retorne t[i]\n"
    "fin\n"
    "funcion sin_retorne(entero i): entero\n"
    "inicio\n"
    "   si i > 100 entonces\n"
    "      retorne i\n"
    "   fin si\n"
    "fin\n"
    "funcion mitad(real r, entero d): real\n"
    "inicio\n"
    "   retorne r / d\n"
    "fin\n"
    "inicio\n"
    "   lea elegido\n"
    "   cero <- 0\n"
    "   menos_uno <- -1\n"
    "   menor <- -2147483647 - 1\n"
    "   s <- \"abcd\"\n"
    "   abrir \"bitacora.txt\" como bitacora para escritura\n"
    "   escribir bitacora, elegido\n"
    "   escriba \"antes \"\n"
    "   caso elegido\n"
    "   1: k <- 6\n"
    "      v[k] <- 1\n"
    "   2: k <- 0\n"
    "      escriba v[k]\n"
    "   3: k <- 4\n"
    "      m[2, k] <- 1.5\n"
    "   4: k <- 4\n"
    "      ficha.notas[k] <- 7\n"
    "   5: llamar poner(v, 6)\n"
    "   6: k <- 5\n"
    "      s[k] <- 'x'\n"
    "   7: escriba letra(s, 0)\n"
    "   8: x <- 6.5\n"
    "      escriba v[x]\n"
    "   9: escriba 7 div cero\n"
    "   10: escriba 7 mod cero\n"
    "   11: escriba menor div menos_uno\n"
    "   12: x <- 3.0e10\n"
    "       k <- x\n"
    "   13: k <- 5\n"
    "       repita\n"
    "          k <- k + 1\n"
    "       hasta v[k] > 100\n"
    "   14: escriba v[1] + v[5], s[1], s[4], ficha.notas[3], menor mod menos_uno, 7 div menos_uno, longitud(s) div menos_uno\n"
    "   15: para k <- 2147483645 hasta 2147483647 haga\n"
    "          escriba k, \" \"\n"
    "       fin para\n"
    "   16: abrir \"carpeta\" como f para lectura\n"
    "       leidos <- 0\n"
    "       mientras no fda(f) haga\n"
    "          leer f, ficha\n"
    "          leidos <- leidos + 1\n"
    "       fin mientras\n"
    "       escriba \"leidos \", leidos\n"
    "   17: escriba v[longitud(s) + 2]\n"
    "   18: escriba longitud(s) mod cero\n"
    "   19: k <- 6\n"
    "       s[k] <- 'y'\n"
    "   20: k <- 2147483647\n"
    "       k <- k + elegido\n"
    "   21: k <- 65536\n"
    "       k <- k * k\n"
    "   22: k <- menor\n"
    "       k <- -k\n"
    "   23: escriba sin_retorne(elegido)\n"
    "   24: escriba leidos / cero\n"
    "   25: x <- -0.0\n"
    "       escriba 2.5 / x\n"
    "   26: escriba 2.5 / (longitud(s) - 4)\n"
    "   27: escriba mitad(3.0, cero)\n"
    "   28: si x / 0 < 1 entonces\n"
    "          escriba \"menor\"\n"
    "       fin si\n"
    "   29: escriba v[6 / cero]\n"
    "   30: x <- 4.0\n"
    "       escriba 7 / 2, \" \", 1 / x, \" \", mitad(x, 8), \" \", v[7 / 2], \" \", 7 / -2.0\n"
    "   31: escriba 1 / 0\n"
    "   32: escriba 1.0 / 0.0\n"
    "   33: escriba menos_uno / (2 - 2)\n"
    "   34: escriba \"texto \", elegido, \" \", elegido div cero\n"
    "   35: llamar sin_fin(1)\n"
    "   36: x <- 3.0e10\n"
    "       escriba mitad(1.0, x)\n"
    "   37: escriba \"t \", truncar(3.0e10)\n"
    "   38: escriba \"c \", car(menor * 14.0)\n"
    "   39: x <- 0.5\n"
    "       v[x] <- 9\n"
    "   40: abrir \"n.dat\" como fn para escritura\n"
    "       escribir fn, 1633771873\n"
    "       escribir fn, 1633771873\n"
    "       escribir fn, 1633771873\n"
    "       cerrar fn\n"
    "       abrir \"n.dat\" como fc para lectura\n"
    "       leer fc, corto\n"
    "       llamar poner_letra(corto.nombre, 9)\n"
    "       escriba corto.n\n"
    "   41: x <- 3.0e10\n"
    "       para k <- x * 1.0 hasta 1 haga\n"
    "       fin para\n"
    "   42: x <- 1.9\n"
    "       escriba v[x + 0], truncar(-2.5), car(65.7), letra(\"abcdefgh\", 8), truncar(mitad(8.0, 2.5))\n"
    "   43: v[6] <- 1\n"
    "   44: lea t[1, 4]\n"
    "   45: para v[7] <- 1 hasta 2 haga\n"
    "       fin para\n"
    "   46: caso v[8]\n"
    "       1: escriba \"uno\"\n"
    "       fin caso\n"
    "   47: k <- 6\n"
    "       lea v[k]\n"
    "   48: escriba m[3, 1]\n"
    "   fin caso\n"
    "   escriba \"despues\"\n"
    "fin\n";

struct Mistake {
    const char* name;
    const char* input;
    const char* output;     // standard output, kept before the error line
    const char* statement;  // the Ada text of the failing line, "" for none; nullptr when the program ends well
    const char* what;       // the end of the error line
};

constexpr const char* kIndex = "indice fuera de rango";
constexpr const char* kZero = "division por cero";
constexpr const char* kTooLarge = "el resultado no cabe en un entero";

const Mistake kMistakes[] = {
    {"index above", "1\n", "antes ", "\tv(k) := 1;", kIndex},
    {"index below", "2\n", "antes ", "\tPut(v(k), 0);", kIndex},
    {"second dimension", "3\n", "antes ", "\tm(2, k) := 1.5;", kIndex},
    {"record field", "4\n", "antes ", "\tficha_2.notas(k) := 7;", kIndex},
    {"var parameter", "5\n", "antes ", "\tw(i) := 1;", kIndex},
    {"cadena index", "19\n", "antes ", "\ts(k) := 'y';", kIndex},
    {"cadena parameter", "7\n", "antes ", "\treturn (t(i));", kIndex},
    {"real index", "8\n", "antes ", "\tPut(v(Integer(Float'Truncation(x))), 0);", kIndex},
    {"div by zero", "9\n", "antes ", "\tPut(7 / cero, 0);", kZero},
    {"mod by zero", "10\n", "antes ", "\tPut(7 rem cero, 0);", kZero},
    {"smallest entero div -1", "11\n", "antes ", "\tPut(menor / menos_uno, 0);", kTooLarge},
    // GNAT checks a real made an Integer as it checks an overflow.
    {"real too large for an entero", "12\n", "antes ", "\tk := Integer(Float'Truncation(x));", kTooLarge},
    {"condition of a repita", "13\n", "antes ", "\texit when v(k) > 100;", kIndex},
    {"index that calls a function", "17\n", "antes ", "\tPut(v(String'(", kIndex},
    {"mod of a call by zero", "18\n", "antes ", "'Length rem cero, 0);", kZero},
    {"sum too large", "20\n", "antes ", "\tk := k + elegido;", kTooLarge},
    {"product too large", "21\n", "antes ", "\tk := k * k;", kTooLarge},
    {"minus the smallest entero", "22\n", "antes ", "\tk := (-k);", kTooLarge},
    // GNAT names the function's last statement.
    {"function that ends without retorne", "23\n", "antes ", "\tif i > 100 then", "la funcion termino sin retorne"},
    // A real division by 0, also between enteros, by -0.0, by a call, inside a
    // funcion, a condition and an index; GNAT refuses none known as it compiles.
    {"real division of enteros by zero", "24\n", "antes ", "\tPut(Pseudo.Numeros.Division(Float(leidos), Float(cero)), 0, 6, 0);",
     kZero},
    {"real division by -0.0", "25\n", "antes ", "\tPut(Pseudo.Numeros.Division(2.5, x), 0, 6, 0);", kZero},
    {"real division by a call", "26\n", "antes ", "\tPut(Pseudo.Numeros.Division(2.5, Float(String'(", kZero},
    {"real division in a retorne", "27\n", "antes ", "\treturn (Pseudo.Numeros.Division(r, Float(d)));", kZero},
    {"real division by a written 0 in a condition", "28\n", "antes ",
     "\tif Pseudo.Numeros.Division(x, Float(0)) < Float(1) then", kZero},
    {"real division in an index", "29\n", "antes ",
     "\tPut(v(Integer(Float'Truncation(Pseudo.Numeros.Division(Float(6), Float(cero))))), 0);", kZero},
    {"real division of written enteros by 0", "31\n", "antes ", "\tPut(Pseudo.Numeros.Division(Float(1), Float(0)), 0, 6, 0);",
     kZero},
    {"real division of written reals by 0", "32\n", "antes ", "\tPut(Pseudo.Numeros.Division(1.0, 0.0), 0, 6, 0);", kZero},
    {"real division by a written expression of 0", "33\n", "antes ",
     "\tPut(Pseudo.Numeros.Division(Float(menos_uno), Float(2 - 2)), 0, 6, 0);", kZero},
    // The text before the value that stops, in the same escriba, is written.
    {"div by zero after text", "34\n", "antes texto 34 ", "\tPut(elegido / cero, 0);", kZero},
    // An endless recursion runs out of stack; GNAT names no place.
    {"endless recursion", "35\n", "antes ", "", "memoria agotada"},
    // Every real made an entero is checked, as in the C++ build.
    {"real given to an entero parameter", "36\n", "antes ", "\tPut(mitad(1.0, Integer(Float'Truncation(x))), 0, 6, 0);",
     kTooLarge},
    {"real returned by an entero funcion", "37\n", "antes t ", "\treturn (Integer(Float'Truncation(r)));", kTooLarge},
    {"real given to car", "38\n", "antes c ", "\tPut(character'Val((Integer(Float'Truncation(Float(menor) * 14.0))) mod 256));", kTooLarge},
    {"real start of a para", "41\n", "antes ", "\tk := Integer(Float'Truncation(x * 1.0));", kTooLarge},
    {"real index cut to 0", "39\n", "antes ", "\tv(Integer(Float'Truncation(x))) := 9;", kIndex},
    {"cadena parameter without its zero byte", "40\n", "antes ", "\tt(i) := 'x';", kIndex},
    {"reals made enteros that fit", "42\n", "antes 0-2Ah4despues\n", nullptr, ""},
    // Indexes GNAT knows to be out of range as it compiles: written as numbers,
    // or a variable just given a number; of a 2-D arreglo, and of the targets
    // of lea, para and caso.
    {"written index", "43\n", "antes ", "v(6) := 1;", kIndex},
    {"written index of a lea target in two dimensions", "44\n", "antes ", "Get(t(1, 4));", kIndex},
    {"written index of a para variable", "45\n", "antes ", "v(7) := 1;", kIndex},
    {"written index of a caso selector", "46\n", "antes ", "case v(8) is", kIndex},
    {"index of a lea target known as it compiles", "47\n", "antes ", "Get(v(k));", kIndex},
    {"written first index in two dimensions", "48\n", "antes ", "Put(m(3, 1)", kIndex},
    // No mistake: the edges of each range, the smallest entero mod -1, which is
    // 0, and div -1. The line left open gets its end when the program ends.
    {"edges of the ranges", "14\n", "antes 0ad00-7-4despues\n", nullptr, ""},
    {"loop up to the largest entero", "15\n", "antes 2147483645 2147483646 2147483647 despues\n", nullptr, ""},
    {"record file on a folder", "16\n", "antes leidos 0despues\n", nullptr, ""},
    {"real divisions", "30\n", "antes 3.500000 0.250000 0.500000 0 -3.500000despues\n", nullptr, ""},
    // A cadena keeps one character more than its declared length, for the
    // character of value 0 after the text: the index just past the length is
    // inside the Ada string, and the mistake goes unnoticed in this build.
    {"cadena index on the place of the final 0", "6\n", "antes despues\n", nullptr, ""},
};

// The number of the one line of `text` that contains `statement`, from 1 as
// GNAT counts; 0 when no line or more than one does.
int lineOf(const std::string& text, const std::string& statement) {
    std::istringstream lines(text);
    std::string line;
    int number = 0, found = 0;
    for (int n = 1; std::getline(lines, line); ++n) {
        if (line.find(statement) == std::string::npos) continue;
        if (found++ > 0) return 0;
        number = n;
    }
    return number;
}

// Runs `exe` in a fresh folder with a folder named "carpeta" beside it, under a
// time limit (a program that hangs ends with status 124); `log` gets the text
// file the program wrote.
RunResult run(const std::string& exe, const std::string& input, std::string* log) {
    TempDir work;
    fs::create_directory(work / "carpeta");
    RunResult r = testsupport::runProgram("/usr/bin/timeout", {"20", exe}, environment(), work.path(), input);
    *log = testsupport::readFile(work / "bitacora.txt");
    return r;
}

// Runs `exe` in `dir` on a new pseudo-terminal with `input` typed; what the
// terminal showed.
std::string onTerminal(const std::string& exe, const std::string& dir, const std::string& input) {
    int terminal = -1;
    pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        if (chdir(dir.c_str()) == 0) execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0 || write(terminal, input.data(), input.size()) < 0) return "<no terminal>";
    std::string shown;
    char buffer[512];
    ssize_t n;
    while ((n = read(terminal, buffer, sizeof buffer)) > 0) shown.append(buffer, static_cast<size_t>(n));
    close(terminal);
    waitpid(child, nullptr, 0);
    return shown;
}

TEST(AdaRunTimeErrors, MistakesEndWithTheirLineAfterTheOutputSoFar) {
    TempDir dir;
    testsupport::writeFile(dir / "errores.txt", kProgram);
    RunResult translated = testsupport::runProgram(PSEUDOADA_PATH, {dir / "errores.txt"}, environment(), dir.path());
    ASSERT_EQ(translated.exitStatus, 0) << translated.out;
    RunResult built = testsupport::runProgram(
        GNATMAKE_PATH, {"-q", "-eI1", "-o", "errores", "-I" ADA_KIT_DIR, "errores.adb"}, environment(), dir.path());
    const std::string ada = testsupport::readFile(dir / "errores.adb");
    ASSERT_EQ(built.exitStatus, 0) << built.out << built.err << ada;
    for (const Mistake& m : kMistakes) {
        SCOPED_TRACE(m.name);
        std::string error;
        if (m.statement != nullptr && *m.statement == '\0') {
            error = std::string("Error de ejecucion, ") + m.what + "\n";
        } else if (m.statement != nullptr) {
            int line = lineOf(ada, m.statement);
            ASSERT_NE(line, 0) << "no single line holds " << m.statement << "\n" << ada;
            error = "Error de ejecucion, errores.adb:" + std::to_string(line) + ", " + m.what + "\n";
        }
        std::string log;
        RunResult r = run(dir / "errores", m.input, &log);
        EXPECT_EQ(r.out, m.output);
        EXPECT_EQ(r.err, error);
        EXPECT_EQ(r.exitStatus, m.statement != nullptr ? 1 : 0);
        // The program's files are written out too.
        EXPECT_EQ(log, m.input);
    }
    // On a terminal the line starts on a line of its own.
    std::string shown = onTerminal(dir / "errores", dir.path(), "1\n");
    const std::string end = "antes \r\nError de ejecucion, errores.adb:" +
                            std::to_string(lineOf(ada, kMistakes[0].statement)) + ", indice fuera de rango\r\n";
    EXPECT_TRUE(shown.size() >= end.size() && shown.compare(shown.size() - end.size(), end.size(), end) == 0)
        << shown;
}

// The kit's own failures end the program with a Spanish line too: output that
// cannot be written (a full disk) and a line typed longer than memory would
// hold at once, which is read in pieces, keeping what fits in the cadena.
TEST(AdaRunTimeErrors, TheKitsOwnFailuresAreSpanishLines) {
    TempDir dir;
    testsupport::writeFile(dir / "errores.txt", kProgram);
    testsupport::writeFile(dir / "lineas.txt",
                           "cadena[5000] s\n"
                           "entero cero\n"
                           "inicio\n"
                           "   lea s\n"
                           "   escriba longitud(s), \" \", s[1], s[5000]\n"
                           "   llamar nueva_linea\n"
                           "   lea s\n"
                           "   escriba longitud(s), \" \", s[4999], s[5000], \"|\"\n"
                           "   lea s\n"
                           "   escriba s, \" \", 1 div cero\n"
                           "fin\n");
    for (const char* name : {"errores", "lineas"}) {
        const std::string source = std::string(name) + ".txt", ada = std::string(name) + ".adb";
        RunResult translated = testsupport::runProgram(PSEUDOADA_PATH, {dir / source}, environment(), dir.path());
        ASSERT_EQ(translated.exitStatus, 0) << translated.out;
        RunResult built = testsupport::runProgram(GNATMAKE_PATH, {"-q", "-eI1", "-o", name, "-I" ADA_KIT_DIR, ada},
                                                  environment(), dir.path());
        ASSERT_EQ(built.exitStatus, 0) << built.out << built.err;
    }
    // A full disk: the program had nothing else to say.
    RunResult full = testsupport::runProgram("/bin/sh", {"-c", "exec \"$0\" > /dev/full", dir / "errores"},
                                             environment(), dir.path(), "14\n");
    EXPECT_EQ(full.err, "Error de ejecucion, no se pudo escribir en la salida estandar\n");
    EXPECT_EQ(full.exitStatus, 1);

    // Eight megabytes on one line, then a line of UTF-8 letters whose pieces
    // end in the middle of a letter, then a short one.
    std::string input = std::string(8 << 20, 'x') + "yz\n";
    for (int i = 0; i < 6000; ++i) input += "\xC3\xB1";
    input += "\nfin\n";
    std::vector<std::string> utf8 = environment();
    utf8.back() = "LANG=C.UTF-8";
    RunResult lines = testsupport::runProgram(dir / "lineas", {}, utf8, dir.path(), input);
    const std::string line = "lineas.adb:" + std::to_string(lineOf(testsupport::readFile(dir / "lineas.adb"),
                                                                     "Put(1 / cero, 0);"));
    EXPECT_EQ(lines.out, "5000 xx\n5000 \xC3\xB1\xC3\xB1|fin ");
    EXPECT_EQ(lines.err, "Error de ejecucion, " + line + ", division por cero\n");
    EXPECT_EQ(lines.exitStatus, 1);
}

// The file mistakes of checks_test.cpp in the Ada build, on the same program.
// The line names the statement of the .adb: the first line holding
// `statement` after the one text `after`.
struct AdaFileMistake {
    const char* name;
    const char* input;
    const char* output;
    const char* after;      // nullptr when the line has no place
    const char* statement;
    const char* what;       // the end of the error line, "" when the program ends well
    const char* b;          // what b.txt holds at the end
};

constexpr const char* kNotOpen = "el archivo no esta abierto";
constexpr const char* kFull = "no se pudo escribir en el archivo /dev/full";

const AdaFileMistake kAdaFileMistakes[] = {
    {"writing to a closed text file", "1\n", "", "when 1 =>", "Put(a, \"tarde\");", kNotOpen, ""},
    {"closing a text file twice", "2\n", "", "when 2 =>", "Close(a);", kNotOpen, ""},
    {"closing a record file twice", "3\n", "", "Open(dos, ", "Close(uno);", kNotOpen, ""},
    {"fda of a closed file", "4\n", "", "when 4 =>", "End_Of_File(a)", kNotOpen, ""},
    {"reading a file never opened", "5\n", "", "when 5 =>", "Get(c, elegido);", kNotOpen, ""},
    {"a local never opened", "6\n", "", "procedure sin_abrir", "Put(local, \"nunca\");", kNotOpen, ""},
    {"writing to a closed record file", "7\n", "", "when 7 =>", "Write(uno, ficha_2);", kNotOpen, ""},
    {"position of a closed record file", "8\n", "", "when 8 =>", "Index(uno)", kNotOpen, ""},
    {"a text file on a full device, closed", "9\n", "", "when 9 =>", "Close(c);", kFull, ""},
    {"a record file on a full device", "10\n", "", "when 10 =>", "Write(uno, ficha_2);", kFull, ""},
    // Written out when the program ends: no statement is running there.
    {"a text file on a full device, left open", "11\n", "fin", nullptr, "", kFull, "de b\n"},
    // A file whose abrir failed is open without a file: empty, and closed once.
    {"files whose abrir failed", "12\n", "VERDADERO VERDADERO 0fin\n", nullptr, "", "", "de b\n"},
    {"closing twice a file whose abrir failed", "13\n", "",
     "Open(c, In_File, \"no_existe.txt\");\n\t\t\tClose(c);\n", "Close(c);", kNotOpen, ""},
    {"a copy of a file closed through the other", "14\n", "", "when 14 =>", "Put(a, \"copia\");", kNotOpen, ""},
};

// The line, from 1, of the first `statement` after the one `after` in `text`;
// 0 when `after` is not there once or `statement` does not follow it.
int lineAfter(const std::string& text, const std::string& after, const std::string& statement) {
    const size_t start = text.find(after);
    if (start == std::string::npos || text.find(after, start + 1) != std::string::npos) return 0;
    const size_t at = text.find(statement, start + after.size());
    if (at == std::string::npos) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Runs `exe` in a fresh folder; `b` gets b.txt; `redirect` is how the shell
// starts it ("" for a pipe, ">/dev/full", ">&-").
RunResult runFiles(const std::string& exe, const std::string& input, std::string* b, const std::string& redirect = "") {
    TempDir work;
    RunResult r = testsupport::runProgram("/bin/sh", {"-c", "exec /usr/bin/timeout 20 \"$0\" " + redirect, exe},
                                          environment(), work.path(), input);
    *b = testsupport::readFile(work / "b.txt");
    return r;
}

TEST(AdaRunTimeErrors, FilesThatAreNotOpenAndWritesThatFailStopTheProgram) {
    TempDir dir;
    testsupport::writeFile(dir / "archivos.txt", kFileProgram);
    RunResult translated = testsupport::runProgram(PSEUDOADA_PATH, {dir / "archivos.txt"}, environment(), dir.path());
    ASSERT_EQ(translated.exitStatus, 0) << translated.out;
    RunResult built = testsupport::runProgram(
        GNATMAKE_PATH, {"-q", "-eI1", "-o", "archivos", "-I" ADA_KIT_DIR, "archivos.adb"}, environment(), dir.path());
    const std::string ada = testsupport::readFile(dir / "archivos.adb");
    ASSERT_EQ(built.exitStatus, 0) << built.out << built.err << ada;
    for (const AdaFileMistake& m : kAdaFileMistakes) {
        SCOPED_TRACE(m.name);
        std::string error;
        if (m.after != nullptr) {
            int line = lineAfter(ada, m.after, m.statement);
            ASSERT_NE(line, 0) << m.statement << " does not follow one " << m.after << "\n" << ada;
            error = "Error de ejecucion, archivos.adb:" + std::to_string(line) + ", " + m.what + "\n";
        } else if (*m.what != '\0') {
            error = std::string("Error de ejecucion, ") + m.what + "\n";
        }
        std::string b;
        RunResult r = runFiles(dir / "archivos", m.input, &b);
        EXPECT_EQ(r.out, m.output);
        EXPECT_EQ(r.err, error);
        EXPECT_EQ(r.exitStatus, error.empty() ? 0 : 1);
        EXPECT_EQ(b, m.b);
    }
    // The console: a full device and a standard output the program was started
    // without take nothing, and the program says so (at the first refused
    // write); its files never get the console's text.
    for (const char* redirect : {">/dev/full", ">&-"}) {
        SCOPED_TRACE(redirect);
        std::string b;
        RunResult r = runFiles(dir / "archivos", "12\n", &b, redirect);
        EXPECT_EQ(r.err, "Error de ejecucion, no se pudo escribir en la salida estandar\n");
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(b.find("VERDADERO"), std::string::npos) << b;
    }
}

// A program that changed the screen's colours gives the terminal its plain ones
// back before the line.
TEST(AdaRunTimeErrors, ColoursAreGivenBackOnATerminal) {
    TempDir dir;
    testsupport::writeFile(dir / "colores.txt",
                           "entero cero\n"
                           "inicio\n"
                           "   llamar color_texto(4)\n"
                           "   escriba \"rojo\"\n"
                           "   escriba 1 div cero\n"
                           "fin\n");
    RunResult translated = testsupport::runProgram(PSEUDOADA_PATH, {dir / "colores.txt"}, environment(), dir.path());
    ASSERT_EQ(translated.exitStatus, 0) << translated.out;
    const std::string ada = testsupport::readFile(dir / "colores.adb");
    EXPECT_NE(ada.find("\nwith Pseudo.Errores;\n"), std::string::npos) << ada;
    RunResult built = testsupport::runProgram(
        GNATMAKE_PATH, {"-q", "-eI1", "-o", "colores", "-I" ADA_KIT_DIR, "colores.adb"}, environment(), dir.path());
    ASSERT_EQ(built.exitStatus, 0) << built.out << built.err << ada;
    std::string shown = onTerminal(dir / "colores", dir.path(), "");
    const std::string end = "rojo\x1b[0m\r\nError de ejecucion, colores.adb:" +
                            std::to_string(lineOf(ada, "\tPut(1 / cero, 0);")) + ", division por cero\r\n";
    EXPECT_TRUE(shown.size() >= end.size() && shown.compare(shown.size() - end.size(), end.size(), end) == 0)
        << shown;
}

}  // namespace
