// Bad source: the Ada translator stops at the same error, on the same line, as
// the C++ translator, since both run the same parser; and it leaves only the
// first context clause in its output.

#include <gtest/gtest.h>

#include <string>

#include "ada_translation.h"

namespace {

// One table row: the name gtest appends to the test's name, the source text, and the error code
// both translators must report for it.
struct BadSource {
    const char* name;
    const char* source;
    int code;  // what both translators report
};
// gtest prints a parameter with this in failure messages; printing only the name keeps multi-line
// sources out of the report.
void PrintTo(const BadSource& b, std::ostream* os) { *os << b.name; }
// Turns each row into its test's suffix, so names must be unique within an instantiation and made
// only of letters, digits and underscores, as gtest requires.
std::string badName(const testing::TestParamInfo<BadSource>& info) { return info.param.name; }

class ErrorParity : public testing::TestWithParam<BadSource> {};

TEST_P(ErrorParity, SameCodeAndLineAsTheCppTranslator) {
    const BadSource& b = GetParam();
    adatest::Translation ada = adatest::translateAda(b.source);
    adatest::Translation cpp = adatest::translateCpp(b.source);
    // Stops first when the C++ translator accepts the source: with both codes at 0 the parity
    // checks below would pass on two successes and the row would test nothing.
    ASSERT_NE(cpp.code, 0) << "the C++ translator accepts it";
    // Pins the code itself, so a change that moves both translators to another error together
    // still fails.
    EXPECT_EQ(cpp.code, b.code);
    EXPECT_EQ(ada.code, cpp.code);
    EXPECT_EQ(ada.line, cpp.line);
    // The output keeps everything written before the error, so the Ada translator must write
    // nothing past its first context clause before it stops, however far into the source the error
    // lies.
    EXPECT_EQ(ada.output, adatest::kTextIOClause);
}

// Each source breaks one declaration rule. Some codes cover several cases: 13 for any repeated
// name, including a field or a local that repeats a parameter, with names compared regardless of
// case (a and A clash); 11 for an unknown type name, including a record field of the record's own
// type. An empty source gets 32, the code of a missing inicio.
INSTANTIATE_TEST_SUITE_P(Declarations, ErrorParity, testing::Values(
    BadSource{"EmptySource", "", 32},
    BadSource{"NoLineEndAfterType", "tipo T es entero x\ninicio\nfin\n", 1},
    BadSource{"TipoWithoutName", "tipo 5 es entero\ninicio\nfin\n", 2},
    BadSource{"DuplicateType", "registro R\nfin registro\ntipo R es real\ninicio\nfin\n", 3},
    BadSource{"TipoWithoutEs", "tipo T entero\ninicio\nfin\n", 4},
    BadSource{"RecordNotClosed", "registro R\nentero x\ninicio\nfin\n", 5},
    BadSource{"CadenaWithoutBracket", "cadena 5 s\ninicio\nfin\n", 6},
    BadSource{"ArrayBoundNotNumber", "arreglo[n] de entero v\ninicio\nfin\n", 7},
    BadSource{"ArrayNotClosed", "arreglo[3 de entero v\ninicio\nfin\n", 8},
    BadSource{"ArrayWithoutDe", "arreglo[3] entero v\ninicio\nfin\n", 9},
    BadSource{"ArchivoWithoutKind", "tipo T es archivo entero\ninicio\nfin\n", 10},
    BadSource{"UnknownType", "Persona p\ninicio\nfin\n", 11},
    BadSource{"NotAType", "tipo T es 5\ninicio\nfin\n", 12},
    BadSource{"DuplicateVariable", "entero a\nreal A\ninicio\nfin\n", 13},
    BadSource{"DuplicateField", "registro R\nentero x, X\nfin registro\ninicio\nfin\n", 13},
    BadSource{"SubprogramLikeBuiltin", "procedimiento longitud\ninicio\nfin\ninicio\nfin\n", 14},
    BadSource{"FunctionWithoutColon", "funcion f entero\ninicio\nfin\ninicio\nfin\n", 15},
    BadSource{"ParametersNotClosed", "procedimiento p(entero a\ninicio\nfin\ninicio\nfin\n", 16},
    BadSource{"LocalLikeParameter", "procedimiento p(entero a)\nreal a\ninicio\nfin\ninicio\nfin\n", 13},
    BadSource{"FieldOfOwnRecordType", "registro R\nR otro\nfin registro\ninicio\nfin\n", 11}), badName);

// More storage than any build holds (see the C++ table for each limit).
INSTANTIATE_TEST_SUITE_P(StorageLimit, ErrorParity, testing::Values(
    BadSource{"ArregloBeyondTheLimit", "arreglo[30000, 30000] de real m\ninicio\nfin\n", 110},
    BadSource{"ProgramVariablesTogether", "arreglo[16384, 16384] de real m\ncaracter c\ninicio\nfin\n", 110},
    BadSource{"CadenaBeyondTheLimit", "entero a\ncadena[1073741824] s\ninicio\nfin\n", 110},
    BadSource{"RecordsWithPadding",
              "registro R\ncaracter c\nentero n\nfin registro\narreglo[134217729] de R v\ninicio\nfin\n", 110},
    BadSource{"RecordFieldsTogether", "registro R\ncaracter c\ncadena[999999999] s, t\nfin registro\ninicio\nfin\n", 110},
    BadSource{"NamedType", "registro R\ncaracter c\nentero n\nfin registro\ntipo T es R\n"
                           "tipo U es arreglo[134217729] de T\ninicio\nfin\n", 110},
    BadSource{"BoundBesideZero", "tipo T es arreglo[99999999999, 0] de entero\ninicio\nfin\n", 110},
    BadSource{"FileOfTooLarge", "tipo F es archivo de cadena[2000000000]\ninicio\nfin\n", 110},
    BadSource{"Parameter", "entero n\nprocedimiento p(entero a, cadena[2000000000] s)\ninicio\nfin\ninicio\nfin\n", 110},
    BadSource{"FunctionResult", "funcion f : arreglo[2000000000] de entero\ninicio\nretorne 0\nfin\ninicio\nfin\n", 110},
    BadSource{"LocalsTogether",
              "procedimiento p\narreglo[200000000] de real a\nentero i\narreglo[100000000] de real b\ninicio\nfin\n"
              "inicio\nfin\n", 110}), badName);

// A source without inicio gets 32 and one without the closing fin gets 33; a statement before
// inicio is read as a declaration whose type name is unknown, giving 11. Code 53 covers both a
// retorne without a value and a function with no retorne, and 17 appears here for an abrir name
// that is not a cadena.
INSTANTIATE_TEST_SUITE_P(Statements, ErrorParity, testing::Values(
    BadSource{"MissingInicio", "entero a\nescriba a\n", 32},
    BadSource{"StatementTakenForDeclaration", "entero a\na <- 1\n", 11},
    BadSource{"MissingFin", "inicio\nescriba 1\n", 33},
    BadSource{"TwoStatementsOnALine", "entero a, b\ninicio\na <- 1 b <- 2\nfin\n", 1},
    BadSource{"NotAStatement", "entero a\ninicio\nsi a > 0 entonces\n5\nfin si\nfin\n", 38},
    BadSource{"AssignmentWithoutArrow", "entero a\ninicio\na = 1\nfin\n", 34},
    BadSource{"IncompatibleAssignment", "entero a\ncadena[3] s\ninicio\na <- s\nfin\n", 35},
    BadSource{"SiNotBooleano", "entero a\ninicio\nsi a entonces\nfin si\nfin\n", 36},
    BadSource{"SiWithoutEntonces", "booleano b\ninicio\nsi b\nfin si\nfin\n", 37},
    BadSource{"CasoOnCadena", "cadena[3] s\ninicio\ncaso s\nfin caso\nfin\n", 39},
    BadSource{"CasoRealLabelForEntero", "entero a\ninicio\ncaso a\n1.5: a <- 1\nfin caso\nfin\n", 17},
    BadSource{"CasoLabelWithoutColon", "entero a\ninicio\ncaso a\n1 a <- 1\nfin caso\nfin\n", 15},
    BadSource{"CasoSinoNotClosed", "entero a\ninicio\ncaso a\n1: a <- 1\nsino: a <- 2\nfin\n", 40},
    BadSource{"MientrasNotBooleano", "entero a\ninicio\nmientras a haga\nfin mientras\nfin\n", 41},
    BadSource{"MientrasWithoutHaga", "booleano b\ninicio\nmientras b\nfin mientras\nfin\n", 42},
    BadSource{"MientrasNotClosed", "booleano b\ninicio\nmientras b haga\nfin\n", 43},
    BadSource{"RepitaWithoutHasta", "inicio\nrepita\nescriba 1\nfin\n", 44},
    BadSource{"RepitaNotBooleano", "inicio\nrepita\nhasta 1\nfin\n", 45},
    BadSource{"ParaOnReal", "real r\ninicio\npara r <- 1 hasta 2 haga\nfin para\nfin\n", 47},
    BadSource{"ParaNotClosed", "entero i\ninicio\npara i <- 1 hasta 2 haga\nfin\n", 49},
    BadSource{"LeaOfArray", "arreglo[2] de entero v\ninicio\nlea v\nfin\n", 50},
    BadSource{"EscribaOfRecord", "registro R\nentero x\nfin registro\nR r\ninicio\nescriba r\nfin\n", 51},
    BadSource{"RetorneInMain", "inicio\nretorne 1\nfin\n", 52},
    BadSource{"FunctionWithoutValue", "funcion f: entero\ninicio\nretorne\nfin\ninicio\nfin\n", 53},
    BadSource{"FunctionThatNeverReturns", "funcion f: entero\ninicio\nescriba 1\nfin\ninicio\nfin\n", 53},
    BadSource{"ProcedureWithValue", "procedimiento p\ninicio\nretorne 1\nfin\ninicio\nfin\n", 54},
    BadSource{"WrongReturnType", "funcion f: entero\ninicio\nretorne \"x\"\nfin\ninicio\nfin\n", 55},
    BadSource{"AbrirWithoutComo", "tipo T es archivo secuencial\nT f\ninicio\nabrir \"a\" f\nfin\n", 56},
    BadSource{"AbrirNotAFile", "entero x\ninicio\nabrir \"a\" como x\nfin\n", 57},
    BadSource{"AbrirBadMode", "tipo T es archivo secuencial\nT f\ninicio\nabrir \"a\" como f para leer\nfin\n", 58},
    BadSource{"AbrirModeTwice", "tipo T es archivo secuencial\nT f\ninicio\nabrir \"a\" como f para lectura, lectura\nfin\n", 59},
    BadSource{"AbrirNameNotCadena", "tipo T es archivo secuencial\nT f\ninicio\nabrir 5 como f\nfin\n", 17},
    BadSource{"LeerWrongElementType", "tipo T es archivo de real\nT f\ncadena[3] s\ninicio\nleer f, s\nfin\n", 61},
    BadSource{"EscribirArrayToText", "tipo T es archivo secuencial\nT f\narreglo[2] de entero v\ninicio\nescribir f, v\nfin\n", 51},
    BadSource{"LlamarUnknown", "inicio\nllamar nada\nfin\n", 19}), badName);

// Codes 100 to 102 come from reading the text itself: an open comment, an open string, a
// two-letter character literal. Argument checks split: 29 for an expression given to a var
// parameter, 30 for a type mismatch, including an entero variable for a var real parameter and an
// arreglo of real for a var arreglo of entero.
INSTANTIATE_TEST_SUITE_P(Expressions, ErrorParity, testing::Values(
    BadSource{"ParenthesisNotClosed", "entero a\ninicio\na <- (1 + 2\nfin\n", 16},
    BadSource{"IncompatibleOperands", "entero a\ninicio\na <- 1 + verdadero\nfin\n", 17},
    BadSource{"LeadingPlusOnBooleano", "booleano b\ninicio\nb <- +b\nfin\n", 17},
    BadSource{"DivOnReal", "entero a\ninicio\na <- 7 div 2.0\nfin\n", 18},
    BadSource{"ProcedureInExpression", "entero a\nprocedimiento p\ninicio\nfin\ninicio\na <- p()\nfin\n", 20},
    BadSource{"NoOperand", "entero a\ninicio\na <- * 2\nfin\n", 21},
    BadSource{"UndeclaredVariable", "inicio\nescriba z\nfin\n", 22},
    BadSource{"IndexOnEntero", "entero i\ninicio\ni[1] <- 2\nfin\n", 23},
    BadSource{"IndexAfterField", "registro R\nentero n\nfin registro\nR r\ninicio\nr.n[1] <- 2\nfin\n", 23},
    BadSource{"TooManyIndexes", "arreglo[2] de entero v\ninicio\nv[1, 2] <- 0\nfin\n", 25},
    BadSource{"FieldOfNonRecord", "entero a\ninicio\na.x <- 1\nfin\n", 26},
    BadSource{"UnknownField", "registro R\nentero n\nfin registro\nR r\ninicio\nr.z <- 1\nfin\n", 27},
    BadSource{"ExpressionForVarParameter", "procedimiento p(var entero a)\ninicio\nfin\ninicio\nllamar p(1)\nfin\n", 29},
    BadSource{"WrongArgumentType", "procedimiento p(entero a)\ninicio\nfin\ninicio\nllamar p(\"x\")\nfin\n", 30},
    BadSource{"EnteroForVarReal", "entero n\nprocedimiento p(var real x)\ninicio\nfin\ninicio\nllamar p(n)\nfin\n", 30},
    BadSource{"RealElementsForVarEntero",
              "arreglo[2] de real v\nprocedimiento p(var arreglo[2] de entero w)\ninicio\nfin\ninicio\nllamar p(v)\nfin\n",
              30},
    BadSource{"WrongArgumentCount", "procedimiento p(entero a)\ninicio\nfin\ninicio\nllamar p\nfin\n", 31},
    BadSource{"CommentNotClosed", "inicio\n/* sin fin\nfin\n", 100},
    BadSource{"StringNotClosed", "inicio\nescriba \"abc\nfin\n", 101},
    BadSource{"BadCharacterLiteral", "caracter c\ninicio\nc <- 'ab'\nfin\n", 102}), badName);

// Nesting far beyond any real program stops with its own error, not a crash.
TEST(ErrorParity, NestingTooDeep) {
    // 2000 opening parentheses that are never closed. The depth limit must stop the parser before
    // it reaches the end of the line, where the missing parenthesis would otherwise give 16, so
    // code 103 shows the limit fires first.
    std::string source = "entero a\ninicio\na <- " + std::string(2000, '(') + "1\nfin\n";
    adatest::Translation ada = adatest::translateAda(source);
    adatest::Translation cpp = adatest::translateCpp(source);
    // Only the Ada code is pinned to 103; the C++ code is held to it through the equality that
    // follows.
    EXPECT_EQ(ada.code, 103);
    EXPECT_EQ(ada.code, cpp.code);
    EXPECT_EQ(ada.line, cpp.line);
}

// A number no value of its type holds, or whose exponent has no digits, is
// refused by both translators with the same line, wherever it stands: no
// compiler is handed a number it cannot take (GNAT spends minutes on
// 1e99999999999999999 and fails on 1.0e999999999999999999999).
TEST(ErrorParity, NumbersNoValueHolds) {
    // Each row holds the whole expected error line, so the code, the number's text as written and
    // the reason (no fit, or missing exponent digits) are all compared.
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"entero n\ninicio\nn <- 2147483648\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 2147483648, no cabe en un entero"},
        {"entero n\ninicio\nn <- 1e99999999999999999\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 1e99999999999999999, no cabe en un entero"},
        {"entero n\ninicio\nn <- 22E8\nfin\n", "Error: 109, Linea=2, Numero no admitido: 22E8, no cabe en un entero"},
        {"real r\ninicio\nr <- 1.0e999999999999999999999\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 1.0e999999999999999999999, no cabe en un real"},
        {"real r\ninicio\nr <- 1.0e39\nfin\n", "Error: 109, Linea=2, Numero no admitido: 1.0e39, no cabe en un real"},
        {"real r\ninicio\nr <- 340282346638528859811704183484516925440.1\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 340282346638528859811704183484516925440.1, no cabe en un real"},
        {"real r\ninicio\nr <- 3.4028234663852886e38\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 3.4028234663852886e38, no cabe en un real"},
        {"real r\ninicio\nr <- 0.5e\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 0.5e, le faltan las cifras del exponente"},
        {"real r\ninicio\nr <- 1e-5\nfin\n", "Error: 109, Linea=2, Numero no admitido: 1e, le faltan las cifras del exponente"},
        {"entero n\ninicio\nescriba 1 + 2E\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 2E, le faltan las cifras del exponente"},
        {"entero n\ninicio\nn <- 1\ncaso n\n1 -> 99999999999: n <- 2\nfin caso\nfin\n",
         "Error: 109, Linea=4, Numero no admitido: 99999999999, no cabe en un entero"},
        {"real r\ninicio\nr <- 1\ncaso r\n1.0e40: r <- 2\nfin caso\nfin\n",
         "Error: 109, Linea=4, Numero no admitido: 1.0e40, no cabe en un real"},
        {"entero i\ninicio\npara i <- 1 hasta 1e10 haga\nfin para\nfin\n",
         "Error: 109, Linea=2, Numero no admitido: 1e10, no cabe en un entero"},
    };
    // Worked edges from the table: 2147483648 is one past the largest entero, and 22E8 is
    // 2200000000, over it too. A number without a decimal point stays entero even with an
    // exponent, so 1e99999999999999999 is judged as entero. For real,
    // 340282346638528859811704183484516925440 is the largest single-precision value. Both the .1
    // past it and 3.4028234663852886e38, whose decimal value is slightly larger, are refused. In
    // 1e-5 the minus sign ends the number, leaving 1e without exponent digits.
    for (const auto& c : cases) {
        adatest::Translation ada = adatest::translateAda(c.source);
        adatest::Translation cpp = adatest::translateCpp(c.source);
        // Error strings are compared rather than codes, so both translators must also agree on the
        // message and on the line it names.
        EXPECT_EQ(cpp.error, c.error) << c.source;
        EXPECT_EQ(ada.error, c.error) << c.source;
    }
    // At the edges they are taken.
    for (const char* number : {"2147483647", "0000000000002147483647", "2147483647e0", "1E9", "0e99999999999999999",
                               "340282346638528859811704183484516925440.0", "3.4028234e38", "0.0e999999999999999999"}) {
        // Accepted values: leading zeros don't count toward the limit, an exponent that keeps the
        // value in range is taken, and zero with any exponent is zero. Each number stands in an
        // assignment to a real, and code 0 from both translators means it was accepted.
        const std::string source = std::string("real r\ninicio\nr <- ") + number + "\nfin\n";
        EXPECT_EQ(adatest::translateAda(source).code, 0) << number;
        EXPECT_EQ(adatest::translateCpp(source).code, 0) << number;
    }
}

// The name error 23 reports after a field selection is the field's source name.
TEST(ErrorParity, IndexAfterFieldNamesTheField) {
    // Error 23 after r.n names n, the field as written in the source, not the record variable or
    // the whole selection.
    adatest::Translation ada =
        adatest::translateAda("registro R\nentero n\nfin registro\nR r\ninicio\nr.n[1] <- 2\nfin\n");
    EXPECT_EQ(ada.error, "Error: 23, Linea=5, Variable n debe ser de tipo arreglo o cadena");
}

}  // namespace
