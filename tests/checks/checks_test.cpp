// Programs that make a mistake while they run. A program built by pseudoexe
// writes out everything it had written, then one Spanish line on standard error
// naming the source line and the mistake, and ends with status 1. Each row runs
// one mistake of one program, its standard output going to a file, and compares
// that file, the line and the status; the rows without a mistake must end as
// they always did.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/file_program.h"
#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunResult;
using testsupport::TempDir;

std::vector<std::string> environment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LANG=C"};
}

// One program with a mistake in each branch of its caso; the number typed picks
// the branch. Every branch first writes "antes " (without a line end, so it is
// still in the output buffer) and a line to the text file bitacora.txt.
// Lines count from 0: "registro Ficha" is line 0.
const char* const kProgram =
    "registro Ficha\n"                                         // 0
    "   cadena[10] nombre\n"                                    // 1
    "   arreglo[3] de entero notas\n"                           // 2
    "fin registro\n"                                            // 3
    "tipo Fichero es archivo de Ficha\n"                        // 4
    "tipo Texto es archivo secuencial\n"                        // 5
    "registro Corto\n"                                         // 6
    "   cadena[4] nombre\n"                                    // 7
    "   entero n\n"                                            // 8
    "fin registro\n"                                           // 9
    "tipo Cortos es archivo de Corto\n"                        // 10
    "tipo Numeros es archivo de entero\n"                      // 11
    "arreglo[5] de entero v\n"                                  // 12
    "arreglo[2, 3] de real m\n"                                 // 13
    "Ficha ficha\n"                                             // 14
    "Fichero f\n"                                               // 15
    "Texto bitacora\n"                                          // 16
    "cadena[4] s\n"                                             // 17
    "entero elegido, k, cero, menos_uno, menor, leidos\n"       // 18
    "real x\n"                                                  // 19
    "Corto corto\n"                                            // 20
    "Cortos fc\n"                                              // 21
    "Numeros fn\n"                                             // 22
    "procedimiento poner_letra(var cadena[4] t, entero i)\n"   // 23
    "inicio\n"                                                 // 24
    "   t[i] <- 'x'\n"                                         // 25
    "fin\n"                                                    // 26
    "procedimiento sin_fin(entero n)\n"                        // 27
    "inicio\n"                                                 // 28
    "   llamar sin_fin(n + 1)\n"                               // 29
    "fin\n"                                                    // 30
    "funcion truncar(real r): entero\n"                        // 31
    "inicio\n"                                                 // 32
    "   retorne r\n"                                           // 33
    "fin\n"                                                    // 34
    "procedimiento poner(var arreglo[5] de entero w, entero i)\n"  // 35
    "inicio\n"                                                  // 36
    "   w[i] <- 1\n"                                            // 37
    "fin\n"                                                     // 38
    "funcion letra(cadena[4] t, entero i): caracter\n"          // 39
    "inicio\n"                                                  // 40
    "   retorne t[i]\n"                                         // 41
    "fin\n"                                                     // 42
    "funcion mitad(real r, entero d): real\n"                  // 43
    "inicio\n"                                                  // 44
    "   retorne r / d\n"                                        // 45
    "fin\n"                                                     // 46
    "inicio\n"                                                  // 47
    "   lea elegido\n"                                          // 48
    "   cero <- 0\n"                                            // 49
    "   menos_uno <- -1\n"                                      // 50
    "   menor <- -2147483647 - 1\n"                             // 51
    "   s <- \"abcd\"\n"                                        // 52
    "   abrir \"bitacora.txt\" como bitacora para escritura\n"  // 53
    "   escribir bitacora, elegido\n"                           // 54
    "   escriba \"antes \"\n"                                   // 55
    "   caso elegido\n"                                         // 56
    "   1: k <- 6\n"                                            // 57
    "      v[k] <- 1\n"                                         // 58
    "   2: k <- 0\n"                                            // 59
    "      escriba v[k]\n"                                      // 60
    "   3: k <- 4\n"                                            // 61
    "      m[2, k] <- 1.5\n"                                    // 62
    "   4: k <- 4\n"                                            // 63
    "      ficha.notas[k] <- 7\n"                               // 64
    "   5: llamar poner(v, 6)\n"                                // 65
    "   6: k <- 5\n"                                            // 66
    "      s[k] <- 'x'\n"                                       // 67
    "   7: escriba letra(s, 0)\n"                               // 68
    "   8: x <- 6.5\n"                                          // 69
    "      escriba v[x]\n"                                      // 70
    "   9: escriba 7 div cero\n"                                // 71
    "   10: escriba 7 mod cero\n"                               // 72
    "   11: escriba menor div menos_uno\n"                      // 73
    "   12: x <- 3.0e10\n"                                      // 74
    "       k <- x\n"                                           // 75
    "   13: k <- 5\n"                                           // 76
    "       repita\n"                                           // 77
    "          k <- k + 1\n"                                    // 78
    "       hasta v[k] > 100\n"                                 // 79
    "   14: escriba v[1] + v[5], s[1], s[4], ficha.notas[3], menor mod menos_uno, 7 div menos_uno, longitud(s) div menos_uno\n"  // 80
    "   15: para k <- 2147483645 hasta 2147483647 haga\n"       // 81
    "          escriba k, \" \"\n"                              // 82
    "       fin para\n"                                         // 83
    "   16: abrir \"carpeta\" como f para lectura\n"            // 84
    "       leidos <- 0\n"                                      // 85
    "       mientras no fda(f) haga\n"                          // 86
    "          leer f, ficha\n"                                 // 87
    "          leidos <- leidos + 1\n"                          // 88
    "       fin mientras\n"                                     // 89
    "       escriba \"leidos \", leidos\n"                      // 90
    "   17: escriba v[longitud(s) + 2]\n"                       // 91
    "   18: escriba longitud(s) mod cero\n"                     // 92
    "   19: escriba menor + menos_uno\n"                        // 93
    "   20: escriba menor - 1\n"                                // 94
    "   21: k <- 65536\n"                                       // 95
    "       escriba k * k\n"                                    // 96
    "   22: escriba -menor\n"                                   // 97
    "   23: k <- 31\n"                                          // 98
    "       escriba 2 ^ k\n"                                    // 99
    "   24: escriba menor + 0, \" \", -(menor + 1), \" \", 46341 * 46340, \" \", 2 ^ 30, \" \", (-2) ^ 31\n"  // 100
    "   25: ficha.nombre <- \"abcdefgh\"\n"                      // 101
    "       escriba letra(ficha.nombre, 8), letra(ficha.nombre, 9)\n"  // 102
    "   26: k <- 65536\n"                                       // 103
    "       escriba k * 32768\n"                                // 104
    "   27: k <- -65536\n"                                      // 105
    "       escriba k * 32768, \" \", k * 32769\n"               // 106
    "   28: k <- 2147483646\n"                                  // 107
    "       escriba k + 1, \" \", k + 2\n"                        // 108
    "   29: escriba leidos / cero\n"                            // 109
    "   30: x <- -0.0\n"                                        // 110
    "       escriba 2.5 / x\n"                                  // 111
    "   31: escriba 2.5 / (longitud(s) - 4)\n"                  // 112
    "   32: escriba mitad(3.0, cero)\n"                         // 113
    "   33: si x / 0 < 1 entonces\n"                            // 114
    "          escriba \"menor\"\n"                              // 115
    "       fin si\n"                                           // 116
    "   34: escriba v[6 / cero]\n"                              // 117
    "   35: x <- 4.0\n"                                         // 118
    "       escriba 7 / 2, \" \", 1 / x, \" \", mitad(x, 8), \" \", v[7 / 2], \" \", 7 / -2.0\n"  // 119
    "   36: escriba 1 / 0\n"                                    // 120
    "   37: escriba 1.0 / 0.0\n"                                // 121
    "   38: escriba menos_uno / (2 - 2)\n"                      // 122
    "   39: escriba \"texto \", elegido, \" \", elegido div cero\n"  // 123
    "   40: llamar sin_fin(1)\n"                               // 124
    "   41: x <- 3.0e10\n"                                     // 125
    "       escriba mitad(1.0, x)\n"                           // 126
    "   42: escriba \"t \", truncar(3.0e10)\n"                  // 127
    "   43: escriba \"c \", car(menor * 14.0)\n"                     // 128
    "   44: x <- 0.5\n"                                        // 129
    "       v[x] <- 9\n"                                       // 130
    "   45: abrir \"n.dat\" como fn para escritura\n"           // 131
    "       escribir fn, 1633771873\n"                         // 132
    "       escribir fn, 1633771873\n"                         // 133
    "       escribir fn, 1633771873\n"                         // 134
    "       cerrar fn\n"                                       // 135
    "       abrir \"n.dat\" como fc para lectura\n"            // 136
    "       leer fc, corto\n"                                  // 137
    "       llamar poner_letra(corto.nombre, 9)\n"             // 138
    "       escriba corto.n\n"                                 // 139
    "   46: x <- 3.0e10\n"                                     // 140
    "       para k <- x * 1.0 hasta 1 haga\n"                        // 141
    "       fin para\n"                                        // 142
    "   47: x <- 1.9\n"                                        // 143
    "       escriba v[x + 0], truncar(-2.5), car(65.7), letra(\"abcdefgh\", 8), truncar(mitad(8.0, 2.5))\n"  // 144
    "   fin caso\n"                                             // 145
    "   escriba \"despues\"\n"                                  // 146
    "fin\n";                                                    // 147

struct Mistake {
    const char* name;
    const char* input;
    const char* output;  // standard output, kept before the error line
    const char* error;   // standard error: the whole line, "" when the program ends well
    int status;
    bool plainToo = false;  // pseudocpp's unchecked text ends the same way
    // Text files keep only what had reached the disk: the program is ended as a
    // signal ends it.
    bool textFileLost = false;
};

const Mistake kMistakes[] = {
    {"index above", "1\n", "antes ", "Error de ejecucion, Linea=58, indice 6 fuera del rango 1..5 de v\n", 1},
    {"index below", "2\n", "antes ", "Error de ejecucion, Linea=60, indice 0 fuera del rango 1..5 de v\n", 1},
    {"second dimension", "3\n", "antes ", "Error de ejecucion, Linea=62, indice 4 fuera del rango 1..3 de m\n", 1},
    {"record field", "4\n", "antes ",
     "Error de ejecucion, Linea=64, indice 4 fuera del rango 1..3 de ficha.notas\n", 1},
    {"var parameter", "5\n", "antes ", "Error de ejecucion, Linea=37, indice 6 fuera del rango 1..5 de w\n", 1},
    {"cadena index", "6\n", "antes ", "Error de ejecucion, Linea=67, indice 5 fuera del rango 1..4 de s\n", 1},
    {"cadena parameter", "7\n", "antes ", "Error de ejecucion, Linea=41, indice 0 fuera del rango 1..4 de t\n", 1},
    // A cadena parameter given a longer text counts to the end of that text. The
    // values of an escriba before the one that stops are written.
    {"cadena parameter given a longer text", "25\n", "antes h",
     "Error de ejecucion, Linea=41, indice 9 fuera del rango 1..8 de t\n", 1},
    {"real index", "8\n", "antes ", "Error de ejecucion, Linea=70, indice 6.5 fuera del rango 1..5 de v\n", 1},
    {"div by zero", "9\n", "antes ", "Error de ejecucion, Linea=71, division por cero en div\n", 1},
    {"mod by zero", "10\n", "antes ", "Error de ejecucion, Linea=72, division por cero en mod\n", 1},
    {"smallest entero div -1", "11\n", "antes ",
     "Error de ejecucion, Linea=73, el resultado de -2147483648 div -1 no cabe en un entero\n", 1},
    {"real too large for an entero", "12\n", "antes ",
     "Error de ejecucion, Linea=75, el valor 3e+10 no cabe en un entero\n", 1},
    // The line of the condition, not of the repita that holds it.
    {"condition of a repita", "13\n", "antes ",
     "Error de ejecucion, Linea=79, indice 6 fuera del rango 1..5 de v\n", 1},
    // No mistake: the edges of each range, and the smallest entero mod -1, which is 0.
    // An index or an operand that calls a function goes through the checks that
    // evaluate it once.
    {"index that calls a function", "17\n", "antes ",
     "Error de ejecucion, Linea=91, indice 6 fuera del rango 1..5 de v\n", 1},
    {"mod of a call by zero", "18\n", "antes ", "Error de ejecucion, Linea=92, division por cero en mod\n", 1},
    // An entero result that does not fit, with the operands and the operator.
    {"sum", "19\n", "antes ",
     "Error de ejecucion, Linea=93, el resultado de -2147483648 + -1 no cabe en un entero\n", 1},
    {"difference", "20\n", "antes ",
     "Error de ejecucion, Linea=94, el resultado de -2147483648 - 1 no cabe en un entero\n", 1},
    {"product", "21\n", "antes ",
     "Error de ejecucion, Linea=96, el resultado de 65536 * 65536 no cabe en un entero\n", 1},
    {"negation", "22\n", "antes ", "Error de ejecucion, Linea=97, el resultado de --2147483648 no cabe en un entero\n",
     1},
    {"power", "23\n", "antes ", "Error de ejecucion, Linea=99, el resultado de 2 ^ 31 no cabe en un entero\n", 1},
    // A variable and a number written in the program, checked by comparison.
    {"product by a number", "26\n", "antes ",
     "Error de ejecucion, Linea=104, el resultado de 65536 * 32768 no cabe en un entero\n", 1},
    {"product by a number, below", "27\n", "antes -2147483648 ",
     "Error de ejecucion, Linea=106, el resultado de -65536 * 32769 no cabe en un entero\n", 1},
    {"sum with a number", "28\n", "antes 2147483647 ",
     "Error de ejecucion, Linea=108, el resultado de 2147483646 + 2 no cabe en un entero\n", 1},
    // The text before the value that stops, in the same escriba, is written.
    {"div by zero after text", "39\n", "antes texto 39 ", "Error de ejecucion, Linea=123, division por cero en div\n", 1},
    // A real division by 0, also between enteros (0 / 0 would be a NaN), by -0.0,
    // by a call, inside a funcion, a condition and an index, names the "/".
    {"real division of enteros by zero", "29\n", "antes ", "Error de ejecucion, Linea=109, division por cero en /\n", 1},
    {"real division by -0.0", "30\n", "antes ", "Error de ejecucion, Linea=111, division por cero en /\n", 1},
    {"real division by a call", "31\n", "antes ", "Error de ejecucion, Linea=112, division por cero en /\n", 1},
    {"real division in a retorne", "32\n", "antes ", "Error de ejecucion, Linea=45, division por cero en /\n", 1},
    {"real division by a written 0 in a condition", "33\n", "antes ",
     "Error de ejecucion, Linea=114, division por cero en /\n", 1},
    {"real division in an index", "34\n", "antes ", "Error de ejecucion, Linea=117, division por cero en /\n", 1},
    {"real division of written enteros by 0", "36\n", "antes ", "Error de ejecucion, Linea=120, division por cero en /\n",
     1},
    {"real division of written reals by 0", "37\n", "antes ", "Error de ejecucion, Linea=121, division por cero en /\n",
     1},
    {"real division by a written expression of 0", "38\n", "antes ",
     "Error de ejecucion, Linea=122, division por cero en /\n", 1},
    // No mistake: the edges of each range, the smallest entero mod -1, which is 0,
    // and div -1.
    {"edges of the ranges", "14\n", "antes 0ad00-7-4despues", "", 0},
    {"loop up to the largest entero", "15\n", "antes 2147483645 2147483646 2147483647 despues", "", 0, true},
    {"record file on a folder", "16\n", "antes leidos 0despues", "", 0, true},
    {"entero results at their edges", "24\n", "antes -2147483648 2147483647 2147441940 1073741824 -2147483648despues", "",
     0, true},
    // An endless recursion runs out of stack: the line of the last call made.
    {"endless recursion", "40\n", "antes ", "Error de ejecucion, Linea=29, memoria agotada\n", 1, false, true},
    // Every real made an entero is checked: given to an entero parameter,
    // returned by an entero funcion, given to car, the start of a para.
    {"real given to an entero parameter", "41\n", "antes ",
     "Error de ejecucion, Linea=126, el valor 3e+10 no cabe en un entero\n", 1},
    {"real returned by an entero funcion", "42\n", "antes t ",
     "Error de ejecucion, Linea=33, el valor 3e+10 no cabe en un entero\n", 1},
    {"real given to car", "43\n", "antes c ", "Error de ejecucion, Linea=128, el valor -3.00648e+10 no cabe en un entero\n",
     1},
    {"real start of a para", "46\n", "antes ", "Error de ejecucion, Linea=141, el valor 3e+10 no cabe en un entero\n",
     1},
    // A real index is the entero it is cut to: 0.5 is the index 0.
    {"real index cut to 0", "44\n", "antes ", "Error de ejecucion, Linea=130, indice 0.5 fuera del rango 1..5 de v\n", 1},
    // A cadena read from a record file without its zero byte: the parameter's
    // index check stops at the cadena's own storage, not at the next field.
    {"cadena parameter without its zero byte", "45\n", "antes ",
     "Error de ejecucion, Linea=25, indice 9 fuera del rango 1..4 de t\n", 1},
    // No mistake: 1.9 is the index 1, -2.5 the entero -2, 65.7 the code 65, a
    // longer literal counts to its end, 2.5 given to an entero is 2 (8.0 / 2 is
    // 4).
    {"reals made enteros that fit", "47\n", "antes 0-2Ah4despues", "", 0},
    {"real divisions", "35\n", "antes 3.5000000000 0.2500000000 0.5000000000 0 -3.5000000000despues", "", 0, true},
};

// Runs `exe` in a fresh folder with a folder named "carpeta" beside it, under a
// time limit (a program that hangs ends with status 124); `log` gets the text
// file the program wrote.
RunResult run(const std::string& exe, const std::string& input, std::string* log = nullptr) {
    TempDir work;
    fs::create_directory(work / "carpeta");
    RunResult r = testsupport::runProgram("/usr/bin/timeout", {"20", exe}, environment(), work.path(), input);
    if (log != nullptr) *log = testsupport::readFile(work / "bitacora.txt");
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

TEST(RunTimeChecks, MistakesEndWithTheirLineAfterTheOutputSoFar) {
    TempDir dir;
    testsupport::writeFile(dir / "errores.txt", kProgram);
    RunResult built = testsupport::runProgram(PSEUDOEXE_PATH, {dir / "errores.txt"}, environment(), dir.path());
    ASSERT_EQ(built.out, "Ejecutable generado con exito\n") << built.err;
    for (const Mistake& m : kMistakes) {
        SCOPED_TRACE(m.name);
        std::string log;
        RunResult r = run(dir / "errores.exe", m.input, &log);
        EXPECT_EQ(r.out, m.output);
        EXPECT_EQ(r.err, m.error);
        EXPECT_EQ(r.exitStatus, m.status);
        // The program's files are written out too.
        EXPECT_EQ(log, m.textFileLost ? "" : m.input);
    }
    // On a terminal the line starts on a line of its own.
    std::string shown = onTerminal(dir / "errores.exe", dir.path(), "1\n");
    const std::string end = "antes \r\nError de ejecucion, Linea=58, indice 6 fuera del rango 1..5 de v\r\n";
    EXPECT_TRUE(shown.size() >= end.size() && shown.compare(shown.size() - end.size(), end.size(), end) == 0)
        << shown;
}

// pseudocpp's own text has no checks, but its loop ends at the largest entero and
// its record file on a folder reads as empty, as the checked program's do.
TEST(RunTimeChecks, ThePlainTranslationAlsoEndsItsLoopAndItsFolderRead) {
    TempDir dir;
    testsupport::writeFile(dir / "errores.txt", kProgram);
    RunResult translated = testsupport::runProgram(PSEUDOCPP_PATH, {dir / "errores.txt"}, environment(), dir.path());
    ASSERT_EQ(translated.exitStatus, 0) << translated.out;
    RunResult compiled = testsupport::runProgram(BCC32_PATH, {"-e" + (dir / "errores.exe"), dir / "errores.cpp"},
                                                 environment(), dir.path());
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.out << compiled.err;
    for (const Mistake& m : kMistakes) {
        if (!m.plainToo) continue;
        SCOPED_TRACE(m.name);
        RunResult r = run(dir / "errores.exe", m.input);
        EXPECT_EQ(r.out, m.output);
        EXPECT_EQ(r.exitStatus, 0);
    }
}

struct FileMistake {
    const char* name;
    const char* input;
    const char* output;
    const char* error;       // with pseudoexe's text
    const char* plainError;  // with pseudocpp's text, which knows no lines
    const char* b;           // what b.txt holds at the end
};

const FileMistake kFileMistakes[] = {
    {"writing to a closed text file", "1\n", "", "Error de ejecucion, Linea=22, el archivo a no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"closing a text file twice", "2\n", "", "Error de ejecucion, Linea=23, el archivo a no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"closing a record file twice", "3\n", "", "Error de ejecucion, Linea=27, el archivo uno no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"fda of a closed file", "4\n", "", "Error de ejecucion, Linea=28, el archivo a no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"reading a file never opened", "5\n", "", "Error de ejecucion, Linea=29, el archivo c no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"a local never opened", "6\n", "", "Error de ejecucion, Linea=12, el archivo local no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"writing to a closed record file", "7\n", "", "Error de ejecucion, Linea=33, el archivo uno no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"position of a closed record file", "8\n", "",
     "Error de ejecucion, Linea=36, el archivo uno no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"a text file on a full device, closed", "9\n", "",
     "Error de ejecucion, Linea=39, no se pudo escribir en el archivo /dev/full\n",
     "Error de ejecucion, no se pudo escribir en el archivo /dev/full\n", ""},
    {"a record file on a full device", "10\n", "",
     "Error de ejecucion, Linea=41, no se pudo escribir en el archivo /dev/full\n",
     "Error de ejecucion, no se pudo escribir en el archivo /dev/full\n", ""},
    // Written out when the program ends: the line is not known there.
    {"a text file on a full device, left open", "11\n", "fin",
     "Error de ejecucion, no se pudo escribir en el archivo /dev/full\n",
     "Error de ejecucion, no se pudo escribir en el archivo /dev/full\n", "de b\n"},
    // A file whose abrir failed is open without a file: empty, and closed once.
    {"files whose abrir failed", "12\n", "VERDADERO VERDADERO 0fin", "", "", "de b\n"},
    {"closing twice a file whose abrir failed", "13\n", "",
     "Error de ejecucion, Linea=52, el archivo c no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
    {"a copy of a file closed through the other", "14\n", "",
     "Error de ejecucion, Linea=56, el archivo a no esta abierto\n",
     "Error de ejecucion, el archivo no esta abierto\n", ""},
};

// Runs `exe` in a fresh folder; `b` gets b.txt; `redirect` is how the shell
// starts it ("" for a pipe, ">/dev/full", ">&-").
RunResult runFiles(const std::string& exe, const std::string& input, std::string* b, const std::string& redirect = "") {
    TempDir work;
    RunResult r = testsupport::runProgram("/bin/sh", {"-c", "exec /usr/bin/timeout 20 \"$0\" " + redirect, exe},
                                          environment(), work.path(), input);
    if (b != nullptr) *b = testsupport::readFile(work / "b.txt");
    return r;
}

TEST(RunTimeChecks, FilesThatAreNotOpenAndWritesThatFailStopTheProgram) {
    TempDir dir;
    testsupport::writeFile(dir / "archivos.txt", kFileProgram);
    RunResult built = testsupport::runProgram(PSEUDOEXE_PATH, {dir / "archivos.txt"}, environment(), dir.path());
    ASSERT_EQ(built.out, "Ejecutable generado con exito\n") << built.err;
    fs::rename(dir / "archivos.exe", dir / "checked.exe");
    RunResult translated = testsupport::runProgram(PSEUDOCPP_PATH, {dir / "archivos.txt"}, environment(), dir.path());
    ASSERT_EQ(translated.exitStatus, 0) << translated.out;
    RunResult compiled = testsupport::runProgram(BCC32_PATH, {"-e" + (dir / "plain.exe"), dir / "archivos.cpp"},
                                                 environment(), dir.path());
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.out << compiled.err;
    for (const FileMistake& m : kFileMistakes) {
        SCOPED_TRACE(m.name);
        for (bool checked : {true, false}) {
            SCOPED_TRACE(checked ? "pseudoexe" : "pseudocpp");
            std::string b;
            RunResult r = runFiles(dir / (checked ? "checked.exe" : "plain.exe"), m.input, &b);
            EXPECT_EQ(r.out, m.output);
            EXPECT_EQ(r.err, checked ? m.error : m.plainError);
            EXPECT_EQ(r.exitStatus, *m.error == '\0' ? 0 : 1);
            EXPECT_EQ(b, m.b);
        }
    }
    // The console: a full device and a standard output the program was started
    // without take nothing, and the program says so; its files get their text,
    // never the console's.
    for (const char* redirect : {">/dev/full", ">&-"}) {
        SCOPED_TRACE(redirect);
        std::string b;
        RunResult r = runFiles(dir / "checked.exe", "12\n", &b, redirect);
        EXPECT_EQ(r.err, "Error de ejecucion, no se pudo escribir en la salida estandar\n");
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(b, "de b\n");
    }
}

// The checked text: a literal index inside its range and a divisor written as a
// number other than 0 and -1 cost nothing; the rest goes through the kit's checks
// with the source line.
std::string checkedBody(const std::string& statements) {
    std::string source =
        "registro R\n"
        "   arreglo[3] de entero notas\n"
        "fin registro\n"
        "arreglo[5] de entero v\n"
        "R r\n"
        "entero a, b\n"
        "real x\n"
        "funcion f(entero n): entero\n"
        "inicio\n"
        "   retorne n\n"
        "fin\n"
        "inicio\n" + statements + "\nfin\n";
    std::FILE* in = fmemopen(source.data(), source.size(), "r");
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::string error;
    try {
        cpp::translateProgramFile(in, out, cpp::ProgramHead::WithoutTimeInclude, cpp::Checks::RunTime);
    } catch (const frontend::TranslationError& e) {
        error = frontend::errorLine(e);
    }
    std::fclose(out);
    std::fclose(in);
    std::string text(buffer, size);
    std::free(buffer);
    if (!error.empty()) return error;
    size_t main = text.rfind("void main() {\n");
    return main == std::string::npos ? text : text.substr(main + 14, text.size() - main - 14 - 2);
}

TEST(CheckedText, ChecksOnlyWhatCanFail) {
    const struct {
        const char* source;
        const char* text;
    } rows[] = {
        {"v[1] <- v[5]", "\tv[0] = v[4];\n"},
        {"v[6] <- 0", "\tv[__pseudokit::checkedIndex(6, 5, 12, \"v\")] = 0;\n"},
        {"v[a + 1] <- 0", "\tv[__pseudokit_index(__pseudokit_add_number(a, 1, 12), 5, 12, \"v\")] = 0;\n"},
        {"\n\nr.notas[a] <- 0", "\tr.notas[__pseudokit_index(a, 3, 14, \"r.notas\")] = 0;\n"},
        {"a <- a div 2 + a mod 10", "\ta = __pseudokit_add(a / 2, a % 10, 12);\n"},
        {"a <- a div b", "\ta = __pseudokit_div(a, b, 12);\n"},
        {"a <- (a + 1) mod -1", "\ta = __pseudokit_mod(__pseudokit_add_number(a, 1, 12), -1, 12);\n"},
        // an operand that calls a function is evaluated once
        {"a <- v[f(a)]", "\ta = v[__pseudokit::checkedIndex((__pseudokit::callLine = 12, f(a)), 5, 12, \"v\")];\n"},
        {"a <- f(a) div a", "\ta = __pseudokit::checkedDiv((__pseudokit::callLine = 12, f(a)), a, 12);\n"},
        {"a <- x * 2", "\ta = __pseudokit::checkedEntero(x * 2, 12);\n"},
        // entero +, -, *, ^ and negation stop where the result does not fit; reals
        // and literals need nothing
        {"a <- -a * (b - 1) ^ 2",
         "\ta = __pseudokit_mul(__pseudokit_neg(a, 12), "
         "__pseudokit::checkedPower(__pseudokit_sub_number(b, 1, 12), 2, 12), 12);\n"},
        // a variable's name and a number: a comparison that reads the name twice
        {"a <- a * 3 - 7", "\ta = __pseudokit_sub(__pseudokit_mul_number(a, 3, 12), 7, 12);\n"},
        {"a <- a * 1 + 0", "\ta = __pseudokit_add(__pseudokit_mul(a, 1, 12), 0, 12);\n"},
        {"a <- -5 + b o 3", "\ta = __pseudokit_add(-5, b, 12) | 3;\n"},
        // each operand is evaluated once, also one that calls a function
        {"a <- f(a) * 2 - a", "\ta = __pseudokit_sub(__pseudokit_mul((__pseudokit::callLine = 12, f(a)), 2, 12), a, 12);\n"},
        {"a <- v[f(a) + 1]", "\ta = v[__pseudokit::checkedIndex(__pseudokit_add((__pseudokit::callLine = 12, f(a)), 1, 12), 5, 12, \"v\")];\n"},
        {"x <- x * a - -x + 2 ^ 0.5", "\tx = x * a - -x + pow(2, 0.5);\n"},
        // escriba: a value that can stop begins a cprintf of its own, so the values
        // before it are written first; a value that cannot stop may follow it
        {"escriba \"a=\", a, \" \", a div b, \" fin\", b",
         "\tcprintf(\"a=%d \", a);\n\tcprintf(\"%d fin%d\", __pseudokit_div(a, b, 12), b);\n"},
        {"escriba v[1], \" \", v[a], v[b]",
         "\tcprintf(\"%d \", v[0]);\n\tcprintf(\"%d\", v[__pseudokit_index(a, 5, 12, \"v\")]);\n"
         "\tcprintf(\"%d\", v[__pseudokit_index(b, 5, 12, \"v\")]);\n"},
        {"escriba \"f \", f(a), x, -a", "\tcprintf(\"f \");\n\tcprintf(\"%d%.10f\", (__pseudokit::callLine = 12, f(a)), x);\n"
                                        "\tcprintf(\"%d\", __pseudokit_neg(a, 12));\n"},
        {"escriba \"r \", a * 1.5, x / 2, a div 2", "\tcprintf(\"r %.10f%.10f%d\", a * 1.5, x / 2, a / 2);\n"},
        {"escriba \"q \", x / a", "\tcprintf(\"q \");\n\tcprintf(\"%.10f\", __pseudokit_quotient(x, a, 12));\n"},
        // a real division by a number other than 0 written in the program needs
        // no check; any other divisor, 0 and -0.0 written too, is checked
        {"x <- x / 2 + a / 2.5 + a / 4 + x / -0.5e3", "\tx = x / 2 + a / 2.5 + (float)a / (float)4 + x / -0.5e3;\n"},
        {"x <- a / b", "\tx = __pseudokit_quotient((float)a, (float)b, 12);\n"},
        {"x <- x / 0 + x / -0.0 + a / 0.0e5",
         "\tx = __pseudokit_quotient(x, 0, 12) + __pseudokit_quotient(x, -0.0, 12) + __pseudokit_quotient(a, 0.0e5, 12);\n"},
        {"x <- (a + 1) / (b * 2) / x",
         "\tx = __pseudokit::checkedQuotient(__pseudokit_quotient((float)__pseudokit_add_number(a, 1, 12), "
         "(float)__pseudokit_mul_number(b, 2, 12), 12), x, 12);\n"},
        // a divisor or a dividend that calls a function is evaluated once
        {"x <- x / f(a) + f(a) / b",
         "\tx = __pseudokit::checkedQuotient(x, (__pseudokit::callLine = 12, f(a)), 12) + "
         "__pseudokit::checkedQuotient((float)(__pseudokit::callLine = 12, f(a)), (float)b, 12);\n"},
        {"a <- v[a / b]", "\ta = v[__pseudokit::checkedIndex(__pseudokit_quotient((float)a, (float)b, 12), 5, 12, \"v\")];\n"},
    };
    for (const auto& row : rows) EXPECT_EQ(checkedBody(row.source), row.text) << row.source;
}

}  // namespace
