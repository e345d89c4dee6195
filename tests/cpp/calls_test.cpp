// Calls: llamar, function calls in expressions, argument checks, and the C++
// form of every built-in routine.

#include "translation_table.h"

namespace {

using cpptest::Row;

// The statements of a row start on line 39. Rec has no padding (24 bytes), Hueco has (8 bytes in C++).
const char* const kDeclarations =
    "registro Rec\n"
    "cadena[19] nombre\n"
    "entero edad\n"
    "fin registro\n"
    "registro Hueco\n"
    "caracter c\n"
    "entero n\n"
    "fin registro\n"
    "tipo FS es archivo secuencial\n"
    "tipo FB es archivo de Rec\n"
    "tipo FH es archivo de Hueco\n"
    "FS fa\n"
    "FB fb\n"
    "FH fh\n"
    "entero i, j\n"
    "cadena[10] s\n"
    "cadena[30] s30\n"
    "real x\n"
    "caracter ch\n"
    "booleano bo\n"
    "procedimiento p(entero v, var entero w)\n"
    "inicio\n"
    "fin\n"
    "funcion f(cadena[10] c): entero\n"
    "inicio\n"
    "retorne 1\n"
    "fin\n"
    "procedimiento q(cadena[10] c, caracter k, booleano l)\n"
    "inicio\n"
    "fin\n"
    "funcion Suma(entero a, entero b): entero\n"
    "inicio\n"
    "retorne a + b\n"
    "fin\n"
    "funcion texto: cadena[10]\n"
    "inicio\n"
    "retorne \"abc\"\n"
    "fin\n";

class Calls : public testing::TestWithParam<Row> {};

TEST_P(Calls, GiveTheirCppText) {
    const Row& row = GetParam();
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kDeclarations, row.source)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, Calls, testing::Values(
    Row{"llamar p(1, i)", "\tp(1, i);\n"},
    Row{"llamar limpiar_pantalla", "\tclrscr();\n"},
    Row{"llamar posicionar_cursor(10, j)", "\tgotoxy(10, j);\n"},
    Row{"llamar nueva_linea", "\tcprintf(\"\\r\\n\");\n"},
    Row{"llamar ir_a_inicio(fa)", "\trewind(fa);\n"},
    Row{"llamar ir_a_fin(fb)", "\tlseek(fb, 0, SEEK_END);\n"},
    Row{"llamar ir_a(fb, 3)", "\tlseek(fb, 48, SEEK_SET);\n"},
    Row{"llamar ir_a(fb, i)", "\tlseek(fb, (i-1)*24, SEEK_SET);\n"},
    Row{"i <- f(s)", "\ti = f(s);\n"},
    Row{"i <- posicion_actual(fb)", "\ti = (tell(fb)/24+1);\n"},
    Row{"bo <- fda(fa)", "\tbo = feof(fa);\n"},
    Row{"bo <- fda(fb)", "\tbo = eof(fb);\n"},
    Row{"ch <- car(65)", "\tch = (char)(65);\n"},
    Row{"x <- aleatorio()", "\tx = ((float)rand()/(float)RAND_MAX);\n"}));

INSTANTIATE_TEST_SUITE_P(Builtins, Calls, testing::Values(
    Row{"llamar ir_a_inicio(fb)", "\tlseek(fb, 0, SEEK_SET);\n"},
    Row{"llamar ir_a_fin(fa)", "\tfseek(fa, 0, SEEK_END);\n"},
    Row{"llamar ir_a(fb, i + 1)", "\tlseek(fb, (i + 1-1)*24, SEEK_SET);\n"},
    Row{"llamar ir_a(fb, x)", "\tlseek(fb, (x-1)*24, SEEK_SET);\n"},
    Row{"llamar ir_a(fb, 2.5)", "\tlseek(fb, 24, SEEK_SET);\n"},
    Row{"llamar ir_a(fb, 1)", "\tlseek(fb, 0, SEEK_SET);\n"},
    // record positions use the record's C++ size, padding included
    Row{"llamar ir_a(fh, 3)", "\tlseek(fh, 16, SEEK_SET);\n"},
    Row{"i <- posicion_actual(fh)", "\ti = (tell(fh)/8+1);\n"},
    Row{"ch <- car(x)", "\tch = (char)(x);\n"},
    Row{"i <- valor_ascii('a')", "\ti = (int)('a');\n"},
    Row{"i <- valor_ascii(ch)", "\ti = (int)(ch);\n"},
    Row{"i <- longitud(s)", "\ti = strlen(s);\n"},
    Row{"i <- longitud(s30)", "\ti = strlen(s30);\n"},
    Row{"i <- longitud(\"abc\")", "\ti = strlen(\"abc\");\n"},
    Row{"i <- longitud(s + s)", "\ti = strlen(string(s) + string(s));\n"},
    Row{"i <- longitud(texto())", "\ti = strlen(texto());\n"},
    Row{"ch <- obtener_caracter()", "\tch = getch();\n"},
    Row{"llamar color_texto(4)", "\ttextcolor(4);\n"},
    Row{"llamar color_fondo(i)", "\ttextbackground(i);\n"},
    Row{"llamar inicializar_aleatorio", "\tsrand( (unsigned)time(0) );\n"},
    Row{"llamar aleatorio", "\t((float)rand()/(float)RAND_MAX);\n"},
    Row{"LLAMAR Limpiar_Pantalla", "\tclrscr();\n"},
    Row{"llamar limpiar_pantalla()", "\tclrscr();\n"},
    Row{"llamar posicionar_cursor(x, 2.5)", "\tgotoxy(x, 2.5);\n"}));

INSTANTIATE_TEST_SUITE_P(UserSubprograms, Calls, testing::Values(
    // A var parameter is the variable itself: a real variable cannot be an entero
    // one (C++ could not bind it, Ada could not pass it); a value parameter converts.
    Row{"llamar p(1, x)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"llamar p(x, i)", "\tp(x, i);\n"},
    Row{"llamar f(s)", "\tf(s);\n"},
    Row{"llamar P(2 * i, j)", "\tp(2 * i, j);\n"},
    Row{"i <- suma(1, 2)", "\ti = Suma(1, 2);\n"},
    Row{"i <- SUMA(suma(1, 2), 3) * 2", "\ti = Suma(Suma(1, 2), 3) * 2;\n"},
    Row{"llamar q(s, 'z', verdadero)", "\tq(s, 'z', 1);\n"},
    Row{"llamar q(s30, '\\', falso)", "\tq(s30, '\\\\', 0);\n"},
    Row{"llamar q(s, ch, no bo)", "\tq(s, ch, !bo);\n"},
    // literal and computed cadenas reach a cadena value parameter as a writable copy of its size
    Row{"llamar q(\"hola\", ch, bo)", "\tq(&string(\"hola\").append(11, '\\0')[0], ch, bo);\n"},
    Row{"llamar q(s + s, ch, bo)", "\tq(&string((string(s) + string(s))).append(11, '\\0')[0], ch, bo);\n"},
    Row{"i <- f(\"x\")", "\ti = f(&string(\"x\").append(11, '\\0')[0]);\n"},
    // a funcion with a cadena result works wherever a cadena is used
    Row{"s <- texto()", "\tstrncpy(s, (texto()).data(), 11);\n\ts[10]='\\0';\n"},
    Row{"escriba texto()", "\tcprintf(\"%s\", texto());\n"},
    Row{"bo <- texto() = s", "\tbo = strcmp((texto()).c_str(), s) == 0;\n"},
    Row{"s30 <- texto() + s", "\tstrncpy(s30, (texto() + string(s)).data(), 21);\n\ts30[20]='\\0';\n"},
    Row{"i <- f(texto())", "\ti = f(&string((texto())).append(11, '\\0')[0]);\n"}));

INSTANTIATE_TEST_SUITE_P(Errors, Calls, testing::Values(
    Row{"llamar p(1, 2)", "Error: 29, Linea=39, No se puede pasar una expresi\xf3n a un par\xe1metro por referencia"},
    Row{"llamar p(1, i + 1)", "Error: 29, Linea=39, No se puede pasar una expresi\xf3n a un par\xe1metro por referencia"},
    Row{"llamar p(1, s)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"llamar q(s, 'a', 1)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"llamar p(1)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma p"},
    Row{"llamar p(1, i, j)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma p"},
    Row{"llamar p", "Error: 31, Linea=40, Cantidad incorrecta de par\xe1metros, en llamada a subprograma p"},
    Row{"llamar P(1 i)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma p"},
    Row{"i <- f(entonces)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma f"},
    Row{"i <- f()", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma f"},
    Row{"llamar zz", "Error: 19, Linea=39, No se encontr\xf3 el subprograma zz"},
    Row{"llamar 5", "Error: 19, Linea=39, No se encontr\xf3 el subprograma 5"},
    Row{"llamar", "Error: 19, Linea=40, No se encontr\xf3 el subprograma \n"},  // the name is whatever follows
    Row{"i <- zz(1)", "Error: 19, Linea=39, No se encontr\xf3 el subprograma zz"},
    Row{"i <- p(1, i)", "Error: 20, Linea=39, El subprograma p debe ser una funci\xf3n"},
    Row{"x <- aleatorio", "Error: 22, Linea=40, Variable aleatorio no ha sido declarada"},
    Row{"p(1, i)", "Error: 22, Linea=39, Variable p no ha sido declarada"},
    Row{"llamar p(1, i", "Error: 16, Linea=40, Se esperaba ')'"},
    Row{"i <- f(s", "Error: 16, Linea=40, Se esperaba ')'"},
    Row{"llamar p(zz)", "Error: 22, Linea=39, Variable zz no ha sido declarada"},
    Row{"llamar f(s) + 1", "Error: 1, Linea=39, Se esperaba fin de linea"},
    Row{"llamar ir_a(fa, 1)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"i <- posicion_actual(fa)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"i <- valor_ascii(65)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"ch <- car(ch)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"i <- longitud(5)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"bo <- fda(i)", "Error: 30, Linea=39, Tipo de datos imcompatible en paso de par\xe1metros"},
    Row{"llamar limpiar_pantalla(1)",
        "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma limpiar_pantalla"},
    Row{"x <- aleatorio(1)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma aleatorio"},
    Row{"llamar ir_a(fb)", "Error: 31, Linea=39, Cantidad incorrecta de par\xe1metros, en llamada a subprograma ir_a"}));

// A var parameter is the variable itself, in both builds: one variable may be
// given to several parameters of a call and named by the subprogram. Refused
// only where a funcion changes it through a var parameter and the statement
// names it again where the order of the two is left open. The statements start
// on line 21.
const char* const kSharing =
    "registro R\n"
    "entero n\n"
    "fin registro\n"
    "arreglo[3] de entero v\n"
    "entero x, k\n"
    "R r\n"
    "funcion f(var entero a, entero b): entero\n"
    "inicio\n"
    "retorne 1\n"
    "fin\n"
    "procedimiento p(var arreglo[3] de entero a, arreglo[3] de entero b, var R c, R d)\n"
    "inicio\n"
    "fin\n"
    "procedimiento usa(var entero a)\n"
    "inicio\n"
    "k <- f(x, 2)\n"
    "fin\n"
    "procedimiento dos(var arreglo[3] de entero a, var entero b)\n"
    "inicio\n"
    "fin\n";

class SharedArguments : public testing::TestWithParam<Row> {};

TEST_P(SharedArguments, AreRefusedOnlyWhereTheOrderIsOpen) {
    const Row& row = GetParam();
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kSharing, row.source)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedArguments, testing::Values(
    // the assigned variable itself is written after the call, in both builds
    Row{"x <- f(x, 1)", "\tx = f(x, 1);\n"},
    Row{"v[1] <- f(v[2], k)", "\tv[0] = f(v[1], k);\n"},
    Row{"si f(x, 1) > 0 entonces\nescriba x\nfin si", "\tif (f(x, 1) > 0) {\n\t\tcprintf(\"%d\", x);\n\t}\n"},
    // the other arguments of the call are read before its body runs
    Row{"k <- f(x, x)", "\tk = f(x, x);\n"},
    Row{"k <- f(v[1], v[2])", "\tk = f(v[0], v[1]);\n"},
    Row{"k <- x + f(x, 1)", "Error: 106, Linea=21, La variable x se pasa a un par\xe1metro por referencia y se usa otra vez en la misma sentencia"},
    // (found at the line end, counted as every error found there is)
    Row{"k <- f(x, 1) + x", "Error: 106, Linea=22, La variable x se pasa a un par\xe1metro por referencia y se usa otra vez en la misma sentencia"},
    Row{"v[x] <- f(x, 1)", "Error: 106, Linea=21, La variable x se pasa a un par\xe1metro por referencia y se usa otra vez en la misma sentencia"},
    Row{"k <- f(x, f(x, 1))", "Error: 106, Linea=21, La variable x se pasa a un par\xe1metro por referencia y se usa otra vez en la misma sentencia"},
    // a value arreglo given with a var parameter of the same variable is a copy
    Row{"llamar p(v, v, r, r)", "\tp(v, __pseudokit::ArregloArgument<int[3]>(v), r, r);\n"},
    // the subprogram may name the variable it is given, itself or through what it calls
    Row{"llamar usa(x)", "\tusa(x);\n"},
    Row{"llamar usa(k)", "\tusa(k);\n"},
    // an arreglo and a number of it given to two var parameters
    Row{"llamar dos(v, v[1])", "\tdos(v, v[0]);\n"},
    Row{"llamar dos(v, v[x])", "\tdos(v, v[x - 1]);\n"}));

}  // namespace
