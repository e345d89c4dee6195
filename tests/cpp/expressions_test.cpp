// Expressions (five levels, classes, literals, concatenation) and variable
// references (index groups, field selectors). Each row assigns an expression
// to a variable of its type, so the row shows the C++ text of the expression.

#include "translation_table.h"

namespace {

using cpptest::Row;

// The statements of a row start on line 11.
const char* const kExpressionDeclarations =
    "entero a, b, c, i\n"
    "real x\n"
    "booleano p, q\n"
    "cadena[10] s, t\n"
    "caracter ch\n"
    "entero ri\n"
    "real rr\n"
    "booleano rb\n"
    "cadena[40] rs\n"
    "caracter rc\n";

class Expressions : public testing::TestWithParam<Row> {};

// Builds the whole program from the declarations and the row's source, then compares what
// mainBodyOrError returns with row.expected. A passing row fixes either the tab-indented C++ of
// main's body, one line per emitted statement, or an error text of the form "Error: code, Linea=n,
// message". In the Errors suite Linea is 11 when the fault is seen on the statement line, as in
// "ri <- )". It is 12 when the last operand ran to the line end, as in "ri <- 1 +".
TEST_P(Expressions, GiveTheirCppText) {
    // GetParam gives the Row of the current instantiation, held by reference and only read.
    const Row& row = GetParam();
    // When skipKnown accepts a row's known note, the test is reported as skipped with that note
    // and the comparison below does not run. The rows of these suites give only a source and an
    // expected text.
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    // With EXPECT_EQ, a mismatch records both strings and the test body still ends normally.
    // Expected texts contain tabs and newlines, so output must match byte for byte; for example
    // "ri <- 7 div 2" must give a tab, "ri = 7 / 2;" and a newline.
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kExpressionDeclarations, row.source)), row.expected);
}

// The examples of the expression rules, one by one.
INSTANTIATE_TEST_SUITE_P(Examples, Expressions, testing::Values(
    Row{"ri <- 1 + 2 * 3", "\tri = 1 + 2 * 3;\n"},
    Row{"ri <- (1 + 2) * 3", "\tri = (1 + 2) * 3;\n"},
    Row{"ri <- a - (b - c)", "\tri = a - (b - c);\n"},
    Row{"ri <- a - (b * c)", "\tri = a - b * c;\n"},
    Row{"rr <- a / b", "\trr = (float)a / (float)b;\n"},
    Row{"rr <- a * b / c", "\trr = (float)(a * b) / (float)c;\n"},
    Row{"rr <- a / (b * c)", "\trr = (float)a / (float)((b * c));\n"},
    Row{"rr <- a / (b + c)", "\trr = (float)a / (float)(b + c);\n"},
    Row{"ri <- 7 div 2", "\tri = 7 / 2;\n"},
    Row{"ri <- 7 mod 2", "\tri = 7 % 2;\n"},
    Row{"ri <- a y b", "\tri = a & b;\n"},
    Row{"ri <- 2 ^ 3 ^ 2", "\tri = (int)pow(2, (int)pow(3, 2));\n"},
    Row{"rr <- 2 ^ 0.5", "\trr = pow(2, 0.5);\n"},
    Row{"ri <- -a ^ 2", "\tri = (int)pow(-a, 2);\n"},
    Row{"ri <- -(a + b)", "\tri = -(a + b);\n"},
    Row{"ri <- -5", "\tri = -5;\n"},
    Row{"rb <- no (a = b)", "\trb = !(a == b);\n"},
    Row{"rb <- no p", "\trb = !p;\n"},
    Row{"rb <- (p o q) y p", "\trb = (p || q) && p;\n"},
    Row{"rb <- p y q y p", "\trb = (p && q) && p;\n"},
    Row{"rb <- a <> b", "\trb = a != b;\n"},
    Row{"rb <- 'z' = ch", "\trb = 'z' == ch;\n"},
    Row{"rb <- ch = 'z'", "\trb = ch == 'z';\n"},
    Row{"rr <- x + a", "\trr = x + a;\n"},
    Row{"rs <- s + t", "\tstrncpy(rs, (string(s) + string(t)).data(), 21);\n\trs[20]='\\0';\n"},
    Row{"rb <- verdadero", "\trb = 1;\n"},
    Row{"rb <- falso", "\trb = 0;\n"},
    Row{"rr <- (a)", "\trr = (float)a;\n"}));

// Grouping by the classes: left to right within a level, parentheses only where a class needs them.
INSTANTIATE_TEST_SUITE_P(Classes, Expressions, testing::Values(
    Row{"ri <- a * b * c", "\tri = a * b * c;\n"},
    Row{"ri <- a - b - c", "\tri = a - b - c;\n"},
    Row{"ri <- a - (b + c)", "\tri = a - (b + c);\n"},
    Row{"ri <- a + (b - c)", "\tri = a + b - c;\n"},
    Row{"rr <- x + (a + b)", "\trr = x + a + b;\n"},
    Row{"ri <- ((a))", "\tri = a;\n"},
    Row{"rr <- x * (a + b)", "\trr = x * (a + b);\n"},
    Row{"rr <- x / 2", "\trr = x / 2;\n"},
    Row{"rr <- a / 2.0", "\trr = a / 2.0;\n"},
    Row{"rr <- (a + b) / c", "\trr = (float)(a + b) / (float)c;\n"},
    Row{"rr <- -a / b", "\trr = (float)-a / (float)b;\n"},
    Row{"rr <- a ^ 2 / b", "\trr = (float)(int)pow(a, 2) / (float)b;\n"},
    Row{"ri <- a mod b div c", "\tri = a % b / c;\n"},
    Row{"ri <- (a + b) mod c", "\tri = (a + b) % c;\n"},
    Row{"rr <- -x", "\trr = -x;\n"},
    Row{"rr <- x ^ 2", "\trr = pow(x, 2);\n"},
    Row{"rr <- (a + 1) ^ (b * 2)", "\trr = (float)((int)pow(a + 1, b * 2));\n"},
    Row{"rb <- no no p", "\trb = !!p;\n"},
    Row{"rb <- no (p o q)", "\trb = !(p || q);\n"},
    Row{"rb <- a + 1 < b * 2", "\trb = a + 1 < b * 2;\n"},
    Row{"rb <- p = q", "\trb = p == q;\n"},
    Row{"rb <- x >= a", "\trb = x >= a;\n"},
    Row{"rb <- p o q y p", "\trb = p || (q && p);\n"},
    Row{"rb <- p o q o p", "\trb = (p || q) || p;\n"},
    Row{"rb <- p = (q = p)", "\trb = p == q == p;\n"},
    // = between other values is not associative with the booleano =: it keeps its parentheses
    Row{"rb <- p = (a = b)", "\trb = p == (a == b);\n"},
    Row{"rb <- p <> (ch <> 'x')", "\trb = p != (ch != 'x');\n"},
    Row{"rb <- p = (s = t)", "\trb = p == (strcmp(s, t) == 0);\n"},
    Row{"rb <- (a = b) = p", "\trb = a == b == p;\n"},
    // A relational result under another relation keeps its grouping: p == q < p would be p == (q < p).
    Row{"rb <- (p = q) < p", "\trb = (p == q) < p;\n"},
    Row{"RB <- NO P O Q", "\trb = !p || q;\n"},
    Row{"ri <- A DIV B MOD C", "\tri = a / b % c;\n"}));

// Literals and concatenation.
INSTANTIATE_TEST_SUITE_P(Literals, Expressions, testing::Values(
    Row{"rs <- \"ab\" + \"cd\"", "\tstrncpy(rs, \"abcd\", 5);\n\trs[4]='\\0';\n"},
    Row{"rs <- s + \"x\"", "\tstrncpy(rs, (string(s) + \"x\").data(), 12);\n\trs[11]='\\0';\n"},
    Row{"rs <- \"x\" + s", "\tstrncpy(rs, (\"x\" + string(s)).data(), 12);\n\trs[11]='\\0';\n"},
    // a concatenation on the right keeps its parentheses ("a" + "b" would add two pointers)
    Row{"rs <- \"a\" + (\"b\" + s)", "\tstrncpy(rs, (\"a\" + (\"b\" + string(s))).data(), 13);\n\trs[12]='\\0';\n"},
    Row{"rs <- s + (t + s)", "\tstrncpy(rs, (string(s) + (string(t) + string(s))).data(), 31);\n\trs[30]='\\0';\n"},
    Row{"rs <- s + (t)", "\tstrncpy(rs, (string(s) + string(t)).data(), 21);\n\trs[20]='\\0';\n"},
    Row{"rs <- s + t + s", "\tstrncpy(rs, (string(s) + string(t) + string(s)).data(), 31);\n\trs[30]='\\0';\n"},
    Row{"rs <- \"a\" + \"b\" + s", "\tstrncpy(rs, (\"ab\" + string(s)).data(), 13);\n\trs[12]='\\0';\n"},
    Row{"rs <- s + \"a\" + \"b\"", "\tstrncpy(rs, (string(s) + \"a\" + \"b\").data(), 13);\n\trs[12]='\\0';\n"},
    Row{"rs <- (s + t)", "\tstrncpy(rs, (string(s) + string(t)).data(), 21);\n\trs[20]='\\0';\n"},
    Row{"rs <- (\"ab\")", "\tstrncpy(rs, \"ab\", 3);\n\trs[2]='\\0';\n"},
    // backslashes and percent signs of a literal reach the file as written, sizes count them once
    Row{"rs <- \"a\\b%\"", "\tstrncpy(rs, \"a\\\\b%\", 5);\n\trs[4]='\\0';\n"},
    Row{"rs <- \"50%\" + s", "\tstrncpy(rs, (\"50%\" + string(s)).data(), 14);\n\trs[13]='\\0';\n"},
    Row{"rs <- \"it's\"", "\tstrncpy(rs, \"it's\", 5);\n\trs[4]='\\0';\n"},
    // an entero literal is written in plain decimal: 1E5 is an entero, 010 is ten
    Row{"rr <- 1E5", "\trr = (float)(100000);\n"},
    Row{"rr <- 010 + 0e3 + 00 + 2e0", "\trr = (float)(10 + 0 + 0 + 2);\n"},
    Row{"rr <- 1.5e2", "\trr = 1.5e2;\n"},
    Row{"rr <- 3.", "\trr = 3.;\n"},
    Row{"rc <- 'a'", "\trc = 'a';\n"},
    Row{"rb <- ch = '%'", "\trb = ch == '%';\n"}));

// Where C++ would regroup the text, the operand keeps its own parentheses; cadenas compare their texts.
INSTANTIATE_TEST_SUITE_P(SoundForms, Expressions, testing::Values(
    Row{"ri <- a div (b * c)", "\tri = a / (b * c);\n"},
    Row{"ri <- a * (b div c)", "\tri = a * (b / c);\n"},
    Row{"ri <- a mod (b * c)", "\tri = a % (b * c);\n"},
    Row{"ri <- (a y b) + c", "\tri = (a & b) + c;\n"},
    Row{"ri <- c - (a y b)", "\tri = c - (a & b);\n"},
    Row{"ri <- (a y b) * c", "\tri = (a & b) * c;\n"},
    Row{"rb <- (a y b) = c", "\trb = (a & b) == c;\n"},
    Row{"rb <- c < (a y b)", "\trb = c < (a & b);\n"},
    Row{"rb <- (p y q) = p", "\trb = (p && q) == p;\n"},
    Row{"rb <- p <> (q o p)", "\trb = p != (q || p);\n"},
    Row{"rb <- (p o q) = (p y q)", "\trb = (p || q) == (p && q);\n"},
    Row{"ri <- a o b", "\tri = a | b;\n"},
    Row{"ri <- a o b y c", "\tri = a | b & c;\n"},
    Row{"ri <- (a o b) y c", "\tri = (a | b) & c;\n"},
    Row{"ri <- (a o b) + c", "\tri = (a | b) + c;\n"},
    Row{"rb <- (a o b) = c", "\trb = (a | b) == c;\n"},
    Row{"ri <- +a", "\tri = a;\n"},
    Row{"rr <- +2.5", "\trr = 2.5;\n"},
    Row{"ri <- - -a", "\tri = -(-a);\n"},
    Row{"ri <- -(-5)", "\tri = -(-5);\n"},
    Row{"rb <- s = t", "\trb = strcmp(s, t) == 0;\n"},
    Row{"rb <- s < \"abc\"", "\trb = strcmp(s, \"abc\") < 0;\n"},
    Row{"rb <- \"abc\" <> s", "\trb = strcmp(\"abc\", s) != 0;\n"},
    Row{"rb <- s + t >= s", "\trb = strcmp((string(s) + string(t)).c_str(), s) >= 0;\n"},
    Row{"rb <- \"a\" = \"b\"", "\trb = strcmp(\"a\", \"b\") == 0;\n"},
    Row{"rb <- s > t + \"x\"", "\trb = strcmp(s, (string(t) + \"x\").c_str()) > 0;\n"},
    Row{"rb <- no (s <= t)", "\trb = !(strcmp(s, t) <= 0);\n"}));

// Errors, with the line: an operand that ends the line is judged after the line end was read.
INSTANTIATE_TEST_SUITE_P(Errors, Expressions, testing::Values(
    Row{"rr <- 7 div 2.0", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rr <- x mod 2", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- 1 + verdadero", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rb <- verdadero + falso", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rs <- s - t", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rb <- p div q", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rb <- p * q", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rb <- p - q", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rs <- s * t", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rs <- s o t", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- x o a", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- a y x", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"rc <- ch + ch", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- p ^ q", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- ch ^ ch", "Error: 18, Linea=12, Operaci\xf3n no v\xe1lidad para el tipo de datos"},
    Row{"ri <- s ^ 1", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"ri <- s * 1", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rb <- p < 1", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rb <- s = ch", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"ri <- -ch", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rb <- no a", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rb <- +p", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"rs <- -s", "Error: 17, Linea=12, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"ri <- )", "Error: 21, Linea=11, Error de sint\xe1xis en la expresi\xf3n"},
    Row{"ri <- entonces", "Error: 21, Linea=11, Error de sint\xe1xis en la expresi\xf3n"},
    Row{"ri <- 1 +", "Error: 21, Linea=12, Error de sint\xe1xis en la expresi\xf3n"},
    Row{"ri <- (a", "Error: 16, Linea=12, Se esperaba ')'"},
    Row{"ri <- (a b)", "Error: 16, Linea=11, Se esperaba ')'"},
    Row{"ri <- zz", "Error: 22, Linea=12, Variable zz no ha sido declarada"},
    Row{"ri <- zz + 1", "Error: 22, Linea=11, Variable zz no ha sido declarada"},
    Row{"rb <- a < b < c", "Error: 1, Linea=11, Se esperaba fin de linea"},
    Row{"ri <- a b", "Error: 1, Linea=11, Se esperaba fin de linea"}));

// References: statements start on line 16.
const char* const kReferenceDeclarations =
    "registro Reg\n"
    "entero n\n"
    "cadena[10] nombre\n"
    "arreglo[5] de entero v\n"
    "fin registro\n"
    "arreglo[10] de entero a\n"
    "arreglo[3, 4] de entero m\n"
    "cadena[10] s\n"
    "real x\n"
    "entero i\n"
    "Reg r\n"
    "arreglo[3] de Reg t\n"
    "entero ri\n"
    "caracter rc\n"
    "arreglo[5] de entero rv\n";

class References : public testing::TestWithParam<Row> {};

// Same flow as the expression test. Each 1-based index loses one. A literal index is folded: a[1]
// gives a[0], and a[0] gives a[-1] with no range check. Any other index gets " - 1" appended: a[i]
// gives a[i - 1]. A real index is cast after the subtraction, (int)(x - 1), and a two-index group
// becomes two C++ subscripts, so m[2, 3] gives m[1][2].
TEST_P(References, GiveTheirCppText) {
    // Held by reference; the Row is only read.
    const Row& row = GetParam();
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    // Whole-array assignment is expected as a memmove whose byte count is the C++ size: rv <- r.v
    // with arreglo[5] de entero gives 5 * 4 = 20. A record assignment such as t[1] <- r stays a
    // plain =.
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kReferenceDeclarations, row.source)), row.expected);
}

// A constant index is folded even when it is not an entero, because the index type is not checked.
// So a[2.5] becomes a[1] (2.5 - 1 = 1.5, cut to 1), a['7'] becomes a[6] and a[verdadero] becomes
// a[0]. An index whose top operator binds looser than C++ minus is wrapped before " - 1". Thus i y
// 3 becomes (i & 3) - 1, since i & 3 - 1 would be read as i & 2. Upper-case source names come out
// lower-case.
INSTANTIATE_TEST_SUITE_P(Examples, References, testing::Values(
    Row{"ri <- a[1]", "\tri = a[0];\n"},
    Row{"ri <- a[i]", "\tri = a[i - 1];\n"},
    Row{"ri <- a[i + 1]", "\tri = a[i + 1 - 1];\n"},
    Row{"ri <- a[2 * i]", "\tri = a[2 * i - 1];\n"},
    Row{"ri <- a[x]", "\tri = a[(int)(x - 1)];\n"},
    Row{"ri <- m[2, 3]", "\tri = m[1][2];\n"},
    Row{"rc <- s[3]", "\trc = s[2];\n"},
    Row{"ri <- r.n", "\tri = r.n;\n"},
    Row{"ri <- r.v[2]", "\tri = r.v[1];\n"},
    Row{"rc <- t[i].nombre[1]", "\trc = t[i - 1].nombre[0];\n"},
    Row{"ri <- a[1 + i]", "\tri = a[1 + i - 1];\n"},
    Row{"ri <- a[0]", "\tri = a[-1];\n"},
    Row{"ri <- a[2.5]", "\tri = a[1];\n"},
    Row{"ri <- a[-3]", "\tri = a[-4];\n"},
    Row{"ri <- a[(4)]", "\tri = a[3];\n"},
    Row{"ri <- a['7']", "\tri = a[6];\n"},  // the type of an index is not checked
    Row{"ri <- a[verdadero]", "\tri = a[0];\n"},
    Row{"ri <- a[x * 2]", "\tri = a[(int)(x * 2 - 1)];\n"},
    Row{"ri <- a[a[1]]", "\tri = a[a[0] - 1];\n"},
    Row{"RI <- A[I]", "\tri = a[i - 1];\n"},
    Row{"rc <- T[I].NOMBRE[1]", "\trc = t[i - 1].nombre[0];\n"},
    Row{"rv <- r.v", "\tmemmove(rv, r.v, 20);\n"},
    Row{"t[1] <- r", "\tt[0] = r;\n"},
    Row{"t[3].v[5] <- m[3, 4]", "\tt[2].v[4] = m[2][3];\n"},
    // an index looser than "-" keeps its grouping before " - 1"
    Row{"ri <- a[i y 3]", "\tri = a[(i & 3) - 1];\n"},
    Row{"ri <- a[i o 1]", "\tri = a[(i | 1) - 1];\n"}));

INSTANTIATE_TEST_SUITE_P(Errors, References, testing::Values(
    Row{"ri <- m[2][3]", "Error: 25, Linea=16, Dimensi\xf3n inv\xe1lida para el arreglo"},
    Row{"rc <- s[1, 2]", "Error: 25, Linea=16, Dimensi\xf3n inv\xe1lida para el arreglo"},
    Row{"ri <- a[1, 2]", "Error: 25, Linea=16, Dimensi\xf3n inv\xe1lida para el arreglo"},
    Row{"ri <- t[1].v[1, 2]", "Error: 25, Linea=16, Dimensi\xf3n inv\xe1lida para el arreglo"},
    Row{"ri <- i[1]", "Error: 23, Linea=16, Variable i debe ser de tipo arreglo o cadena"},
    Row{"ri <- r[1]", "Error: 23, Linea=16, Variable r debe ser de tipo arreglo o cadena"},
    Row{"ri <- r.n[1]", "Error: 23, Linea=16, Variable r.n debe ser de tipo arreglo o cadena"},
    Row{"ri <- t[2].n[1]", "Error: 23, Linea=16, Variable t[1].n debe ser de tipo arreglo o cadena"},
    Row{"ri <- a.n", "Error: 26, Linea=16, La parte izquierda de .n debe ser de tipo registro"},
    Row{"ri <- a[1].n", "Error: 26, Linea=16, La parte izquierda de .n debe ser de tipo registro"},
    Row{"ri <- r.z", "Error: 27, Linea=16, z' no es miembro de 'Reg'"},
    Row{"ri <- R.Z", "Error: 27, Linea=16, Z' no es miembro de 'Reg'"},
    Row{"ri <- a[1", "Error: 8, Linea=17, Se esperaba ']'"},
    Row{"ri <- m[1, 2", "Error: 8, Linea=17, Se esperaba ']'"},
    Row{"ri <- r.", "Error: 2, Linea=17, Se esperaba un identificador"},
    Row{"ri <- r.5", "Error: 2, Linea=16, Se esperaba un identificador"},
    Row{"ri <- zz[1]", "Error: 22, Linea=16, Variable zz no ha sido declarada"}));

}  // namespace
