// Program skeleton, type and variable declarations, subprograms and their
// parameters, and the scope rules the declarations follow.

#include <cstdio>
#include <cstdlib>

#include "cpp/translator.h"
#include "frontend/parser.h"
#include "translation_table.h"

namespace {

using cpptest::Row;
using testsupport::declarationsOrError;
using testsupport::mainBodyOrError;
using testsupport::programHead;
using testsupport::translate;
using testsupport::Translation;

// Every source in the list must give exactly the same text with no error. The keywords may be
// written in capitals, and FINAL closes the program as fin does. Blank lines and both comment
// forms before inicio are skipped, and CR LF line ends are read as LF. Whatever follows the final
// fin is not read, whether a 0x1a byte or text that would not parse.
TEST(ProgramSkeleton, InicioAndFinGiveTheHeadAndAnEmptyMain) {
    // With no declarations, nothing stands between the head and main, which is written as void
    // main() and closed at once.
    const std::string expected = programHead() + "void main() {\n}\n";
    // Pins the head itself. Every expectation below that starts with programHead() therefore also
    // depends on these includes and the using directive.
    EXPECT_EQ(programHead(),
              "#include <stdio.h>\n#include <conio.h>\n#include <stdlib.h>\n#include <math.h>\n#include <io.h>\n"
              "#include <fcntl.h>\n#include <time.h>\n#include <sys/stat.h>\n#include <sys/types.h>\n"
              "#include <string>\n#include <iostream>\nusing namespace std;\n\n");
    for (const char* source : {"inicio\nfin\n", "inicio\nfin", "\n\n// comentario\n/* otro\n*/\ninicio\n\n\nfin\n",
                               "INICIO\nFINAL\n", "inicio\r\nfin\r\n", "inicio\nfin\n\x1a basura",
                               "inicio\nfin\nlo que sigue ; { no se mira"}) {
        Translation t = translate(source);
        // The source is streamed with the failure message so that a failing case names its input.
        EXPECT_EQ(t.error, "") << source;
        EXPECT_EQ(t.output, expected) << source;
    }
}

// An error ends the translation; what was written before it stays.
TEST(ProgramSkeleton, AnErrorKeepsWhatWasWritten) {
    Translation empty = translate("");
    EXPECT_EQ(empty.error, "Error: 32, Linea=0, Se esperaba la palabra 'inicio'");
    EXPECT_EQ(empty.output, programHead() + "void main() {\n");

    Translation partial = translate("entero a\nreal b\ninicio\nc <- 1\nfin\n");
    EXPECT_EQ(partial.error, "Error: 22, Linea=3, Variable c no ha sido declarada");
    EXPECT_EQ(partial.output, programHead() + "int a;\nfloat b;\nvoid main() {\n");

    Translation record = translate("registro R\nentero a\ninicio\nfin\n");
    EXPECT_EQ(record.error, "Error: 5, Linea=2, Se esperaba la palabra 'fin registro'");
    EXPECT_EQ(record.output, programHead() + "struct R {\n\tint a;\n};\n");

    // Inside a subprogram the same error stops at its first statement. The header and the local,
    // indented one TAB, are written, but neither the function's closing brace nor main appears.
    Translation body = translate("procedimiento p(entero k)\nentero i\ninicio\nzz <- 1\nfin\ninicio\nfin\n");
    EXPECT_EQ(body.error, "Error: 22, Linea=3, Variable zz no ha sido declarada");
    EXPECT_EQ(body.output, programHead() + "void p(int k) {\n\tint i;\n");
}

// Each Row of the INSTANTIATE groups below runs as one case of GiveTheirCppText.
class Declarations : public testing::TestWithParam<Row> {};

TEST_P(Declarations, GiveTheirCppText) {
    const Row& row = GetParam();
    // A row whose known text makes skipKnown return true is skipped, with that text shown as the
    // reason.
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    // declarationsOrError gives only the text written between the head and void main(), where
    // declarations and subprograms go, or the error line when translation fails. One string thus
    // compares both outcomes.
    EXPECT_EQ(declarationsOrError(row.source), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Variables, Declarations, testing::Values(
    Row{"entero a, b, c\ninicio\nfin\n", "int a, b, c;\n"},
    Row{"arreglo[10] de entero v, w\ninicio\nfin\n", "int v[10], w[10];\n"},
    Row{"entero a\n\n// nada\nreal b\n\ninicio\nfin\n", "int a;\nfloat b;\n"},
    Row{"entero int, Long, class, cin, string, Gets\ninicio\nfin\n", "int INT, Long, CLASS, CIN, STRING, Gets;\n"},
    Row{"entero fda, longitud\ninicio\nfin\n", "int fda, longitud;\n"},  // variables may take built-in names
    // names the program's headers declare: in capitals, or with one capital when
    // the capitals are taken too
    Row{"entero y1, time, max, data, EOF, NAN, total\ninicio\nfin\n",
        "int Y1, TIME, MAX, DATA, Eof, Nan, total;\n"},
    Row{"registro Dato\nentero n\nfin registro\nentero Dato\ninicio\nfin\n", "struct Dato {\n\tint n;\n};\nint Dato;\n"},
    Row{"archivo secuencial f\ninicio\nfin\n", "Error: 32, Linea=0, Se esperaba la palabra 'inicio'"},
    Row{"entero a b\ninicio\nfin\n", "Error: 1, Linea=0, Se esperaba fin de linea"},
    Row{"entero a;\ninicio\nfin\n", "Error: 1, Linea=0, Se esperaba fin de linea"},
    Row{"entero\ninicio\nfin\n", "Error: 2, Linea=1, Se esperaba un identificador"},
    Row{"entero a, \ninicio\nfin\n", "Error: 2, Linea=1, Se esperaba un identificador"},
    Row{"entero a, fin\ninicio\nfin\n", "Error: 2, Linea=0, Se esperaba un identificador"},
    Row{"entero a\nreal A\ninicio\nfin\n", "Error: 13, Linea=1, Declaraci\xf3n duplicada de A"},
    Row{"entero total, Total\ninicio\nfin\n", "Error: 13, Linea=0, Declaraci\xf3n duplicada de Total"}));

// A cadena[n] is stored in n+1 chars, so cadena[20] becomes char[21]. A tipo writes nothing by
// itself: U, declared as T, which is cadena[5], is written as char s[6]. archivo de entero gives
// int and archivo secuencial gives FILE*. Type names share one space without regard to case,
// across registro and tipo, with error 3 at the second name, while duplicate fields give 13. A
// record that reaches inicio or a plain fin gives error 5 at that line. An undefined type after de
// gives 11.
INSTANTIATE_TEST_SUITE_P(Types, Declarations, testing::Values(
    Row{"registro Persona\ncadena[20] nombre, apellido\nentero edad\nfin registro\nPersona p\ninicio\nfin\n",
        "struct Persona {\n\tchar nombre[21], apellido[21];\n\tint edad;\n};\nPersona p;\n"},
    Row{"registro R entero n\nfin registro\ninicio\nfin\n", "struct R {\n\tint n;\n};\n"},
    Row{"registro R\n\n\nentero n\n\nreal r\n\nfin registro\n\ninicio\nfin\n", "struct R {\n\tint n;\n\tfloat r;\n};\n"},
    Row{"registro class\nentero new, delete\nfin registro\nclass c\ninicio\nfin\n",
        "struct CLASS {\n\tint NEW, DELETE;\n};\nCLASS c;\n"},
    Row{"registro A\nentero n\nfin registro\nregistro B\nA a\narreglo[2] de A v\nfin registro\nB b\ninicio\nfin\n",
        "struct A {\n\tint n;\n};\nstruct B {\n\tA a;\n\tA v[2];\n};\nB b;\n"},
    Row{"tipo T es cadena[5]\ntipo U es T\nU s\ninicio\nfin\n", "char s[6];\n"},
    // text files on one line: each name its own pointer, as a program variable,
    // a field and a local; typed files are descriptors
    Row{"tipo T es archivo secuencial\nregistro R\nT a, b\nfin registro\nT c, d, e\nT f\n"
        "procedimiento p\nT g, h\ninicio\nfin\ninicio\nfin\n",
        "struct R {\n\tFILE* a, *b;\n};\nFILE* c, *d, *e;\nFILE* f;\nvoid p() {\n\tFILE* g, *h;\n}\n\n"},
    Row{"tipo T es archivo de entero\nT a, b\ninicio\nfin\n", "int a, b;\n"},
    Row{"tipo D es archivo de Persona\ninicio\nfin\n", "Error: 11, Linea=0, El tipo de datos Persona no ha sido definido"},
    Row{"registro\nentero a\nfin registro\ninicio\nfin\n", "Error: 2, Linea=1, Se esperaba un identificador"},
    Row{"tipo 5 es entero\ninicio\nfin\n", "Error: 2, Linea=0, Se esperaba un identificador"},
    Row{"registro R\nentero a\nfin registro\nregistro r\nentero a\nfin registro\ninicio\nfin\n",
        "Error: 3, Linea=3, Declaraci\xf3n duplicada de r"},
    Row{"tipo T es entero\nregistro T\nentero a\nfin registro\ninicio\nfin\n",
        "Error: 3, Linea=1, Declaraci\xf3n duplicada de T"},
    Row{"registro T\nentero a\nfin registro\ntipo t es real\ninicio\nfin\n",
        "Error: 3, Linea=3, Declaraci\xf3n duplicada de t"},
    Row{"tipo T entero\ninicio\nfin\n", "Error: 4, Linea=0, Se esperaba la palabra 'es'"},
    Row{"registro R\nentero a\ninicio\nfin\n", "Error: 5, Linea=2, Se esperaba la palabra 'fin registro'"},
    Row{"registro R\nentero a\nfin\ninicio\nfin\n", "Error: 5, Linea=2, Se esperaba la palabra 'fin registro'"},
    Row{"registro R\nentero a, A\nfin registro\ninicio\nfin\n", "Error: 13, Linea=1, Declaraci\xf3n duplicada de A"},
    Row{"registro R\nentero a\nreal a\nfin registro\ninicio\nfin\n", "Error: 13, Linea=2, Declaraci\xf3n duplicada de a"},
    Row{"tipo T es entero x\ninicio\nfin\n", "Error: 1, Linea=0, Se esperaba fin de linea"},
    Row{"registro R\nentero a\nfin registro entero\ninicio\nfin\n", "Error: 1, Linea=2, Se esperaba fin de linea"},
    // type declarations come before variables: a later one is not a declaration
    Row{"entero a\ntipo T es entero\ninicio\nfin\n", "Error: 32, Linea=1, Se esperaba la palabra 'inicio'"}));

// A var parameter becomes a C++ reference, except a cadena or an arreglo, which is passed as an
// array, and a file type, which becomes FILE*&. A subprogram without parameters gets empty
// parentheses, each function is followed by a blank line, and every retorne expression is
// parenthesized. A call written doble is printed with the declared spelling Doble. Subprogram
// names clash without regard to case, with each other and with built-in names such as longitud and
// FDA (error 14). After a subprogram's fin, a TAB then text gives error 1, while a space then text
// gives error 33.
INSTANTIATE_TEST_SUITE_P(Subprograms, Declarations, testing::Values(
    Row{"funcion suma(entero a, entero b): entero\ninicio\nretorne a + b\nfin\ninicio\nfin\n",
        "int suma(int a, int b) {\n\treturn (a + b);\n}\n\n"},
    Row{"procedimiento cambiar(var entero x, var cadena[10] s)\ninicio\nfin\ninicio\nfin\n",
        "void cambiar(int& x, char s[11]) {\n}\n\n"},
    Row{"procedimiento limpiar\ninicio\nfin\ninicio\nfin\n", "void limpiar() {\n}\n\n"},
    Row{"funcion azar: real\ninicio\nretorne 0.5\nfin\ninicio\nfin\n", "float azar() {\n\treturn (0.5);\n}\n\n"},
    Row{"registro R\nentero n\nfin registro\ntipo F es archivo secuencial\n"
        "procedimiento p(var real r, var booleano b, var caracter c, var R x, var F f, var arreglo[3] de entero v)\n"
        "inicio\nfin\ninicio\nfin\n",
        "struct R {\n\tint n;\n};\nvoid p(float& r, bool& b, char& c, R& x, FILE*& f, int v[3]) {\n}\n\n"},
    Row{"procedimiento p(entero new, cadena[3] int)\ninicio\nnew <- 1\nint[1] <- 'a'\nfin\ninicio\nfin\n",
        "void p(int NEW, char INT[4]) {\n\tNEW = 1;\n\tINT[0] = 'a';\n}\n\n"},
    Row{"procedimiento p\nentero i, j\ncadena[5] s\ninicio\ni <- j\nfin\ninicio\nfin\n",
        "void p() {\n\tint i, j;\n\tchar s[6];\n\ti = j;\n}\n\n"},
    Row{"procedimiento uno\ninicio\nfin\nprocedimiento dos\ninicio\nfin\n\n\nfuncion tres: entero\ninicio\nretorne 3\nfin\n"
        "inicio\nfin\n",
        "void uno() {\n}\n\nvoid dos() {\n}\n\nint tres() {\n\treturn (3);\n}\n\n"},
    Row{"procedimiento p x\ninicio\nfin\ninicio\nfin\n", "void p() {\n}\n\n"},  // the token after a header is not tested
    Row{"funcion fact(entero n): entero\ninicio\nsi n <= 1 entonces\nretorne 1\nfin si\nretorne n * fact(n - 1)\nfin\n"
        "inicio\nfin\n",
        "int fact(int n) {\n\tif (n <= 1) {\n\t\treturn (1);\n\t}\n\treturn (n * fact(n - 1));\n}\n\n"},
    Row{"funcion Doble(entero n): entero\ninicio\nretorne n * 2\nfin\nfuncion cuatro: entero\ninicio\nretorne doble(2)\nfin\n"
        "inicio\nfin\n",
        "int Doble(int n) {\n\treturn (n * 2);\n}\n\nint cuatro() {\n\treturn (Doble(2));\n}\n\n"},
    // a funcion whose result is a cadena returns the text
    Row{"funcion saludo: cadena[10]\ninicio\nretorne \"hola\"\nfin\ninicio\nfin\n",
        "string saludo() {\n\treturn (\"hola\");\n}\n\n"},
    // a subprogram named like a C++ word is renamed as a variable would be
    Row{"procedimiento delete\ninicio\nfin\ninicio\nllamar delete\nfin\n", "void DELETE() {\n}\n\n"},
    // an arreglo result travels in the kit's wrapper: a C++ function cannot return an array
    Row{"funcion f: arreglo[3] de entero\narreglo[3] de entero v\ninicio\nretorne v\nfin\ninicio\nfin\n",
        "__pseudokit::Arreglo<int[3]> f() {\n\tint v[3];\n\treturn (v);\n}\n\n"},
    Row{"funcion f: arreglo[2, 3] de cadena[4]\narreglo[2, 3] de cadena[4] v\ninicio\nretorne v\nfin\ninicio\nfin\n",
        "__pseudokit::Arreglo<char[2][3][5]> f() {\n\tchar v[2][3][5];\n\treturn (v);\n}\n\n"},
    Row{"registro R\nentero n\nfin registro\nfuncion f: R\nR r\ninicio\nretorne r\nfin\ninicio\nfin\n",
        "struct R {\n\tint n;\n};\nR f() {\n\tR r;\n\treturn (r);\n}\n\n"},
    Row{"procedimiento\ninicio\nfin\ninicio\nfin\n", "Error: 2, Linea=1, Se esperaba un identificador"},
    Row{"procedimiento p(entero)\ninicio\nfin\ninicio\nfin\n", "Error: 2, Linea=0, Se esperaba un identificador"},
    Row{"procedimiento p()\ninicio\nfin\ninicio\nfin\n", "Error: 12, Linea=0, Se esperaba un tipo de datos"},
    Row{"procedimiento p(entero a, real A)\ninicio\nfin\ninicio\nfin\n",
        "Error: 13, Linea=0, Declaraci\xf3n duplicada de A"},
    Row{"procedimiento p(entero a)\nreal a\ninicio\nfin\ninicio\nfin\n",
        "Error: 13, Linea=1, Declaraci\xf3n duplicada de a"},
    Row{"procedimiento p\nentero i\nentero i\ninicio\nfin\ninicio\nfin\n",
        "Error: 13, Linea=2, Declaraci\xf3n duplicada de i"},
    Row{"procedimiento longitud\ninicio\nfin\ninicio\nfin\n",
        "Error: 14, Linea=0, Declaraci\xf3n duplicada del subprograma longitud"},
    Row{"funcion FDA: booleano\ninicio\nfin\ninicio\nfin\n",
        "Error: 14, Linea=0, Declaraci\xf3n duplicada del subprograma FDA"},
    Row{"procedimiento p\ninicio\nfin\nfuncion P: entero\ninicio\nfin\ninicio\nfin\n",
        "Error: 14, Linea=3, Declaraci\xf3n duplicada del subprograma P"},
    Row{"funcion f entero\ninicio\nfin\ninicio\nfin\n", "Error: 15, Linea=0, Se esperaban ':'"},
    Row{"funcion f(entero a) entero\ninicio\nfin\ninicio\nfin\n", "Error: 15, Linea=0, Se esperaban ':'"},
    Row{"procedimiento p(entero a\ninicio\nfin\ninicio\nfin\n", "Error: 16, Linea=1, Se esperaba ')'"},
    Row{"procedimiento p(entero a; entero b)\ninicio\nfin\ninicio\nfin\n", "Error: 16, Linea=0, Se esperaba ')'"},
    Row{"procedimiento p\ninicio\nfin\tx\ninicio\nfin\n", "Error: 1, Linea=2, Se esperaba fin de linea"},
    Row{"procedimiento p\ninicio\nfin x\ninicio\nfin\n", "Error: 33, Linea=2, Se esperaba la palabra 'fin'"},
    Row{"procedimiento p\nentero i\nfin\ninicio\nfin\n", "Error: 32, Linea=2, Se esperaba la palabra 'inicio'"}));

// Names: program level 0, inside a subprogram level 1, removed after it.
INSTANTIATE_TEST_SUITE_P(Scopes, Declarations, testing::Values(
    Row{"real v\nprocedimiento p(entero v)\ninicio\nv <- 2.5\nfin\ninicio\nfin\n",
        "float v;\nvoid p(int v) {\n\tv = (int)(2.5);\n}\n\n"},
    Row{"real g\nprocedimiento p\ninicio\ng <- 1\nfin\ninicio\nfin\n", "float g;\nvoid p() {\n\tg = (float)(1);\n}\n\n"},
    Row{"procedimiento p(entero k)\ninicio\nfin\nprocedimiento q\ninicio\nk <- 1\nfin\ninicio\nfin\n",
        "Error: 22, Linea=5, Variable k no ha sido declarada"},
    Row{"procedimiento p(entero k)\nentero j\ninicio\nfin\nprocedimiento q(real k, real j)\ninicio\nfin\ninicio\nfin\n",
        "void p(int k) {\n\tint j;\n}\n\nvoid q(float k, float j) {\n}\n\n"},
    Row{"registro p\nentero n\nfin registro\nprocedimiento P(p p)\ninicio\np.n <- 1\nfin\ninicio\nfin\n",
        "struct p {\n\tint n;\n};\nvoid P(p p) {\n\tp.n = 1;\n}\n\n"},
    // An arreglo is given as its storage: its elements must be stored as the
    // parameter's are (numbers of one kind, cadenas of one length).
    Row{"arreglo[2] de entero a\nprocedimiento p(arreglo[2] de real r)\ninicio\nfin\ninicio\nllamar p(a)\nfin\n",
        "Error: 30, Linea=5, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"arreglo[2] de cadena[3] a\nprocedimiento p(arreglo[2] de cadena[5] r)\ninicio\nfin\ninicio\nllamar p(a)\nfin\n",
        "Error: 30, Linea=5, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"arreglo[2] de cadena[5] a\nprocedimiento p(arreglo[2] de cadena[5] r)\ninicio\nfin\ninicio\nllamar p(a)\nfin\n",
        "char a[2][6];\nvoid p(char r[2][6]) {\n}\n\n"}));

// What no build can hold: more than 1073741824 bytes of data in the program's
// variables together, in one subprogram's locals together, or in one value of
// a type (error 110, at the declaration that passes the limit).
INSTANTIATE_TEST_SUITE_P(StorageLimit, Declarations, testing::Values(
    // exactly the limit, 16384 x 16384 x 4 bytes
    Row{"arreglo[16384, 16384] de real m\ninicio\nfin\n",
        "float m[16384][16384];\n"},
    Row{"arreglo[30000, 30000] de real m\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de m pasa del l\xedmite de 1073741824 bytes de datos"},
    // the variables of the program together
    Row{"entero a\n\narreglo[16384, 16384] de real m\ninicio\nfin\n",
        "Error: 110, Linea=2, La declaraci\xf3n de m pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"arreglo[16384, 16384] de real m\ncaracter c, d\ninicio\nfin\n",
        "Error: 110, Linea=1, La declaraci\xf3n de c pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"cadena[1073741823] s\ninicio\nfin\n",
        "char s[1073741824];\n"},
    Row{"cadena[1073741824] s\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de s pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"cadena[99999999999999999999] s\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de s pasa del l\xedmite de 1073741824 bytes de datos"},
    // arreglos of records, counted as they are stored: with the padding before an entero
    Row{"registro R\ncadena[999999] s\nfin registro\narreglo[2000] de R v\ninicio\nfin\n",
        "Error: 110, Linea=3, La declaraci\xf3n de v pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"registro R\ncaracter c\nentero n\nfin registro\narreglo[134217728] de R v\ninicio\nfin\n",
        "struct R {\n\tchar c;\n\tint n;\n};\nR v[134217728];\n"},
    Row{"registro R\ncaracter c\nentero n\nfin registro\narreglo[134217729] de R v\ninicio\nfin\n",
        "Error: 110, Linea=4, La declaraci\xf3n de v pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"tipo Texto es archivo secuencial\nregistro R\ncaracter c\nTexto f\nfin registro\narreglo[67108865] de R v\ninicio\nfin\n",
        "Error: 110, Linea=5, La declaraci\xf3n de v pasa del l\xedmite de 1073741824 bytes de datos"},
    // a record too large in itself: at the field that passes the limit
    Row{"registro R\ncaracter c\ncadena[999999999] s, t\nentero n\nfin registro\ninicio\nfin\n",
        "Error: 110, Linea=2, La declaraci\xf3n de t pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"registro R\ncadena[1073741822] s\ncaracter c\nfin registro\ninicio\nfin\n",
        "struct R {\n\tchar s[1073741823];\n\tchar c;\n};\n"},
    Row{"registro R\ncadena[1073741822] s\ncaracter c, d\nfin registro\ninicio\nfin\n",
        "Error: 110, Linea=2, La declaraci\xf3n de d pasa del l\xedmite de 1073741824 bytes de datos"},
    // types, parameters and results that no value could have
    Row{"tipo T es arreglo[30000, 30000] de real\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de T pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"tipo T es arreglo[99999999999, 0] de entero\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de T pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"registro R\nfin registro\narreglo[99999999999] de R v\ninicio\nfin\n",
        "Error: 110, Linea=2, La declaraci\xf3n de v pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"tipo F es archivo de cadena[2000000000]\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de F pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"entero n\nprocedimiento p(entero a, cadena[2000000000] s)\ninicio\nfin\ninicio\nfin\n",
        "Error: 110, Linea=1, La declaraci\xf3n de s pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"funcion f(entero a) : arreglo[2000000000] de entero\ninicio\nretorne 0\nfin\ninicio\nfin\n",
        "Error: 110, Linea=0, La declaraci\xf3n de f pasa del l\xedmite de 1073741824 bytes de datos"},
    // the locals of each subprogram together, apart from the program's
    Row{"procedimiento p\narreglo[200000000] de real a\nentero i\narreglo[100000000] de real b\ninicio\nfin\ninicio\nfin\n",
        "Error: 110, Linea=3, La declaraci\xf3n de b pasa del l\xedmite de 1073741824 bytes de datos"},
    Row{"arreglo[200000000] de real a\nprocedimiento p\narreglo[200000000] de real a\ninicio\nfin\n"
        "procedimiento q(arreglo[200000000] de real b)\narreglo[200000000] de real a\ninicio\nfin\ninicio\nfin\n",
        "float a[200000000];\nvoid p() {\n\tfloat a[200000000];\n}\n\nvoid q(float b[200000000]) {\n\tfloat a[200000000];\n}\n\n"}));

// The output writer prints every doubled percent sign as one; indentation is TABs.
TEST(OutputWriter, WritesEachDoubledPercentSignOnce) {
    // Each pair is the text passed to emit and what must reach the stream. %% becomes %, and a
    // single % stays. So %%% gives %% (one pair plus the lone sign), and %%%% gives %%.
    const std::pair<const char*, const char*> rows[] = {
        {"scanf(\"%%d\", &", "scanf(\"%d\", &"}, {"50%", "50%"}, {"%%%", "%%"}, {"%d %", "%d %"},
        {"a %% b %%%%", "a % b %%"}, {"", ""}, {"%", "%"},
    };
    for (const auto& [text, written] : rows) {
        char* buffer = nullptr;
        size_t size = 0;
        // open_memstream, a POSIX call, keeps what is written in a heap buffer that it grows
        // itself. This lets emit be tested on a real FILE* without a file on disk.
        std::FILE* out = open_memstream(&buffer, &size);
        cpp::emit(out, text);
        // buffer and size are brought up to date only when the stream is flushed or closed, so the
        // comparison must come after fclose.
        std::fclose(out);
        EXPECT_EQ(std::string(buffer, size), written) << text;
        // After fclose the buffer belongs to the caller and is released with free.
        std::free(buffer);
    }
    // indent(n) gives n TABs, and a negative level gives nothing.
    EXPECT_EQ(frontend::Parser::indent(0), "");
    EXPECT_EQ(frontend::Parser::indent(-1), "");
    EXPECT_EQ(frontend::Parser::indent(2), "\t\t");
}

// Inside a subprogram its local hides the program's variable; after it, the program's is seen again.
TEST(Scopes, ALocalHidesTheProgramVariableOnlyInsideItsSubprogram) {
    // In p, v is the local entero, so assigning 1.5 is written with the cast (int)(1.5). In main
    // the same line reaches the real program variable and is written without a cast.
    EXPECT_EQ(translate("real v\nprocedimiento p\nentero v\ninicio\nv <- 1.5\nfin\ninicio\nv <- 1.5\nfin\n").output,
              programHead() + "float v;\nvoid p() {\n\tint v;\n\tv = (int)(1.5);\n}\n\nvoid main() {\n\tv = 1.5;\n}\n");
}

// Each generated function gets its own auxiliary declarations.
TEST(Subprograms, AuxiliaryDeclarationsStartAgainInEveryFunction) {
    // Reading a booleano from a sequential file goes through a buffer. The source has two such
    // reads in uno, one in dos and one in main.
    const std::string source =
        "tipo F es archivo secuencial\nF f\nbooleano b\n"
        "procedimiento uno\ninicio\nleer f, b\nleer f, b\nfin\n"
        "procedimiento dos\ninicio\nleer f, b\nfin\n"
        "inicio\nleer f, b\nfin\n";
    // A line is read with fgets into a 15-char buffer. b becomes 1 only when that line starts with
    // verdadero, compared without regard to case over its 9 letters, and 0 otherwise.
    const std::string read = "fgets(pBuf_XEMO, 15, f);\n\tb = strnicmp(pBuf_XEMO, \"verdadero\", 9)==0? 1:0;\n";
    // The first read in a function declares the buffer before using it; later reads in the same
    // function reuse it.
    const std::string first = "\tchar pBuf_XEMO[15];\n\t" + read;
    // uno declares pBuf_XEMO once for its two reads, while dos and main each declare it again.
    // What has been declared is therefore forgotten at the start of every function.
    EXPECT_EQ(translate(source).output,
              programHead() + "FILE* f;\nbool b;\n" +
              "void uno() {\n" + first + "\t" + read + "}\n\n" +
              "void dos() {\n" + first + "}\n\n" +
              "void main() {\n" + first + "}\n");
}

}  // namespace
