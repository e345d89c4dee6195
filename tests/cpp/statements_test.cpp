// Blocks, the statement list, assignment and the control statements.

#include "translation_table.h"

namespace {

using cpptest::Row;

// Declarations shared by the rows; the statements of a row start on line 15.
const char* const kDeclarations =
    "registro R\n"
    "entero n\n"
    "fin registro\n"
    "tipo F es archivo secuencial\n"
    "entero x, a, b, i, n\n"
    "real r, w\n"
    "cadena[10] s\n"
    "cadena[5] t\n"
    "caracter c, d\n"
    "booleano p, q\n"
    "arreglo[3] de entero v, u\n"
    "arreglo[4] de entero z\n"
    "R r1, r2\n"
    "F f, g\n";

// An empty fixture: all of its state is the Row that each INSTANTIATE_TEST_SUITE_P below supplies,
// and every row of every suite runs through the single test GiveTheirCppText.
class Statements : public testing::TestWithParam<Row> {};

TEST_P(Statements, GiveTheirCppText) {
    const Row& row = GetParam();
    // None of the rows in this file sets known, so skipKnown is always given the default null
    // here. A row that did set it would be skipped, with its reason as the message.
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    // The comparison is exact. The leading tabs of each generated line, the final newline, the
    // lack of a newline after an error line and code page 1252 bytes such as \xf3 in the error
    // texts must all match byte for byte.
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kDeclarations, row.source)), row.expected);
}

// Between entero and real a cast is added, with parentheses around compound values but not around
// a name, even one in parentheses. A cadena copy takes the target's declared length plus one when
// the value is a variable, and the literal's length plus one when that is shorter: "ab" into
// cadena[10] gives strncpy 3 and s[2]. A 16-character literal is cut to 11 and s[10]. Indices drop
// by one (v[3] to v[2]), and whole arrays are moved as 3 entero × 4 = 12 bytes.
INSTANTIATE_TEST_SUITE_P(Assignment, Statements, testing::Values(
    Row{"x <- a", "\tx = a;\n"},
    Row{"p <- verdadero", "\tp = 1;\n"},
    Row{"r <- 2.5", "\tr = 2.5;\n"},
    Row{"x <- r", "\tx = (int)r;\n"},
    Row{"x <- r * 2", "\tx = (int)(r * 2);\n"},
    Row{"r <- x", "\tr = (float)x;\n"},
    Row{"r <- x + 1", "\tr = (float)(x + 1);\n"},
    Row{"r <- (x)", "\tr = (float)x;\n"},
    Row{"x <- 2.5", "\tx = (int)(2.5);\n"},
    Row{"s <- t", "\tstrncpy(s, t, 6);\n\ts[5]='\\0';\n"},
    Row{"t <- s", "\tstrncpy(t, s, 6);\n\tt[5]='\\0';\n"},
    Row{"s <- \"abcdefghijklmnop\"", "\tstrncpy(s, \"abcdefghijklmnop\", 11);\n\ts[10]='\\0';\n"},
    Row{"s <- \"ab\"", "\tstrncpy(s, \"ab\", 3);\n\ts[2]='\\0';\n"},
    Row{"s <- \"\"", "\tstrncpy(s, \"\", 1);\n\ts[0]='\\0';\n"},
    Row{"s <- s + t", "\tstrncpy(s, (string(s) + string(t)).data(), 11);\n\ts[10]='\\0';\n"},
    Row{"c <- 'a'", "\tc = 'a';\n"},
    Row{"c <- d", "\tc = d;\n"},
    Row{"c <- s[1]", "\tc = s[0];\n"},
    Row{"c <- '\"'", "\tc = '\"';\n"},
    Row{"v <- u", "\tmemmove(v, u, 12);\n"},
    Row{"v[3] <- a", "\tv[2] = a;\n"},
    Row{"r1.n <- 5", "\tr1.n = 5;\n"},
    // whole registro and archivo values are copied as values
    Row{"r1 <- r2", "\tr1 = r2;\n"},
    Row{"f <- g", "\tf = g;\n"},
    // a caracter literal that C++ would misread is escaped
    Row{"c <- '\\'", "\tc = '\\\\';\n"},
    Row{"c <- '%'", "\tc = '%';\n"},
    Row{"c <- '\t'", "\tc = '\\t';\n"},
    Row{"c <- '\x01'", "\tc = '\\x01';\n"},
    Row{"c <- '\xe9'", "\tc = '\\xe9';\n"},
    Row{"p <- 1", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"x <- s", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"c <- \"a\"", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"c <- 65", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"v <- z", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"r1 <- f", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"v <- 1", "Error: 35, Linea=16, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"x 1", "Error: 34, Linea=15, Se esperaba operador '<-'"},
    Row{"x = 1", "Error: 34, Linea=15, Se esperaba operador '<-'"},
    Row{"x <- ", "Error: 21, Linea=16, Error de sint\xe1xis en la expresi\xf3n"},
    // the target is read before "<-" is looked for, the value before it is judged
    Row{"zz 1", "Error: 22, Linea=15, Variable zz no ha sido declarada"},
    Row{"x <- zz", "Error: 22, Linea=16, Variable zz no ha sido declarada"},
    Row{"p <- s[1, 2]", "Error: 25, Linea=15, Dimensi\xf3n inv\xe1lida para el arreglo"}));

// Blank lines and // comments give no output. Two statements on one line is error 1. Anything that
// cannot start a statement (a number, an operator, a declaration, a stray sino) ends the list, and
// the block then reports the missing 'fin' on that same line.
INSTANTIATE_TEST_SUITE_P(StatementList, Statements, testing::Values(
    Row{"", ""},
    Row{"\n\n\n", ""},
    Row{"x <- 1\n\n\n// nota\na <- 2\n\n", "\tx = 1;\n\ta = 2;\n"},
    Row{"x <- 1 // nota\na <- 2", "\tx = 1;\n\ta = 2;\n"},
    Row{"x <- 1 a <- 2", "Error: 1, Linea=15, Se esperaba fin de linea"},
    Row{"x <- 1\n5", "Error: 33, Linea=16, Se esperaba la palabra 'fin'"},
    Row{"+ x", "Error: 33, Linea=15, Se esperaba la palabra 'fin'"},
    Row{"entero k", "Error: 33, Linea=15, Se esperaba la palabra 'fin'"},
    Row{"sino", "Error: 33, Linea=15, Se esperaba la palabra 'fin'"}));

// Keywords are matched regardless of case and of the spaces between "fin" and "si". "sino si"
// nests a new if inside the else block rather than chaining, so each level adds one tab. Mixing a
// comparison with y without parentheses ends in error 17.
INSTANTIATE_TEST_SUITE_P(Si, Statements, testing::Values(
    Row{"si p entonces\nfin si", "\tif (p) {\n\t}\n"},
    Row{"si p entonces\nsino\nfin si", "\tif (p) {\n\t}\n\telse {\n\t}\n"},
    Row{"si x > 1 entonces x <- 1\nsino a <- 2\nfin si", "\tif (x > 1) {\n\t\tx = 1;\n\t}\n\telse {\n\t\ta = 2;\n\t}\n"},
    Row{"si p entonces\nsi q entonces\nx <- 1\nsino\nx <- 2\nfin si\nfin si",
        "\tif (p) {\n\t\tif (q) {\n\t\t\tx = 1;\n\t\t}\n\t\telse {\n\t\t\tx = 2;\n\t\t}\n\t}\n"},
    Row{"si p entonces\nsino si q entonces\nx <- 1\nfin si\nfin si",
        "\tif (p) {\n\t}\n\telse {\n\t\tif (q) {\n\t\t\tx = 1;\n\t\t}\n\t}\n"},
    Row{"SI p ENTONCES\n\n\nFIN   SI", "\tif (p) {\n\t}\n"},
    Row{"si x entonces\nfin si", "Error: 36, Linea=15, La expresion en la sentencia 'si' debe evaluar a booleano"},
    Row{"si p x <- 1\nfin si", "Error: 37, Linea=15, Se esperaba la palabra 'entonces'"},
    Row{"si p\nentonces\nfin si", "Error: 37, Linea=16, Se esperaba la palabra 'entonces'"},
    Row{"si p entonces\nx <- 1\nfin", "Error: 38, Linea=17, Se esperaba la palabra 'fin si'"},
    Row{"si p entonces\nsino\nsino\nfin si", "Error: 38, Linea=17, Se esperaba la palabra 'fin si'"},
    Row{"si x > 1 y p entonces\nfin si", "Error: 17, Linea=15, Tipo de datos imcompatibles en expresi\xf3n"}));

// hasta becomes the negated do-while condition, always wrapped as !( ... ), even around a
// condition that already starts with no. In para the bound texts are copied as written, verdadero
// becoming 1, and cadena bounds are accepted. Only the loop variable must be entero (error 47).
// The break test follows the body, so the body still runs once at 2147483647.
INSTANTIATE_TEST_SUITE_P(Loops, Statements, testing::Values(
    Row{"mientras x < 10 haga\nx <- x + 1\nfin mientras", "\twhile (x < 10) {\n\t\tx = x + 1;\n\t}\n"},
    Row{"mientras p haga fin mientras", "\twhile (p) {\n\t}\n"},
    Row{"mientras p haga\nfin mientras", "\twhile (p) {\n\t}\n"},
    Row{"repita\nx <- x + 1\nhasta x > 5", "\tdo {\n\t\tx = x + 1;\n\t} while (!(x > 5));\n"},
    Row{"repita x <- 1\nhasta p o q", "\tdo {\n\t\tx = 1;\n\t} while (!(p || q));\n"},
    Row{"repita\nhasta no p", "\tdo {\n\t} while (!(!p));\n"},
    // the count stops at the largest entero instead of going round to the smallest
    Row{"para i <- 1 hasta n haga\nfin para", "\tfor(i = 1; i <= n; i++){\n\t\tif (i == 2147483647) break;\n\t}\n"},
    Row{"para i <- a + 1 hasta n * 2 haga\nx <- i\nfin para", "\tfor(i = a + 1; i <= n * 2; i++){\n\t\tx = i;\n\t\tif (i == 2147483647) break;\n\t}\n"},
    Row{"para i <- s hasta t haga\nfin para", "\tfor(i = s; i <= t; i++){\n\t\tif (i == 2147483647) break;\n\t}\n"},
    // the bounds are written as their texts: a caracter literal's text is its bare character
    // Literals keep their quotes in the bounds: 'a' is the character, not a name.
    Row{"para i <- verdadero hasta 'a' haga\nfin para", "\tfor(i = 1; i <= 'a'; i++){\n\t\tif (i == 2147483647) break;\n\t}\n"},
    Row{"para v[2] <- 1 hasta 3 haga\nfin para", "\tfor(v[1] = 1; v[1] <= 3; v[1]++){\n\t\tif (v[1] == 2147483647) break;\n\t}\n"},
    // an end expression looser than "<=" keeps its grouping
    Row{"para i <- 1 hasta a y b haga\nfin para", "\tfor(i = 1; i <= (a & b); i++){\n\t\tif (i == 2147483647) break;\n\t}\n"},
    Row{"mientras x haga\nfin mientras", "Error: 41, Linea=15, La expresion del ciclo mientras debe evaluar a booleano"},
    Row{"mientras p x <- 1\nfin mientras", "Error: 42, Linea=15, Se esperaba la palabra 'haga'"},
    Row{"mientras p haga\nfin si", "Error: 43, Linea=16, Se esperaba 'fin mientras'"},
    Row{"repita\nx <- 1\nfin si", "Error: 44, Linea=17, Se esperaba la palabra 'hasta'"},
    Row{"repita\nhasta x", "Error: 45, Linea=17, Expresi\xf3n del ciclo repita debe evaluar a booleano"},
    Row{"para r <- 1 hasta 2 haga\nfin para", "Error: 47, Linea=15, La variable del ciclo 'para' debe ser entera"},
    Row{"para x 1 hasta 2 haga\nfin para", "Error: 34, Linea=15, Se esperaba operador '<-'"},
    Row{"para x <- 1 a 2 haga\nfin para", "Error: 44, Linea=15, Se esperaba la palabra 'hasta'"},
    Row{"para x <- 1 hasta 2 x\nfin para", "Error: 42, Linea=15, Se esperaba la palabra 'haga'"},
    Row{"para x <- 1 hasta 2 haga\nfin", "Error: 49, Linea=16, Se esperaba la palabra 'fin para'"},
    Row{"para 5 <- 1 hasta 2 haga\nfin para", "Error: 2, Linea=15, Se esperaba un identificador"},
    Row{"para zz <- 1 hasta 2 haga\nfin para", "Error: 22, Linea=15, Variable zz no ha sido declarada"}));

// Each label list becomes an || of tests. A range a -> b is kept in the written order, so 9 -> 3
// stays (x >= 9 && x <= 3), and 007 is written as 7. Later cases become else if and sino: becomes
// the last else. The selector must be a variable: a whole cadena or a booleano gives error 39. A
// label that does not fit the selector, a negative label, an empty caso, a sino-only caso and a
// wrong closing word all give error 17.
INSTANTIATE_TEST_SUITE_P(Caso, Statements, testing::Values(
    Row{"caso x\n1, 3, 5 -> 9:\nescriba x\nfin caso",
        "\tif (x == 1 || x == 3 || (x >= 5 && x <= 9)){\n\t\tcprintf(\"%d\", x);\n\t}\n"},
    Row{"caso c\n'a' -> 'z':\nfin caso", "\tif ((c >= 'a' && c <= 'z')){\n\t}\n"},
    Row{"caso x\n1: x <- 1\n2: x <- 2\nsino: x <- 3\nfin caso",
        "\tif (x == 1){\n\t\tx = 1;\n\t}\n\telse if (x == 2){\n\t\tx = 2;\n\t}\n\telse {\n\t\tx = 3;\n\t}\n"},
    Row{"caso x\n\n\n1:\n\n\nx <- 1\n\nfin caso", "\tif (x == 1){\n\t\tx = 1;\n\t}\n"},
    Row{"caso r\n1.5 -> 2.:\nfin caso", "\tif ((r >= 1.5 && r <= 2.)){\n\t}\n"},
    Row{"caso x\n007, 9 -> 3:\nfin caso", "\tif (x == 7 || (x >= 9 && x <= 3)){\n\t}\n"},
    Row{"caso s[1]\n'a':\nfin caso", "\tif (s[0] == 'a'){\n\t}\n"},
    Row{"si p entonces\ncaso x\n1: x <- 2\nfin caso\nfin si", "\tif (p) {\n\t\tif (x == 1){\n\t\t\tx = 2;\n\t\t}\n\t}\n"},
    // caracter labels that C++ would misread are escaped
    Row{"caso c\n'\\', '%', '\"':\nfin caso", "\tif (c == '\\\\' || c == '%' || c == '\"'){\n\t}\n"},
    Row{"caso 5\n1:\nfin caso", "Error: 2, Linea=15, Se esperaba un identificador"},
    Row{"caso s\n'a':\nfin caso",
        "Error: 39, Linea=16, La variable del bloque caso debe ser de tipo Entero, Real, Caracter o Cadena"},
    Row{"caso p\n1:\nfin caso",
        "Error: 39, Linea=16, La variable del bloque caso debe ser de tipo Entero, Real, Caracter o Cadena"},
    Row{"caso r\n1:\nfin caso", "Error: 17, Linea=16, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\n-1:\nfin caso", "Error: 17, Linea=16, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\n1 -> 'a':\nfin caso", "Error: 17, Linea=16, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\nfin caso", "Error: 17, Linea=16, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\nsino:\nfin caso", "Error: 17, Linea=16, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x 1: x <- 1\nfin caso", "Error: 17, Linea=15, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\n1:\nx <- 1\nfin mientras", "Error: 17, Linea=18, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"caso x\n1\nx <- 1\nfin caso", "Error: 15, Linea=17, Se esperaban ':'"},
    Row{"caso x\n1:\nsino\nfin caso", "Error: 15, Linea=18, Se esperaban ':'"},
    Row{"caso x\n1:\nsino:\nx <- 1\nfin mientras", "Error: 40, Linea=19, Se esperaba 'fin caso'"}));

// Whole programs: where the block's own words may stand.
TEST(Blocks, AStatementMayShareTheLineOfInicio) {
    // The first statement may follow inicio on the same line.
    EXPECT_EQ(testsupport::mainBodyOrError("entero x\ninicio x <- 1\nfin\n"), "\tx = 1;\n");
    // "final" also closes the block, like "fin".
    EXPECT_EQ(testsupport::mainBodyOrError("entero x\ninicio\nx <- 1\nfinal\n"), "\tx = 1;\n");
    // In whole programs lines are counted from 0: "x <- 1 fin" is the third line, so it is
    // reported as Linea=2. A fin that shares a statement's line is error 1, as for two statements
    // on one line.
    EXPECT_EQ(testsupport::mainBodyOrError("entero x\ninicio\nx <- 1 fin\n"),
              "Error: 1, Linea=2, Se esperaba fin de linea");
    EXPECT_EQ(testsupport::mainBodyOrError("entero x\ninicio\nx <- 1\n"),
              "Error: 33, Linea=3, Se esperaba la palabra 'fin'");
    EXPECT_EQ(testsupport::mainBodyOrError("entero x\nescriba x\nfin\n"),
              "Error: 32, Linea=1, Se esperaba la palabra 'inicio'");
}

}  // namespace
