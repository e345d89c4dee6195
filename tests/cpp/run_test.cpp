// Generated programs mean what their source means: each row is translated,
// built with the kit's compiler stand-in, run with a fixed standard input in a
// fresh directory, and its output compared. These are the places where the
// plain translation would compile to something else.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frontend/scanner.h"
#include "support/cpp_translation.h"
#include "support/known.h"
#include "support/run_program.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;

struct RunCase {
    const char* name;
    const char* source;
    const char* input;
    const char* expected;      // the program's standard output
    const char* file = nullptr;  // "name\ncontent": a file the program finds in its directory
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> environment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LANG=C"};
}

class GeneratedPrograms : public testing::TestWithParam<RunCase> {};

// Translates, builds and runs `c` in a fresh directory, and compares its output.
void expectRunsAsSaid(const RunCase& c) {
    TempDir dir;
    testsupport::Translation t = testsupport::translate(c.source);
    ASSERT_EQ(t.error, "");
    testsupport::writeFile(dir / "prog.cpp", t.output);
    if (c.file) {
        std::string entry = c.file;
        size_t cut = entry.find('\n');
        testsupport::writeFile(dir / entry.substr(0, cut), entry.substr(cut + 1));
    }
    RunResult build = testsupport::runProgram(BCC32_PATH, {"-e" + (dir / "prog.exe"), dir / "prog.cpp"},
                                              environment(), dir.path());
    ASSERT_EQ(build.exitStatus, 0) << build.out << build.err << "\n" << t.output;
    // The compiler has nothing to say about a valid program: its warnings would be
    // about text the learner never wrote.
    EXPECT_EQ(build.out + build.err, "");
    RunResult run = testsupport::runProgram(dir / "prog.exe", {}, environment(), dir.path(), c.input);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, c.expected) << t.output;
}

TEST_P(GeneratedPrograms, BehaveAsTheSourceSays) { expectRunsAsSaid(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Mended, GeneratedPrograms, testing::Values(
    // The most data a program may declare, 1073741824 bytes (records with their
    // padding), links and runs: only the pages it touches are ever used.
    RunCase{"TheLargestDeclarationsBuildAndRun",
            "registro R\ncaracter c\nentero n\nfin registro\n"
            "arreglo[67108864] de R v\narreglo[134217727] de entero w\nentero k\n"
            "inicio\n"
            "k <- 134217727\nv[67108864].n <- 5\nv[1].c <- 'a'\nw[k] <- 7\nw[1] <- 1\n"
            "escriba v[67108864].n + w[k] + w[1], v[1].c\n"
            "fin\n",
            "", "13a"},
    RunCase{"CadenaComparisonsCompareTexts",
            "cadena[10] s, t\ncadena[20] u\n"
            "funcion nombre: cadena[10]\ninicio\nretorne \"ana\"\nfin\n"
            "inicio\n"
            "s <- \"ana\"\nt <- \"an\"\nt <- t + \"a\"\nu <- \"ana\"\n"
            "escriba s = t, \" \", s = \"ana\", \" \", \"ana\" = t, \" \", s + \"\" = u, \" \", nombre() = s\n"
            "escriba \" \", s < \"bob\", \" \", \"bob\" <= s, \" \", s <> u, \" \", t + \"x\" > s\n"
            "fin\n",
            "", "VERDADERO VERDADERO VERDADERO VERDADERO VERDADERO VERDADERO FALSO FALSO VERDADERO"},
    RunCase{"GroupingsKeepTheirMeaning",
            "entero a, b, c\nbooleano p, q\n"
            "inicio\n"
            "a <- 20\nb <- 2\nc <- 5\n"
            "escriba a div (b * c), \" \", a * (b div c), \" \", a mod (b * c), \" \", (a y b) + c, \" \"\n"
            "escriba c - (a y 6), \" \", (a y 4) = 4, \" \", a o b, \" \", (a o 1) + 1, \" \", +a, \" \", - -a\n"
            "p <- verdadero\nq <- falso\n"
            "escriba \" \", (p y q) = q, \" \", (p o q) <> p\n"
            "para c <- 1 hasta a y 3 haga\nescriba \" \", c\nfin para\n"
            "fin\n",
            "", "2 0 0 5 1 VERDADERO 22 22 20 20 VERDADERO FALSO"},
    RunCase{"CharactersThatCppWouldMisread",
            "caracter ch\ncadena[5] s\n"
            "procedimiento muestra(caracter k)\ninicio\nescriba \"[\", k, \"]\"\nfin\n"
            "inicio\n"
            "ch <- '\\'\ns <- \"a\\b\"\n"
            "caso ch\n'\\': escriba \"barra \"\n'%': escriba \"porciento \"\nsino: escriba \"otro \"\nfin caso\n"
            "llamar muestra('\\')\nllamar muestra('%')\nllamar muestra('\"')\n"
            "escriba '%', '\"', '\\', \"%d\", s, ch\n"
            "si s[2] = '\\' entonces\nescriba \" ok\"\nfin si\n"
            "fin\n",
            "", "barra [\\][%][\"]%\"\\%da\\b\\ ok"},
    RunCase{"RecordsMoveWholeThroughTypedFiles",
            "registro Hueco\ncaracter c\nentero n\nfin registro\n"
            "tipo Datos es archivo de Hueco\nHueco h, g\nDatos f\nentero i\n"
            "inicio\n"
            "abrir \"hueco.dat\" como f para escritura\n"
            "para i <- 1 hasta 3 haga\nh.c <- car(64 + i)\nh.n <- i * 100\nescribir f, h\nfin para\n"
            "escriba posicion_actual(f)\ncerrar f\n"
            "abrir \"hueco.dat\" como f para lectura\nllamar ir_a(f, 2)\nleer f, g\n"
            "escriba \" \", g.c, g.n, \" \", posicion_actual(f)\n"
            "h <- g\nescriba \" \", h.c, h.n\ncerrar f\n"
            "fin\n",
            "", "4 B200 3 B200"},
    RunCase{"LeaReadsTheNextLineAfterANumber",
            "entero edad\ncadena[10] nombre\nbooleano b\ncaracter guardia\n"
            "inicio\n"
            "guardia <- 'g'\nlea edad\nlea nombre\nlea b\n"
            "escriba edad, \"|\", nombre, \"|\", b, \"|\", guardia\n"
            "lea nombre\nescriba \"|\", nombre\nlea edad\nescriba \"|\", edad\n"
            "fin\n",
            "42\nJuan Perez\n1\nEste nombre es demasiado largo\n7\n", "42|Juan Perez|VERDADERO|g|Este nombr|7"},
    RunCase{"LeerTakesOneLineAndOnlyItsOwnLineEnd",
            "tipo Texto es archivo secuencial\nTexto f\ncadena[10] s\nentero i\n"
            "inicio\n"
            "abrir \"lineas.txt\" como f\n"
            "para i <- 1 hasta 5 haga\nleer f, s\nescriba \"[\", s, \"]\"\nfin para\n"
            "cerrar f\n"
            "fin\n",
            "", "[uno][][una linea ][dos][final]", "lineas.txt\nuno\n\nuna linea muy larga de texto\ndos\nfinal"},
    RunCase{"TypedFilesTakeLiteralsAndOtherLengths",
            "tipo FB es archivo de booleano\ntipo FC es archivo de cadena[5]\ntipo FE es archivo de entero\n"
            "FB fb\nFC fc\nFE fe\nbooleano b\ncadena[5] s\ncadena[20] largo\nentero n\nreal r\n"
            "inicio\n"
            "abrir \"b.dat\" como fb para escritura\nescribir fb, verdadero\nescribir fb, 3 > 4\ncerrar fb\n"
            "abrir \"b.dat\" como fb\nleer fb, b\nescriba b\nleer fb, b\nescriba \" \", b\ncerrar fb\n"
            "abrir \"c.dat\" como fc para escritura\nescribir fc, \"hola\"\nlargo <- \"abcdefghij\"\n"
            "escribir fc, largo\ncerrar fc\n"
            "abrir \"c.dat\" como fc\nleer fc, largo\nescriba \" \", largo\nleer fc, s\nescriba \" \", s\ncerrar fc\n"
            "abrir \"e.dat\" como fe para escritura\nescribir fe, 7\nescribir fe, 2.9\ncerrar fe\n"
            "abrir \"e.dat\" como fe\nleer fe, r\nleer fe, n\nescriba \" \", r, \" \", n\ncerrar fe\n"
            "fin\n",
            "", "VERDADERO FALSO hola abcde 7.0000000000 2"},
    RunCase{"CadenaResultsAndArgumentsWork",
            "cadena[10] s\ncadena[30] u\n"
            "funcion saludo(cadena[10] quien): cadena[20]\ninicio\nretorne \"hola \" + quien\nfin\n"
            "funcion largo(cadena[10] x): entero\ninicio\nx[1] <- 'X'\nretorne longitud(x)\nfin\n"
            "inicio\n"
            "s <- \"ana\"\nu <- saludo(s)\n"
            "escriba u, \"|\", saludo(\"eva\"), \"|\", saludo(s + \"!\") + \"?\", \"|\", longitud(saludo(s))\n"
            "escriba \"|\", longitud(\"abc\" + s), \"|\", largo(\"pepe\"), \"|\", largo(s + s), \"|\", s\n"
            "si saludo(s) = \"hola ana\" entonces\nescriba \"|igual\"\nfin si\n"
            "fin\n",
            "", "hola ana|hola eva|hola ana!?|8|6|4|6|ana|igual"},
    // A file that could not be opened has no position: record number 0, which no
    // record has, whatever the record size. An entero too large for its type,
    // read from a text file, is the largest (or smallest) entero, as from the console.
    RunCase{"NoPositionAndNumbersTooLargeFromAFile",
            "registro R\nentero a, b\nfin registro\ntipo FR es archivo de R\ntipo FE es archivo de entero\n"
            "tipo FC es archivo de caracter\ntipo T es archivo secuencial\nFR fr\nFE fe\nFC fc\nT ft\nentero n\n"
            "inicio\n"
            "abrir \"no_hay.dat\" como fr para lectura\nabrir \"no_hay.dat\" como fe para lectura\n"
            "abrir \"no_hay.dat\" como fc para lectura\n"
            "escriba posicion_actual(fr), posicion_actual(fe), posicion_actual(fc)\n"
            "abrir \"grande.txt\" como ft para lectura\n"
            "leer ft, n\nescriba \"|\", n\nleer ft, n\nescriba \"|\", n\nleer ft, n\nescriba \"|\", n\ncerrar ft\n"
            "fin\n",
            "", "000|2147483647|-2147483648|12",
            "grande.txt\n99999999999999999999\n-99999999999999999999\n12\n"},
    // A literal may hold what C++ once read as a trigraph; it prints as written.
    RunCase{"TrigraphsInLiteralsAreText",
            "cadena[20] s\ninicio\ns <- \"?\?/?\?!?\?(\"\nescriba \"que?\?/ no?\?'\", s\nfin\n",
            "", "que?\?/ no?\?'?\?/?\?!?\?("},
    // A length is a signed entero: differences may be negative.
    RunCase{"LengthsAreSignedEnteros",
            "cadena[10] a, b\nentero i\n"
            "inicio\n"
            "a <- \"ab\"\nb <- \"abcde\"\n"
            "si longitud(a) - longitud(b) < 0 entonces\nescriba \"menor|\"\nfin si\n"
            "escriba longitud(a) - longitud(b), \"|\", (longitud(a) - 10) div 2, \"|\"\n"
            "a <- \"\"\ni <- 0\nmientras i < longitud(a) - 1 haga\ni <- i + 1\nfin mientras\n"
            "escriba i, \"|\", longitud(b + \"xy\")\n"
            "fin\n",
            "", "menor|-3|-4|0|7"},
    // A cadena read from a file that holds no zero byte for it is its bytes and no
    // more, for escriba, escribir, longitud and comparisons alike.
    RunCase{"UnterminatedCadenasReadNoFurther",
            "registro R\ncadena[3] c\nfin registro\ntipo FC es archivo de caracter\ntipo FR es archivo de R\n"
            "tipo FT es archivo secuencial\nFC fc\nFR fr\nFT ft\nR r\nentero i\ncadena[20] t\n"
            "inicio\n"
            "abrir \"x.dat\" como fc para escritura\npara i <- 1 hasta 8 haga\nescribir fc, 'a'\nfin para\ncerrar fc\n"
            "abrir \"x.dat\" como fr\nleer fr, r\ncerrar fr\n"
            "escriba r.c, \"|\", longitud(r.c), \"|\", r.c = \"aaaa\", \"|\", r.c < \"aaaab\", \"|\"\n"
            "abrir \"t.txt\" como ft para escritura\nescribir ft, r.c\ncerrar ft\n"
            "abrir \"t.txt\" como ft\nleer ft, t\ncerrar ft\nescriba t\n"
            "fin\n",
            "", "aaaa|4|VERDADERO|VERDADERO|aaaa"},
    // Lines that end in CR LF (written on Windows) read as lines, from a file and
    // from the console alike.
    RunCase{"WindowsLineEndsReadAsLineEnds",
            "tipo T es archivo secuencial\nT f\nentero n\ncadena[20] s, t\nreal r\ncaracter c\n"
            "inicio\n"
            "abrir \"datos.txt\" como f para lectura\n"
            "leer f, n\nleer f, s\nleer f, r\nleer f, c\nleer f, t\n"
            "escriba n, \"|\", s, \"|\", r, \"|\", c, \"|\", t, \"|\", longitud(t), \"|\"\n"
            "cerrar f\n"
            "lea s\nlea n\nlea t\nescriba s, \"|\", n, \"|\", t, \"|\", longitud(s) + longitud(t)\n"
            "fin\n",
            "uno\r\n7\r\ndos\r\n",
            "12|hola|2.5000000000|x|fin|3|uno|7|dos|6",
            "datos.txt\n12\r\nhola\r\n2.5\r\nx\r\nfin\r\n"},
    // A parameter declared longer than the variable given to it never writes past
    // the variable; a value parameter leaves it as it was.
    RunCase{"ShorterCadenaArgumentsStayInBounds",
            "cadena[5] corto\ncadena[40] largo\n"
            "procedimiento cambiar(cadena[30] s)\ninicio\ns <- \"otro texto muy largo aqui\"\nescriba s, \"|\"\nfin\n"
            "procedimiento llenar(var cadena[30] s)\ninicio\nlea s\nfin\n"
            "procedimiento pasar(var cadena[30] s)\ninicio\nllamar llenar(s)\ns[1] <- 'U'\nfin\n"
            "inicio\n"
            "corto <- \"abc\"\nlargo <- \"intacto\"\n"
            "llamar cambiar(corto)\nescriba corto, \"|\", largo, \"|\"\n"
            "llamar llenar(corto)\nescriba corto, \"|\", largo, \"|\"\n"
            "llamar pasar(corto)\nescriba corto, \"|\", largo\n"
            "fin\n",
            "una linea bastante larga para corto\notra linea larga\n",
            "otro texto muy largo aqui|abc|intacto|una l|intacto|Utra |intacto"},
    // An arreglo or cadena value parameter is the callee's own copy: changed by the
    // callee (also through a var parameter or a recursive call), or while the
    // callee, or a procedure it calls, changes the variable given by its name.
    RunCase{"ValueParametersAreTheirOwnCopies",
            "tipo Lista es arreglo[3] de entero\nLista g\ncadena[4] s\n"
            "procedimiento poner(var entero x)\ninicio\nx <- 7\nfin\n"
            "procedimiento cambia(Lista a, cadena[4] t)\ninicio\na[1] <- 99\nllamar poner(a[2])\nt[1] <- 'z'\n"
            "escriba a[1], a[2], t, \" \"\nfin\n"
            "procedimiento tocar\ninicio\ng[1] <- 5\ns <- \"zz\"\nfin\n"
            "procedimiento mira(Lista a, cadena[4] t)\ninicio\nllamar tocar\nescriba a[1], t, \" \"\nfin\n"
            "procedimiento baja(Lista a, entero n)\ninicio\nsi n > 0 entonces\na[1] <- n\nllamar baja(a, n - 1)\n"
            "escriba a[1]\nfin si\nfin\n"
            "funcion largo(cadena[4] t): entero\ninicio\nretorne longitud(t)\nfin\n"
            "inicio\ng[1] <- 1\ng[2] <- 2\ns <- \"ab\"\n"
            "llamar cambia(g, s)\nescriba g[1], g[2], s, \" \"\n"
            "llamar mira(g, s)\nescriba g[1], s, \" \"\n"
            "llamar baja(g, 3)\nescriba \" \", g[1], largo(s)\nfin\n",
            "", "997zb 12ab 1ab 5zz 123 52"},
    // Names of different kinds never clash: a variable, a registro and a
    // subprogram may share one, and a local may be named like a subprogram.
    RunCase{"NamesOfDifferentKindsLiveTogether",
            "registro Punto\nentero x\nfin registro\nentero Punto\nPunto p\n"
            "funcion total(entero x): entero\ninicio\nretorne x + 1\nfin\n"
            "procedimiento usa(entero n)\nentero total\ninicio\ntotal <- total(n)\nescriba total, \" \"\nfin\n"
            "procedimiento cuenta(Punto q)\nentero uno\ninicio\nuno <- q.x\nescriba uno, \" \"\nfin\n"
            "procedimiento uno\ninicio\nescriba \"uno \"\nfin\n"
            "inicio\nPunto <- 2\np.x <- total(Punto)\nllamar usa(p.x)\nllamar cuenta(p)\nllamar uno\nescriba Punto\nfin\n",
            "", "4 3 uno 2"},
    // escriba writes its values left to right, each after those before it: the
    // C++ compiler evaluates the arguments of one cprintf in an order of its own.
    RunCase{"EscribaWritesItsValuesInOrder",
            "entero n\n"
            "funcion siguiente: entero\ninicio\nn <- n + 1\nretorne n\nfin\n"
            "funcion leer_n: entero\nentero x\ninicio\nlea x\nretorne x\nfin\n"
            "funcion avisa(entero k): entero\ninicio\nescriba \"<\", k, \">\"\nretorne k\nfin\n"
            "inicio\nn <- 0\n"
            "escriba siguiente(), \" \", siguiente(), \" \", siguiente(), \" \", n, \" \"\n"
            "escriba \"a=\", leer_n(), \" b=\", leer_n(), \" \"\n"
            "escriba \"a\", avisa(1), \"b\", avisa(2), \"c\"\nfin\n",
            "10\n20\n", "1 2 3 3 a=10 b=20 a<1>1b<2>2c"}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Each name is declared as a variable of a program, given its number and added
// up; the program must build and print the sum. Names that differ only in case
// are one source name, so they go to a second program.
void expectEveryOneNamesAVariable(const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> programs(1);
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (frontend::keywordCode(name) != 0) continue;  // not a name in the source language
        size_t i = 0;
        while (!seen.insert(std::to_string(i) + ":" + frontend::lowerAscii(name)).second) ++i;
        if (programs.size() <= i) programs.resize(i + 1);
        programs[i].push_back(name);
    }
    for (const std::vector<std::string>& group : programs) {
        std::string declarations, body;
        long total = 0;
        for (size_t i = 0; i < group.size(); ++i) {
            declarations += "entero " + group[i] + "\n";
            body += group[i] + " <- " + std::to_string(i + 1) + "\nsuma_de_todos <- suma_de_todos + " + group[i] + "\n";
            total += static_cast<long>(i + 1);
        }
        std::string source = declarations + "entero suma_de_todos\ninicio\nsuma_de_todos <- 0\n" + body +
                             "escriba suma_de_todos\nfin\n";
        std::string expected = std::to_string(total);
        expectRunsAsSaid(RunCase{"names", source.c_str(), "", expected.c_str()});
    }
}

// Every name the program's headers already declare can still name a variable.
TEST(LibraryNames, EveryOneCanNameAVariable) {
    static const char* const kNames[] = {
#include "cpp/cpp_library_names.inc"
    };
    ASSERT_GT(std::size(kNames), 1000u);
    expectEveryOneNamesAVariable(std::vector<std::string>(std::begin(kNames), std::end(kNames)));
}

// So can every name C++ keeps for itself (two underscores in a row, an underscore
// and a capital): the compiler's own macros (__LINE__, __cplusplus, _GNU_SOURCE,
// __x86_64__...), every such name the program's headers use, and the kit's own
// (__pseudokit...); and the compiler's lower-case macros (linux, unix).
TEST(ReservedNames, EveryOneCanNameAVariable) {
    TempDir dir;
    testsupport::writeFile(dir / "head.cpp", testsupport::programHead());
    std::string text;
    // The program's head as the compiler reads it, and its macros.
    for (const char* mode : {"-P", "-dM"}) {
        std::vector<std::string> argv = {"-std=gnu++17", "-I" KIT_DIR "/include", "-E", mode, dir / "head.cpp"};
        RunResult r = testsupport::runProgram(HOST_CXX, argv, environment(), dir.path());
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        text += r.out;
    }
    for (const char* folder : {KIT_DIR "/include", KIT_DIR "/src"})
        for (const auto& file : std::filesystem::directory_iterator(folder)) text += testsupport::readFile(file.path());
    std::set<std::string> names;
    // The kit library's names as the linker sees them (a C++ function's name
    // carries its parameters, and cannot meet a variable's).
    const std::string bcc = BCC32_PATH;
    RunResult symbols = testsupport::runProgram(
        "/usr/bin/nm", {"-g", "--defined-only", bcc.substr(0, bcc.rfind('/')) + "/libpseudokit.a"}, environment(),
        dir.path());
    ASSERT_EQ(symbols.exitStatus, 0) << symbols.err;
    std::regex plainSymbol(" [A-Za-z] ([A-Za-z_][A-Za-z0-9_]*)\n");
    for (std::sregex_iterator m(symbols.out.begin(), symbols.out.end(), plainSymbol), end; m != end; ++m)
        if ((*m)[1].str().rfind("_Z", 0) != 0) names.insert((*m)[1]);
    std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    std::regex reserved("_[A-Z_].*|.*__.*");
    std::regex lowerMacro("#define ([a-z][A-Za-z0-9_]*)");
    for (std::sregex_iterator m(text.begin(), text.end(), identifier), end; m != end; ++m)
        if (std::regex_match(m->str(), reserved)) names.insert(m->str());
    for (std::sregex_iterator m(text.begin(), text.end(), lowerMacro), end; m != end; ++m) names.insert((*m)[1]);
    for (const char* name : {"__cplusplus", "_GNU_SOURCE", "__x86_64__", "__linux__", "__pseudokit_main",
                             "__pseudokit", "linux", "unix", "restoreTerminalAndDie"})
        EXPECT_EQ(names.count(name), 1u) << name;
    // Macros the compiler does not list, names that only their underscores tell
    // apart, and names that stay as they are.
    names.insert({"__LINE__", "__FILE__", "__DATE__", "__TIME__", "__COUNTER__", "__VA_ARGS__", "__VA_OPT__",
                  "__func__", "__FUNCTION__", "__PRETTY_FUNCTION__", "__has_include", "__has_cpp_attribute",
                  "__", "__1", "_A", "A_", "a", "LINE_", "line", "pseudokit", "GNU_SOURCE", "_exit", "exit", "EXIT"});
    expectEveryOneNamesAVariable(std::vector<std::string>(names.begin(), names.end()));
}

// The same names for record types, fields, subprograms and parameters.
TEST(LibraryNames, NameTypesFieldsAndSubprograms) {
    expectRunsAsSaid(RunCase{
        "kinds",
        "registro stat\nentero errno, NULL, y1\ncadena[5] stdin\nfin registro\n"
        "registro FILE\nstat tm\nfin registro\n"
        "FILE EOF\nentero time, index, main, exit\n"
        "funcion max(entero a, entero time): entero\ninicio\nsi a > time entonces\nretorne a\nfin si\nretorne time\nfin\n"
        "procedimiento remove(var entero index, real pow)\ninicio\nindex <- index + 1\nfin\n"
        "inicio\n"
        "EOF.tm.errno <- 4\nEOF.tm.NULL <- 5\nEOF.tm.y1 <- max(EOF.tm.errno, EOF.tm.NULL)\nEOF.tm.stdin <- \"abc\"\n"
        "time <- 1\nindex <- 2\nmain <- 3\nexit <- 0\nllamar remove(exit, 2.5)\n"
        "escriba EOF.tm.y1, \" \", EOF.tm.stdin, \" \", time + index + main + exit\n"
        "fin\n",
        "", "5 abc 7"});
}

// The same for record types, fields, subprograms and parameters, next to the
// names they would become once their underscores are gone.
TEST(ReservedNames, NameTypesFieldsAndSubprograms) {
    expectRunsAsSaid(RunCase{
        "kinds",
        "registro __Reg\nentero __LINE__, LINE_, _Valor\nfin registro\n"
        "__Reg __FILE__, FILE_\nentero typeof, __typeof, _GNU_SOURCE, linux, __linux__\n"
        "funcion __max(entero _A, entero a): entero\ninicio\nsi _A > a entonces\nretorne _A\nfin si\nretorne a\nfin\n"
        "procedimiento __pseudokit_main(var entero __x86_64__)\ninicio\n__x86_64__ <- __x86_64__ + 1\nfin\n"
        "inicio\n"
        "__FILE__.__LINE__ <- 1\n__FILE__.LINE_ <- 2\n__FILE__._Valor <- __max(3, 4)\nFILE_.LINE_ <- 10\n"
        "typeof <- 5\n__typeof <- 6\n_GNU_SOURCE <- 7\nlinux <- 0\nllamar __pseudokit_main(linux)\n__linux__ <- 8\n"
        "escriba __FILE__.__LINE__, __FILE__.LINE_, __FILE__._Valor, \" \", FILE_.LINE_, \" \", typeof, __typeof\n"
        "escriba _GNU_SOURCE, linux, __linux__\n"
        "fin\n",
        "", "124 10 56718"});
}

}  // namespace
