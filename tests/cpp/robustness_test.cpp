// Any source text ends in a C++ file or one error line: deep nesting, very long
// programs, and every cut and corruption of a real program.

#include <gtest/gtest.h>

#include <string>

#include "support/cpp_translation.h"
#include "support/known.h"

namespace {

using testsupport::mainBodyOrError;
using testsupport::translate;
using testsupport::Translation;

// Expected tail of the nesting error message; isTooDeep matches it after the line number, so the
// text must equal the translator's message exactly.
const std::string kTooDeep = "Anidamiento demasiado profundo";

// Reserving up front keeps the 100000-fold repeats below from reallocating on each append; times
// of 0 returns an empty string.
std::string repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * times);
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The size check comes first because text.size() - tail.size() is unsigned and would wrap around
// for a tail longer than the text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Only the prefix and the tail are checked, so any line number between them passes, e.g. "Error:
// 103, Linea=7, " followed by kTooDeep.
bool isTooDeep(const std::string& error) {
    return error.compare(0, 18, "Error: 103, Linea=") == 0 && endsWith(error, ", " + kTooDeep);
}

// nestedSi(2) gives "booleano p\ninicio\nsi p entonces\nsi p entonces\nfin si\nfin si\nfin\n": all
// openings come first, then all closings, so the depth reaches its full count.
std::string nestedSi(int depth) {
    return "booleano p\ninicio\n" + repeat("si p entonces\n", depth) + repeat("fin si\n", depth) + "fin\n";
}

TEST(Nesting, StatementsNestedThreeHundredDeepTranslate) {
    std::string body = mainBodyOrError(nestedSi(300));
    // This is an ASSERT so the search below never runs on an error line; printing only 200
    // characters keeps a failure readable.
    ASSERT_TRUE(body.compare(0, 6, "\tif (p") == 0) << body.substr(0, 200);
    // The innermost if has no body, so its closing brace follows it directly at the same
    // indentation of 300 tabs.
    EXPECT_NE(body.find(std::string(300, '\t') + "if (p) {\n" + std::string(300, '\t') + "}\n"), std::string::npos);
}

TEST(Nesting, ParenthesesAndPrefixesNestedThreeHundredDeepTranslate) {
    // Redundant parentheses disappear in the output.
    EXPECT_EQ(mainBodyOrError("entero a\ninicio\na <- " + repeat("(", 300) + "1" + repeat(")", 300) + "\nfin\n"),
              "\ta = 1;\n");
    // Each prefix minus but the last wraps the rest, e.g. two minuses give "-(-1)", so 300 give
    // 299 "-(" pairs.
    EXPECT_EQ(mainBodyOrError("entero a\ninicio\na <- " + repeat("- ", 300) + "1\nfin\n"),
              "\ta = " + repeat("-(", 299) + "-1" + repeat(")", 299) + ";\n");
    // An arreglo type nested 300 deep adds nothing to the body of main, so the result is empty.
    EXPECT_EQ(mainBodyOrError("tipo T es " + repeat("arreglo[1] de ", 300) + "entero\nT v\ninicio\nfin\n"),
              "");
}

TEST(Nesting, TooDeepEndsWithOneErrorLine) {
    // Each row nests a different construct (statements, parentheses, prefix operators,
    // exponentiation, indexing, types) 100000 deep, and each must stop with the nesting error
    // rather than exhaust the stack.
    const int deep = 100000;
    const std::string rows[] = {
        nestedSi(deep),
        "booleano p\ninicio\n" + repeat("mientras p haga\n", deep) + "fin\n",
        "entero a\ninicio\n" + repeat("repita\n", deep) + "fin\n",
        "entero a\ninicio\na <- " + repeat("(", deep) + "1" + repeat(")", deep) + "\nfin\n",
        "entero a\ninicio\na <- " + repeat("-", deep) + "1\nfin\n",
        "booleano p\ninicio\np <- " + repeat("no ", deep) + "p\nfin\n",
        "entero a\ninicio\na <- " + repeat("2 ^ ", deep) + "2\nfin\n",
        "arreglo[2] de entero v\ninicio\nv[1] <- " + repeat("v[", deep) + "1" + repeat("]", deep) + "\nfin\n",
        "tipo T es " + repeat("arreglo[1] de ", deep) + "entero\ninicio\nfin\n",
        "tipo T es " + repeat("archivo de ", deep) + "entero\ninicio\nfin\n",
    };
    // Only the error field is checked; the first 80 characters tell which row failed.
    for (const std::string& source : rows) {
        std::string error = translate(source).error;
        EXPECT_TRUE(isTooDeep(error)) << error << "\n" << source.substr(0, 80);
    }
}

TEST(LongPrograms, FlatListsHaveNoNestingLimit) {
    const int count = 100000;
    // These 100000 statements sit side by side at one level, so none of them deepens the nesting.
    std::string statements = repeat("a <- a + 1\n", count);
    Translation t = translate("entero a\ninicio\n" + statements + "fin\n");
    EXPECT_EQ(t.error, "");
    // The last statement is followed by the closing brace of main.
    EXPECT_TRUE(endsWith(t.output, "\ta = a + 1;\n}\n"));

    const int terms = 5000;  // far beyond the nesting limit: operators of one level are a list too
    std::string sum = "a <- 1" + repeat(" + 1", terms);
    EXPECT_EQ(mainBodyOrError("entero a\ninicio\n" + sum + "\nfin\n"), "\ta = 1" + repeat(" + 1", terms) + ";\n");
}

TEST(LongPrograms, AHundredThousandNamesAreDeclaredAndFound) {
    const int count = 100000;
    std::string declarations;
    // Names v0 to v99999 are declared one per line.
    for (int i = 0; i < count; ++i) declarations += "entero v" + std::to_string(i) + "\n";
    EXPECT_EQ(mainBodyOrError(declarations + "inicio\nv0 <- v99999 + v50000\nfin\n"), "\tv0 = v99999 + v50000;\n");
    // V77777 differs from v77777 only in case, so it is reported as a duplicate declaration.
    EXPECT_EQ(translate(declarations + "real V77777\ninicio\nfin\n").error,
              "Error: 13, Linea=100000, Declaraci\xf3n duplicada de V77777");
}

// A program that uses most of the language.
const char* const kProgram =
    "// ejemplo completo\n"
    "registro Persona\n"
    "cadena[19] nombre\n"
    "entero edad\n"
    "fin registro\n"
    "tipo Datos es archivo de Persona\n"
    "tipo Texto es archivo secuencial\n"
    "Datos fd\n"
    "Texto ft\n"
    "Persona per\n"
    "arreglo[5] de entero v\n"
    "entero i, n\n"
    "real r\n"
    "cadena[20] s\n"
    "caracter c\n"
    "booleano b\n"
    "funcion fact(entero k): entero\n"
    "inicio\n"
    "si k <= 1 entonces\n"
    "retorne 1\n"
    "fin si\n"
    "retorne k * fact(k - 1)\n"
    "fin\n"
    "procedimiento cambiar(var entero x, cadena[20] t)\n"
    "entero local\n"
    "inicio\n"
    "x <- x + longitud(t)\n"
    "fin\n"
    "inicio\n"
    "lea n, s\n"
    "para i <- 1 hasta 5 haga\n"
    "v[i] <- fact(i) mod 7\n"
    "fin para\n"
    "mientras (n > 0) y no b haga\n"
    "n <- n - 1\n"
    "b <- (n = 3) o (s = \"fin\")\n"
    "fin mientras\n"
    "repita\n"
    "r <- r + 2 ^ 0.5 / 3\n"
    "hasta r > 10.5\n"
    "caso c\n"
    "'a' -> 'z', '_': escriba \"letra \", c\n"
    "sino: llamar nueva_linea\n"
    "fin caso\n"
    "abrir \"datos.dat\" como fd para escritura, lectura\n"
    "escribir fd, per\n"
    "llamar ir_a(fd, 1)\n"
    "leer fd, per\n"
    "cerrar fd\n"
    "abrir s + \".txt\" como ft para lectura\n"
    "leer ft, s\n"
    "escribir ft, per.nombre + \"!\"\n"
    "llamar cambiar(n, per.nombre)\n"
    "escriba 'x', 50, \" %\", r, b\n"
    "fin\n";

// Every cut of the program, and every byte of it replaced by a troublesome one,
// gives a C++ file or exactly one error line, never anything else.
TEST(MalformedInput, EveryCutAndCorruptionEndsCleanly) {
    const std::string program = kProgram;
    // The uncorrupted program must translate, or the checks on its cuts and corruptions would
    // prove nothing.
    ASSERT_EQ(translate(program).error, "");

    // A success must end with main's closing brace; an error must start with "Error: " and have no
    // line end except one at its very end.
    auto check = [](const std::string& source) {
        Translation t = translate(source);
        if (t.error.empty()) return endsWith(t.output, "}\n");
        // one line: a line end may only close it (llamar before a line end names that line end)
        size_t lineEnd = t.error.find('\n');
        return t.error.compare(0, 7, "Error: ") == 0 && (lineEnd == std::string::npos || lineEnd + 1 == t.error.size());
    };
    // Counting goes on past failures, but only the first four are reported, so a broken translator
    // does not flood the log.
    int failures = 0;
    // Cuts run from the empty source up to the full program, both ends included.
    for (size_t cut = 0; cut <= program.size(); ++cut)
        if (!check(program.substr(0, cut)) && ++failures < 5) ADD_FAILURE() << "cut at " << cut;
    for (size_t at = 0; at < program.size(); ++at) {
        for (char c : {'\n', '(', '"', '\'', '[', '.', '\x1a', '\xe9', '\0'}) {
            std::string corrupted = program;
            // Each replacement keeps the length, so a NUL byte stays inside the std::string as
            // source text.
            corrupted[at] = c;
            if (!check(corrupted) && ++failures < 5) ADD_FAILURE() << "byte " << at << " replaced by " << int(c);
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
