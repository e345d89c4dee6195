// The Ada text of every construct, in-process: the program skeleton, the
// declarations, the statements, input and output, expressions, references and
// calls. Where the plain text would not build or would run otherwise than the
// C++ build, the row holds the form that does (and says so).

#include <gtest/gtest.h>

#include <string>

#include "ada/ada_backend.h"
#include "ada_translation.h"
#include "support/run_program.h"

namespace {

using adatest::declarationsOrError;
using adatest::expressionOrError;
using adatest::mainBodyOrError;
using adatest::program;
using adatest::translateAda;

// One parameter row of the declaration and statement suites. The name is the suffix gtest shows
// for the row, through rowName. The source is a whole program. The expected value is the exact
// text the helper returns, which is the error line when translation fails.
struct Row {
    std::string name;
    std::string source;
    std::string expected;
};
// gtest finds this overload for the row's type and prints only the name. A failing row is then
// reported by its name, not by the bytes of its source and expected text.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// A row of the expression suites. The expression is translated alone, against the declarations of
// kExprVariables. Plain C strings suffice because every row holds literals.
struct ExprRow {
    const char* name;
    const char* expression;
    const char* expected;
};
// As for Row, a failure message names the row and nothing more.
void PrintTo(const ExprRow& r, std::ostream* os) { *os << r.name; }

// The name generator for every INSTANTIATE_TEST_SUITE_P here. The row's name becomes the test's
// name, so names within one instantiation must differ and hold only letters, digits and
// underscores, as gtest requires.
template <class R>
std::string rowName(const testing::TestParamInfo<R>& info) { return info.param.name; }

// ---- the program skeleton

TEST(AdaSkeleton, OneStatementProgramIsTheWholeFile) {
    // The second argument is the source file's base name, which becomes the procedure's name.
    // Error, output, code and line all come back in one Translation.
    adatest::Translation t = translateAda("inicio\n   llamar nueva_linea\nfin\n", "Hola");
    EXPECT_EQ(t.error, "");
    // The whole file is one context clause for Text_IO, an empty line, the procedure with an empty
    // declarative part, and the main block marked by the comment "--principal".
    EXPECT_EQ(t.output,
              "with Ada.Text_IO; use Ada.Text_IO;\n"
              "\n"
              "procedure Hola is\n"
              "\n"
              "begin --principal\n"
              "\tNew_Line;\n"
              "end Hola;\n");
}

// Nothing but the program: the seven lines of the smallest program that writes.
TEST(AdaSkeleton, HolaIsSevenLines) {
    // escriba alone adds no New_Line, so the output ends with the Put. The next test differs
    // because the example's second statement writes the line end.
    adatest::Translation t = translateAda("inicio\n   escriba \"hola\"\nfin\n", "Hola");
    EXPECT_EQ(t.error, "");
    EXPECT_EQ(t.output,
              "with Ada.Text_IO; use Ada.Text_IO;\n"
              "\n"
              "procedure Hola is\n"
              "\n"
              "begin --principal\n"
              "\tPut(\"hola\");\n"
              "end Hola;\n");
}

// The example hola.txt: the same lines, with the line end its second statement writes.
TEST(AdaSkeleton, HolaExampleIsTheSpecifiedLines) {
    // PSEUDO_EXAMPLES_DIR is a string literal joined at compile time with the file name, so the
    // example is read from that directory.
    adatest::Translation t = translateAda(testsupport::readFile(PSEUDO_EXAMPLES_DIR "/hola.txt"), "hola");
    EXPECT_EQ(t.error, "");
    EXPECT_EQ(t.output,
              "with Ada.Text_IO; use Ada.Text_IO;\n"
              "\n"
              "procedure hola is\n"
              "\n"
              "begin --principal\n"
              "\tPut(\"Hola, mundo\");\n"
              "\tNew_Line;\n"
              "end hola;\n");
}

// A program in pantalla.adb, which GNAT would take for the body of the unit
// Pantalla, names the screen by the unit Pantalla renames.
TEST(AdaSkeleton, AProgramNamedPantallaNamesTheScreenInFull) {
    // One source under two file names. Only the name pantalla changes the context clause, and it
    // gives the procedure the name pantalla_1.
    const char* source = "inicio\nllamar limpiar_pantalla\nfin\n";
    EXPECT_NE(translateAda(source, "pantalla").output.find(
                  "with Pseudo.Pantalla; use Pseudo.Pantalla;\n\nprocedure pantalla_1 is\n"),
              std::string::npos);
    // Any other name keeps the short unit name Pantalla in both the with clause and the use
    // clause.
    EXPECT_NE(translateAda(source, "Juego").output.find("with Pantalla; use Pantalla;\n\nprocedure Juego is\n"),
              std::string::npos);
}

// The kit's readings reach the program's Get(V) through one renaming each,
// written once and only for the kinds the program reads.
TEST(AdaSkeleton, ConsoleReadingsAreRenamingsOfTheKit) {
    // Five kinds are read. Integer is read three times: twice in p and once in the main block. The
    // main block reads in the order s, b, c, x, a.
    adatest::Translation t = translateAda(
        "entero a\nreal x\ncaracter c\nbooleano b\ncadena[5] s\n"
        "procedimiento p\ninicio\nlea a, a\nfin\ninicio\nlea s, b, c, x, a\nfin\n");
    EXPECT_EQ(t.error, "");
    // The renamings come in a fixed order by kind: Integer, Float, Character, Boolean, then the
    // line reading. That order does not follow the order of the readings. Each is written once,
    // before the first variable.
    const std::string head =
        "procedure Prueba is\n"
        "procedure Get(Item : out Integer; Width : Ada.Text_IO.Field := 0) renames Pseudo.Consola.Get;\n"
        "procedure Get(Item : out Float; Width : Ada.Text_IO.Field := 0) renames Pseudo.Consola.Get;\n"
        "procedure Get(Item : out Character) renames Pseudo.Consola.Get;\n"
        "procedure Get(Item : out Boolean) renames Pseudo.Consola.Get;\n"
        "procedure Get_Line(Item : in out String; Size : Integer) renames Pseudo.Consola.Get_Line;\n"
        "a : Integer := 0;\n";
    // The kit's unit gets a with clause but no use clause, so Get and Get_Line reach it only
    // through the renamings above.
    EXPECT_NE(t.output.find("with Pseudo.Consola;\n\n" + head), std::string::npos) << t.output;
    // Get_Line takes the cadena's size plus one: for cadena[5] s that is 5 + 1 = 6, the room for
    // the terminating character of value 0. The calls keep the source's order.
    EXPECT_NE(t.output.find("\tGet_Line(s, 6);\n\tGet(b);\n\tGet(c);\n\tGet(x);\n\tGet(a);\n"), std::string::npos)
        << t.output;

    // With a single kind read, only that kind's renaming is written. The character variable starts
    // at Character'Val(0).
    adatest::Translation one = translateAda("caracter c\ninicio\nlea c\nfin\n");
    EXPECT_NE(one.output.find("with Pseudo.Consola;\n\nprocedure Prueba is\n"
                              "procedure Get(Item : out Character) renames Pseudo.Consola.Get;\nc : Character := Character'Val(0);\n"),
              std::string::npos)
        << one.output;
}

// Text that may hold letters beyond ASCII reaches the console through the kit's
// Put, which writes it in the user's encoding: a renaming for each kind written,
// and none for ASCII literals, numbers and booleanos.
TEST(AdaSkeleton, ConsoleWritingsOfTextBeyondAsciiAreRenamingsOfTheKit) {
    const std::string character = "procedure Put(Item : Character) renames Pseudo.Consola.Put;\n";
    const std::string cadena = "procedure Put(Item : String) renames Pseudo.Consola.Put;\n";
    // Each case holds statements for the main block and the renamings expected right after the
    // procedure line. The Character renaming precedes the String one, as the last case shows even
    // though its string is written first.
    const struct {
        const char* statements;
        std::string renamings;
    } cases[] = {
        {"escriba \"Hola mundo\", 'x', n, 1.5, verdadero", ""},
        {"escriba \"a\xf1o\"", cadena},
        {"escriba '\xf1'", character},
        {"escriba s", cadena},
        {"escriba c", character},
        {"escriba s + \"x\", c", character + cadena},
    };
    // Every case is wrapped in the same program declaring n, c and s. The first declaration after
    // any renamings is therefore always n.
    for (const auto& c : cases) {
        adatest::Translation t =
            translateAda(std::string("entero n\ncaracter c\ncadena[5] s\ninicio\n") + c.statements + "\nfin\n");
        EXPECT_EQ(t.error, "") << c.statements;
        // Without renamings, the procedure line directly follows the empty line that ends the
        // context clauses. With them, the Pseudo.Consola clause comes first, and the renamings sit
        // between the procedure line and n.
        const std::string head = c.renamings.empty() ? "\nprocedure Prueba is\nn : Integer"
                                                     : "with Pseudo.Consola;\n\nprocedure Prueba is\n" + c.renamings + "n : Integer";
        EXPECT_NE(t.output.find(head), std::string::npos) << c.statements << "\n" << t.output;
        // The ASCII-only case must not mention the kit anywhere in the file, not merely lack the
        // renamings.
        if (c.renamings.empty()) {
            EXPECT_EQ(t.output.find("Pseudo.Consola"), std::string::npos) << t.output;
        }
    }
}

TEST(AdaSkeleton, ProcedureIsNamedAfterTheSourceFile) {
    // The source has an empty main block, and the second argument names the procedure.
    adatest::Translation t = translateAda("inicio\nfin\n", "Suma");
    EXPECT_NE(t.output.find("\nprocedure Suma is\n"), std::string::npos) << t.output;
    EXPECT_NE(t.output.find("\nend Suma;\n"), std::string::npos) << t.output;
    // An empty main block still holds a statement.
    EXPECT_NE(t.output.find("begin --principal\n\tnull;\nend Suma;\n"), std::string::npos) << t.output;
}

TEST(AdaSkeleton, ContextClausesFollowWhatTheProgramUses) {
    // Each case is a program plus the context clauses expected between the Text_IO clause and the
    // empty line before the procedure, in the order the translator writes them.
    struct Case {
        const char* source;
        const char* clauses;  // after the Text_IO line, before the empty line
    };
    const Case cases[] = {
        {"entero a\ncadena[5] s\ninicio\nfin\n",
         "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n"
         "with Ada.Strings; use Ada.Strings;\n"
         "with Ada.Strings.Maps; use Ada.Strings.Maps;\n"
         "with Ada.Strings.Fixed; use Ada.Strings.Fixed;\n"},
        {"real x\ninicio\nfin\n", "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\n"},
        // Integer literals alone name no integer package...
        {"inicio\nllamar posicionar_cursor(10, 5)\nfin\n", "with Pantalla; use Pantalla;\n"},
        // ...unless one is written on the console.
        {"inicio\nescriba 1 + 2\nfin\n", "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n"},
        {"inicio\nescriba 7 / 2\nfin\n", "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\n"},
        {"real x\ninicio\nx <- aleatorio()\nfin\n",
         "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\n"
         "with Ada.Numerics.Float_Random; use Ada.Numerics.Float_Random;\n"},
        {"caracter c\ninicio\nc <- obtener_caracter()\nfin\n", "with Pantalla; use Pantalla;\n"},
        // The kit's units, where the program uses them.
        {"tipo T es archivo secuencial\nT f\ninicio\ncerrar f\nfin\n", "with Pseudo.Archivos; use Pseudo.Archivos;\n"},
        {"tipo T es archivo secuencial\ntipo D es archivo de caracter\nT f\nD g\ninicio\nfin\n",
         "with Pseudo.Archivos.Directos; use Pseudo.Archivos;\n"},
        {"real x\ninicio\nx <- 2 ^ 0.5\nfin\n",
         "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\nwith Pseudo.Numeros;\n"},
        {"booleano b\ninicio\nlea b\nfin\n", "with Pseudo.Consola;\n"},
        {"entero a\ninicio\nlea a\nllamar limpiar_pantalla\na <- a y 1\nfin\n",
         "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\nwith Pantalla; use Pantalla;\n"
         "with Pseudo.Consola;\nwith Pseudo.Numeros;\n"},
        // Pseudo.Errores where a check of Ada can fail: an index, entero arithmetic
        // on a variable, div and mod, a real made an entero, a function that ends
        // without retorne.
        {"arreglo[3] de caracter v\ninicio\nv[1] <- 'a'\nfin\n", "with Pseudo.Errores;\n"},
        {"funcion f(caracter c): caracter\ninicio\nretorne c\nfin\ninicio\nfin\n", "with Pseudo.Errores;\n"},
        {"procedimiento p(caracter c)\ninicio\nfin\ninicio\nllamar p('a')\nfin\n", ""},
        {"entero a\ninicio\nescriba a + 1\nfin\n",
         "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\nwith Pseudo.Errores;\n"},
        {"inicio\nescriba 7 mod 2 * 3\nfin\n", "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n"},
        {"inicio\nescriba 7 div 0\nfin\n",
         "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\nwith Pseudo.Errores;\n"},
        {"real x\ninicio\nescriba car(x)\nfin\n",
         "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\nwith Pseudo.Consola;\nwith Pseudo.Errores;\n"},
        // A real division whose divisor is no number other than 0 (also 1 / 0,
        // between numbers) goes through the kit's, and can fail.
        {"real x\ninicio\nescriba x / x\nfin\n",
         "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\nwith Pseudo.Numeros;\nwith Pseudo.Errores;\n"},
        {"inicio\nescriba 1 / 0\nfin\n",
         "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\nwith Pseudo.Numeros;\nwith Pseudo.Errores;\n"},
        {"entero a\nreal x\ninicio\nx <- a\nescriba -x, x * a, a / 2\nfin\n",
         "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\nwith Ada.Float_Text_IO; use Ada.Float_Text_IO;\n"},
    };
    // Only the head of the file, up to the procedure line, is compared, so the cases need not
    // spell out their bodies.
    for (const Case& c : cases) {
        adatest::Translation t = translateAda(c.source);
        ASSERT_EQ(t.error, "") << c.source;
        // With no base name given, the procedure is called Prueba, as this expected head assumes.
        std::string expected = std::string(adatest::kTextIOClause) + c.clauses + "\nprocedure Prueba is\n";
        EXPECT_EQ(t.output.substr(0, expected.size()), expected) << c.source;
    }
}

// The generator is declared after the type declarations and before the variables.
// inicializar_aleatorio becomes a Reset on that generator.
TEST(AdaSkeleton, RandomGeneratorFollowsTheTypes) {
    adatest::Translation t = translateAda("tipo N es entero\nreal x\ninicio\nllamar inicializar_aleatorio\nfin\n");
    EXPECT_NE(t.output.find("procedure Prueba is\nsubtype N is Integer;\nRandom_Gen : Generator;\nx : Float := 0.0;\n\n"
                            "begin --principal\n\tReset( Random_Gen );\n"),
              std::string::npos)
        << t.output;
}

TEST(AdaSkeleton, AnErrorLeavesOnlyTheFirstClause) {
    adatest::Translation empty = translateAda("");
    EXPECT_EQ(empty.code, 32);
    EXPECT_EQ(empty.line, 0);
    EXPECT_EQ(empty.output, adatest::kTextIOClause);

    // The error is in the main block, after declarations that translated without error. Even so,
    // nothing of those declarations stays in the output.
    adatest::Translation late = translateAda("entero a\nreal b\ninicio\na <- \nfin\n");
    EXPECT_EQ(late.code, 21);
    EXPECT_EQ(late.output, adatest::kTextIOClause);
}

// program wraps the statement in a source with no declarations. mainBodyOrError returns only the
// statements of the main block.
TEST(AdaSkeleton, SourceTextIsCopiedAsWritten) {
    // A percent sign is no format character in Ada: the text keeps the source's.
    EXPECT_EQ(mainBodyOrError(program("", "escriba \"50%% y 3%\"")), "\tPut(\"50%% y 3%\");\n");
}

// ---- declarations

class AdaDeclarations : public testing::TestWithParam<Row> {};
// declarationsOrError gives the text between the procedure line and the main block, ending in an
// empty line, or else the translator's error line. Each row compares it whole.
TEST_P(AdaDeclarations, Text) { EXPECT_EQ(declarationsOrError(GetParam().source), GetParam().expected); }

// A cadena[N] takes N + 1 characters, so cadena[20] becomes string(1..21), all of value 0. Nested
// arrays get one nested others aggregate for each level.
INSTANTIATE_TEST_SUITE_P(Lines, AdaDeclarations, testing::Values(
    // Program variables start at zero, as the C++ build's global variables do;
    // a record's fields have zeros as defaults.
    Row{"Integers", "entero a, b\ninicio\nfin\n", "a, b : Integer := 0;\n\n"},
    Row{"Cadena", "cadena[20] nombre\ninicio\nfin\n", "nombre : string(1..21) := (others => Character'Val(0));\n\n"},
    Row{"ArrayInPlace", "arreglo[3,4] de real m\ninicio\nfin\n",
        "m : array(1..3,1..4) of Float := (others => (others => 0.0));\n\n"},
    Row{"ArrayOfCadenas", "arreglo[2] de cadena[9] v\ninicio\nfin\n",
        "v : array(1..2) of string(1..10) := (others => (others => Character'Val(0)));\n\n"},
    Row{"Record", "registro Punto\nentero x, w\nfin registro\nPunto p\ninicio\nfin\n",
        "type Punto is record\n\tx, w : Integer := 0;\nend record;\np : Punto;\n\n"},
    Row{"ReservedName", "entero loop\ninicio\nfin\n", "loop_1 : Integer := 0;\n\n"},
    Row{"ReservedRecordAndField", "registro record\nentero end\nfin registro\nrecord type\ninicio\nfin\n",
        "type record_1 is record\n\tend_1 : Integer := 0;\nend record;\ntype_1 : record_1;\n\n"},
    Row{"NoVariablesStillAnEmptyLine", "tipo T es entero\ninicio\nfin\n", "subtype T is Integer;\n\n"},
    // A record needs a component; "null;" stands for none.
    Row{"RecordWithoutFields", "registro Vacio\nfin registro\ninicio\nfin\n",
        "type Vacio is record\n\tnull;\nend record;\n\n"}), rowName<Row>);

// Array types become types and other named types become subtypes. A file of a kind instantiates
// Pseudo.Archivos.Directos once per element type. An element type with no name first gets a
// generated subtype or type.
INSTANTIATE_TEST_SUITE_P(NamedTypes, AdaDeclarations, testing::Values(
    Row{"ArrayType", "tipo Tabla es arreglo[10] de entero\ninicio\nfin\n",
        "type Tabla is array(1..10) of Integer;\n\n"},
    // Ada has no "type X is Integer": a subtype keeps the values mixable.
    Row{"ScalarSubtype", "tipo Edad es entero\nEdad e\ninicio\nfin\n", "subtype Edad is Integer;\ne : Edad := 0;\n\n"},
    Row{"CadenaSubtype", "tipo Nombre es cadena[10]\ninicio\nfin\n", "subtype Nombre is string(1..11);\n\n"},
    Row{"RecordSubtype", "registro P\nentero x\nfin registro\ntipo Q es P\ninicio\nfin\n",
        "type P is record\n\tx : Integer := 0;\nend record;\nsubtype Q is P;\n\n"},
    Row{"NamedOfNamed", "tipo A es real\ntipo B es A\ninicio\nfin\n", "subtype A is Float;\nsubtype B is A;\n\n"},
    // Arrays of one shape share one type, so they can be assigned and passed.
    Row{"SecondArrayTypeOfAShape", "tipo A es arreglo[3] de entero\ntipo B es arreglo[3] de entero\ninicio\nfin\n",
        "type A is array(1..3) of Integer;\nsubtype B is A;\n\n"},
    Row{"TextFile", "tipo Texto es archivo secuencial\nTexto f\ninicio\nfin\n",
        "subtype Texto is Text_File;\nf : Texto;\n\n"},
    Row{"TypedFile", "tipo Datos es archivo de real\nDatos f, g\ninicio\nfin\n",
        "package Pkg_Arch_Float is new Pseudo.Archivos.Directos(Float);\nuse Pkg_Arch_Float;\n"
        "subtype Datos is Pkg_Arch_Float.FILE_TYPE;\nf, g : Pkg_Arch_Float.FILE_TYPE;\n\n"},
    // One package per element type, whatever name the element type has.
    Row{"OnePackagePerElementType",
        "tipo Edad es entero\ntipo A es archivo de entero\ntipo B es archivo de Edad\ninicio\nfin\n",
        "subtype Edad is Integer;\npackage Pkg_Arch_Integer is new Pseudo.Archivos.Directos(Integer);\n"
        "use Pkg_Arch_Integer;\nsubtype A is Pkg_Arch_Integer.FILE_TYPE;\n"
        "subtype B is Pkg_Arch_Integer.FILE_TYPE;\n\n"},
    Row{"FileOfCadenas", "tipo D es archivo de cadena[5]\ninicio\nfin\n",
        "subtype Xemo_Cadena_6 is String(1..6);\npackage Pkg_Arch_Xemo_Cadena_6 is new "
        "Pseudo.Archivos.Directos(Xemo_Cadena_6);\nuse Pkg_Arch_Xemo_Cadena_6;\n"
        "subtype D is Pkg_Arch_Xemo_Cadena_6.FILE_TYPE;\n\n"},
    Row{"FileOfArrays", "tipo D es archivo de arreglo[2] de real\ninicio\nfin\n",
        "type Xemo_Arreglo_1 is array(1..2) of Float;\npackage Pkg_Arch_Xemo_Arreglo_1 is new "
        "Pseudo.Archivos.Directos(Xemo_Arreglo_1);\nuse Pkg_Arch_Xemo_Arreglo_1;\n"
        "subtype D is Pkg_Arch_Xemo_Arreglo_1.FILE_TYPE;\n\n"}), rowName<Row>);

// An array inside a record, inside another array or in a parameter list needs a named type. The
// translator declares one ahead under a generated name, unless a named type of the same shape
// already exists, as FieldSharesTheNamedType shows.
INSTANTIATE_TEST_SUITE_P(ArraysByName, AdaDeclarations, testing::Values(
    // A component, an element or a parameter takes an array type by name.
    Row{"ArrayField", "registro R\narreglo[3] de entero v\nfin registro\ninicio\nfin\n",
        "type Xemo_Arreglo_1 is array(1..3) of Integer;\ntype R is record\n\tv : Xemo_Arreglo_1 := (others => 0);\nend record;\n\n"},
    Row{"ArrayOfArrays", "arreglo[2] de arreglo[3] de entero m\ninicio\nfin\n",
        "type Xemo_Arreglo_1 is array(1..3) of Integer;\nm : array(1..2) of Xemo_Arreglo_1 := (others => (others => 0));\n\n"},
    Row{"FieldSharesTheNamedType", "tipo T es arreglo[3] de entero\nregistro R\narreglo[3] de entero v\nfin registro\ninicio\nfin\n",
        "type T is array(1..3) of Integer;\ntype R is record\n\tv : T := (others => 0);\nend record;\n\n"},
    Row{"ArrayParameter", "procedimiento p(arreglo[2] de real a)\ninicio\nfin\ninicio\nfin\n",
        "\ntype Xemo_Arreglo_1 is array(1..2) of Float;\nprocedure p(a:Xemo_Arreglo_1) is\nbegin\n\tnull;\nend p;\n\n"}), rowName<Row>);

// Subprogram text opens with an empty line. A cadena[30] parameter arrives as an unconstrained
// String under another name. It is copied into a local of at least 31 characters, padded with the
// character of value 0, under the source's name.
INSTANTIATE_TEST_SUITE_P(Subprograms, AdaDeclarations, testing::Values(
    Row{"FunctionHeader", "funcion suma(entero a, var entero b) : entero\ninicio\nretorne a + b\nfin\ninicio\nfin\n",
        "\nfunction suma(a:Integer; b: in out Integer) return Integer is\nbegin\n\treturn (a + b);\nend suma;\n\n"},
    Row{"ProcedureWithoutParameters", "procedimiento limpiar\ninicio\nllamar limpiar_pantalla\nfin\ninicio\nfin\n",
        "\nprocedure limpiar is\nbegin\n\tClear_Screen;\nend limpiar;\n\n"},
    Row{"ParameterTypes", "procedimiento p(var real x, cadena[30] s, caracter c)\ninicio\nfin\ninicio\nfin\n",
        "\nprocedure p(x: in out Float; Xemo_Param_s:String; c:Character) is\n"
        "\ts : String := Head(Xemo_Param_s, Integer'Max(31, Xemo_Param_s'Length + 1), Character'Val(0));\nbegin\n\tnull;\nend p;\n\n"},
    Row{"LocalsAfterOneTab", "procedimiento p\nentero i\ncadena[3] s\ninicio\nfin\ninicio\nfin\n",
        "\nprocedure p is\n\ti : Integer;\n\ts : string(1..4);\nbegin\n\tnull;\nend p;\n\n"},
    // Ada's "in" parameters are constants: one the body assigns is a local copy.
    Row{"AssignedValueParameter", "procedimiento p(entero n)\ninicio\nn <- n + 1\nfin\ninicio\nfin\n",
        "\nprocedure p(Xemo_Param_n:Integer) is\n\tn : Integer := Xemo_Param_n;\nbegin\n\tn := n + 1;\nend p;\n\n"},
    Row{"CadenaResult", "funcion f: cadena[10]\ninicio\nretorne \"x\"\nfin\ninicio\nfin\n",
        "\nfunction f return String is\nbegin\n\treturn (\"x\");\nend f;\n\n"},
    Row{"EmptyParenthesesAreATypeError", "procedimiento p()\ninicio\nfin\ninicio\nfin\n",
        "Error: 12, Linea=0, Se esperaba un tipo de datos"},
    Row{"TwoSubprogramsWithoutEmptyLines",
        "procedimiento a\ninicio\nfin\nprocedimiento b\ninicio\nllamar a\nfin\ninicio\nfin\n",
        "\nprocedure a is\nbegin\n\tnull;\nend a;\n\nprocedure b is\nbegin\n\ta;\nend b;\n\n"}), rowName<Row>);

// ---- statements

class AdaStatements : public testing::TestWithParam<Row> {};
// mainBodyOrError gives the statements between "begin --principal" and the end of the procedure,
// each after one TAB, or else the translator's error line.
TEST_P(AdaStatements, Text) { EXPECT_EQ(mainBodyOrError(GetParam().source), GetParam().expected); }

// The declarations shared by every STMT row. The cadenas of 10 and 4 characters are stored in 11
// and 5, the lengths the assignment rows expect.
const char* const kVariables =
    "entero a, n, i\nreal x\ncadena[10] s\ncadena[4] t\ncaracter c, letra\nbooleano b\narreglo[3] de entero v\n";

// Puts the statements into the main block of a program declaring kVariables.
std::string withVariables(const char* statements) { return program(kVariables, statements); }

// Builds a Row from a name, the main block's statements and the expected statements text.
#define STMT(name, statements, expected) Row{name, withVariables(statements), expected}

// An assigned cadena gets the source value up to its first character of value 0, padded by Head to
// the target's length, which is 11 for s. For t, of length 5, Head keeps 4 characters and the
// character of value 0 is appended, so "larguisimo" becomes "larg" followed by it.
INSTANTIATE_TEST_SUITE_P(Assignment, AdaStatements, testing::Values(
    STMT("RealToEntero", "a <- 3.7", "\ta := Integer(Float'Truncation(3.7));\n"),  // C truncates towards zero
    STMT("EnteroToReal", "x <- a", "\tx := Float(a);\n"),
    STMT("Entero", "a <- n + 1", "\ta := n + 1;\n"),
    STMT("CadenaLiteral", "s <- \"hola\"", "\ts := Head(\"hola\", 11, character'val(0));\n"),
    STMT("CadenaFromShorter", "s <- t", "\ts := Head(t(1..Index(t, To_Set(character'val(0))) - 1), 11, character'val(0));\n"),
    // A longer value keeps what fits and the character of value 0 after it.
    STMT("CadenaFromLonger", "t <- s", "\tt := Head(s(1..Index(s, To_Set(character'val(0))) - 1), 4, character'val(0)) & character'val(0);\n"),
    STMT("CadenaLongLiteral", "t <- \"larguisimo\"", "\tt := Head(\"larguisimo\", 4, character'val(0)) & character'val(0);\n"),
    STMT("Caracter", "c <- 'x'", "\tc := 'x';\n"),
    STMT("CaracterControl", "c <- '\t'", "\tc := Character'Val(9);\n"),
    STMT("Booleano", "b <- verdadero", "\tb := True;\n"),
    STMT("Element", "v[2] <- a", "\tv(2) := a;\n")), rowName<Row>);

// Each nesting level adds one TAB. An empty branch becomes null, since an Ada branch needs a
// statement.
INSTANTIATE_TEST_SUITE_P(Control, AdaStatements, testing::Values(
    STMT("Si", "si a > 0 entonces\na <- 1\nsino\na <- 2\nfin si",
         "\tif a > 0 then\n\t\ta := 1;\n\telse\n\t\ta := 2;\n\tend if;\n"),
    STMT("EmptySi", "si b entonces\nsino\nfin si", "\tif b then\n\t\tnull;\n\telse\n\t\tnull;\n\tend if;\n"),
    STMT("Mientras", "mientras a < 10 haga\na <- a + 1\nfin mientras",
         "\twhile a < 10 loop\n\t\ta := a + 1;\n\tend loop;\n"),
    STMT("Repita", "repita\na <- a - 1\nhasta a = 0", "\tloop\n\t\ta := a - 1;\n\t\texit when a = 0;\n\tend loop;\n"),
    // The loop variable is an ordinary variable: the body may change it and it
    // keeps its last value, so para is the assignments and the test it stands for.
    STMT("Para", "para i <- 1 hasta n haga\na <- a + i\nfin para",
         "\ti := 1;\n\twhile i <= n loop\n\t\ta := a + i;\n\t\texit when i = Integer'Last;\n\t\ti := i + 1;\n\tend loop;\n"),
    STMT("ParaOnElement", "para v[1] <- x hasta x * 2 haga\nfin para",
         "\tv(1) := Integer(Float'Truncation(x));\n\twhile Float(v(1)) <= x * Float(2) loop\n\t\texit when v(1) = Integer'Last;\n\t\tv(1) := v(1) + 1;\n\tend loop;\n"),
    STMT("Caso", "caso letra\n'a' -> 'z', 'A': a <- 1\nsino : a <- 2\nfin caso",
         "\tcase letra is\n\t\twhen 'a' .. 'z'|'A' =>\n\t\t\ta := 1;\n\t\twhen others =>\n\t\t\ta := 2;\n\tend case;\n"),
    STMT("CasoEndsWithOthers", "caso a\n1 -> 5: n <- 1\n7:\nfin caso",
         "\tcase a is\n\t\twhen 1 .. 5 =>\n\t\t\tn := 1;\n\t\twhen 7 =>\n\t\t\tnull;\n\t\twhen others =>\n\t\t\tnull;\n\tend case;\n"),
    // Ada's case needs a discrete selector and choices that do not overlap; the
    // first group whose label matches runs, as in the C++ build.
    STMT("CasoOnReal", "caso x\n1.5, 2. -> 3.0: a <- 1\nsino:\nfin caso",
         "\tif x = 1.5 or (x >= 2.0 and x <= 3.0) then\n\t\ta := 1;\n\telse\n\t\tnull;\n\tend if;\n"),
    STMT("CasoOverlapping", "caso a\n1 -> 5: n <- 1\n3: n <- 2\nfin caso",
         "\tif (a >= 1 and a <= 5) then\n\t\tn := 1;\n\telsif a = 3 then\n\t\tn := 2;\n\tend if;\n")), rowName<Row>);

// A return converts to the function's result type: a real becomes an entero by truncation, and an
// entero becomes a real through Float.
TEST(AdaStatements, ReturnsConvertBetweenEnteroAndReal) {
    EXPECT_EQ(declarationsOrError("funcion f(real r): entero\ninicio\nretorne r * 2\nfin\n"
                                  "funcion g(entero n): real\ninicio\nretorne n\nfin\ninicio\nfin\n"),
              "\nfunction f(r:Float) return Integer is\nbegin\n\treturn (Integer(Float'Truncation(r * Float(2))));\n"
              "end f;\n\nfunction g(n:Integer) return Float is\nbegin\n\treturn (Float(n));\nend g;\n\n");
    // A procedure returns with no value. A character result needs no conversion.
    EXPECT_EQ(declarationsOrError("procedimiento p\ninicio\nretorne\nfin\nfuncion c: caracter\ninicio\n"
                                  "retorne 'a'\nfin\ninicio\nfin\n"),
              "\nprocedure p is\nbegin\n\treturn;\nend p;\n\nfunction c return Character is\nbegin\n"
              "\treturn ('a');\nend c;\n\n");
}

// ---- console and files

const char* const kFiles =
    "tipo Texto es archivo secuencial\ntipo Reales es archivo de real\nregistro Reg\ncadena[5] s\nfin registro\n"
    "entero a, b, t\nreal x\ncadena[20] nombre, n\ncaracter c\nbooleano p\nTexto f\nReales g\nReg r\n";

// Puts main block statements into a program with kFiles: a text file f, a file of reals g, and a
// record r with a cadena field.
std::string withFiles(const char* statements) { return program(kFiles, statements); }

// Works like STMT, but with the file declarations.
#define IO(name, statements, expected) Row{name, withFiles(statements), expected}

// Reading a cadena passes its size plus one: 20 + 1 = 21. An entero is written with width 0. A
// real is written with Fore 0, Aft 6 and Exp 0, so six decimals and no exponent. A booleano is
// written as the word VERDADERO or FALSO.
INSTANTIATE_TEST_SUITE_P(Console, AdaStatements, testing::Values(
    IO("LeaNumbers", "lea a, b", "\tGet(a);\n\tGet(b);\n"),
    // The next line the user types, as the C++ build reads it.
    IO("LeaCadena", "lea nombre", "\tGet_Line(nombre, 21);\n"),
    IO("LeaCaracterAndBooleano", "lea c, p", "\tGet(c);\n\tGet(p);\n"),
    IO("Escriba", "escriba \"Total: \", t, x", "\tPut(\"Total: \");\n\tPut(t, 0);\n\tPut(x, 0, 6, 0);\n"),
    IO("EscribaCaracter", "escriba 'a', c", "\tPut('a');\n\tPut(c);\n"),
    IO("EscribaBooleano", "escriba p, a < b", "\tPut(if p then \"VERDADERO\" else \"FALSO\");\n"
                                                 "\tPut(if a < b then \"VERDADERO\" else \"FALSO\");\n"),
    IO("EscribaCadena", "escriba nombre", "\tPut(nombre(1..Index(nombre, To_Set(character'val(0))) - 1));\n")), rowName<Row>);

// A file opened with no mode is opened with In_File. The two orders of lectura and escritura give
// InOut_File and OutIn_File. A typed file read into a variable of another kind goes through a
// temporary of the file's element type, then a conversion.
INSTANTIATE_TEST_SUITE_P(Files, AdaStatements, testing::Values(
    IO("AbrirForWriting", "abrir \"datos.txt\" como f para escritura", "\tOpen(f, Out_File, \"datos.txt\");\n"),
    IO("AbrirByName", "abrir n como f", "\tOpen(f, In_File, n(1..Index(n, To_Set(character'val(0))) - 1));\n"),
    IO("AbrirBothWays", "abrir \"a\" como f para lectura, escritura\nabrir \"a\" como f para escritura, lectura",
       "\tOpen(f, InOut_File, \"a\");\n\tOpen(f, OutIn_File, \"a\");\n"),
    IO("Cerrar", "cerrar g", "\tClose(g);\n"),
    IO("LeerText", "leer f, a\nleer f, nombre\nleer f, r.s", "\tGet(f, a);\n\tGet_Line(f, nombre, 21);\n\tGet_Line(f, r.s, 6);\n"),
    IO("EscribirText", "escribir f, a\nescribir f, \"x\"\nescribir f, p", "\tPut(f, a);\n\tPut(f, \"x\");\n\tPut(f, p);\n"),
    IO("LeerTyped", "leer g, x", "\tRead(g, x);\n"),
    IO("LeerTypedIntoOtherKind", "leer g, a",
       "\tdeclare\n\t\tXemo_Registro : Float;\n\tbegin\n\t\tRead(g, Xemo_Registro);\n"
       "\t\ta := Integer(Float'Truncation(Xemo_Registro));\n\tend;\n"),
    IO("EscribirTyped", "escribir g, 3\nescribir g, x", "\tWrite(g, Float(3));\n\tWrite(g, x);\n")), rowName<Row>);

// ---- expressions

class AdaExpressions : public testing::TestWithParam<ExprRow> {};
// Declarations for every expression row: a record D with an array field and a cadena field,
// scalars of each kind, two cadenas, one- and two-dimensional arrays, and an array of records.
const char* const kExprVariables =
    "registro D\narreglo[3] de entero datos\ncadena[9] nombre\nfin registro\n"
    "entero a, b, c\nreal x\nbooleano p, q\ncadena[10] s, t\ncaracter ch\n"
    "arreglo[10] de entero v\narreglo[3, 4] de entero m\narreglo[2] de D w\nD r\n";
// expressionOrError returns the Ada text of the expression alone, or the error line.
TEST_P(AdaExpressions, Text) { EXPECT_EQ(expressionOrError(kExprVariables, GetParam().expression), GetParam().expected); }

// Parentheses appear only where the source's grouping needs them. Entero operands of a real
// operation get Float conversions, and a literal divisor other than 0 keeps Ada's own division.
INSTANTIATE_TEST_SUITE_P(Operators, AdaExpressions, testing::Values(
    ExprRow{"Precedence", "1 + 2 * 3", "1 + 2 * 3"},
    ExprRow{"Grouping", "(1 + 2) * 3", "(1 + 2) * 3"},
    ExprRow{"RightDifference", "a - (b - c)", "a - (b - c)"},
    // A real division by a number other than 0 written in the program is Ada's;
    // any other goes through the kit's, which stops the program on a divisor of 0.
    ExprRow{"QuotientByNumber", "a / 2", "Float(a) / Float(2)"},
    ExprRow{"QuotientOfProductByNumber", "a * b / 2", "Float(a * b) / Float(2)"},
    ExprRow{"QuotientByRealNumber", "x / 2.5 + a / 0.5 + x / -4", "x / 2.5 + Float(a) / 0.5 + x / Float((-4))"},
    ExprRow{"Quotient", "a / b", "Pseudo.Numeros.Division(Float(a), Float(b))"},
    ExprRow{"QuotientOfProduct", "a * b / c", "Pseudo.Numeros.Division(Float(a * b), Float(c))"},
    ExprRow{"QuotientByProduct", "a / (b * c)", "Pseudo.Numeros.Division(Float(a), Float(b * c))"},
    ExprRow{"QuotientOfReals", "x / (x / 2) / a", "Pseudo.Numeros.Division(Pseudo.Numeros.Division(x, x / Float(2)), Float(a))"},
    ExprRow{"QuotientByZero", "x / 0 + 1 / 0.0 + x / -0.0",
            "Pseudo.Numeros.Division(x, Float(0)) + Pseudo.Numeros.Division(Float(1), 0.0) + "
            "Pseudo.Numeros.Division(x, (-0.0))"},
    ExprRow{"Div", "7 div 2", "7 / 2"},
    // C's % keeps the sign of the dividend, as Ada's rem does.
    ExprRow{"Mod", "7 mod 2", "7 rem 2"},
    ExprRow{"MixedSum", "x + a", "x + Float(a)"},
    ExprRow{"MixedComparison", "a < x", "Float(a) < x"},
    ExprRow{"Power", "2 ^ 3", "2**3"},
    ExprRow{"PowerOfNegation", "-a ^ 2", "(-a)**2"},
    ExprRow{"NegatedSum", "-(a + b)", "(-(a + b))"},
    ExprRow{"NotComparison", "no (a = b)", "not (a = b)"},
    ExprRow{"NotVariable", "no p", "not p"},
    ExprRow{"OrThenAnd", "(p o q) y p", "(p or q) and p"},
    ExprRow{"AndAnd", "p y q y p", "(p and q) and p"},
    ExprRow{"NotEqual", "a <> b", "a /= b"},
    ExprRow{"CharacterComparison", "ch = 'z'", "ch = 'z'"},
    ExprRow{"Concatenation", "s + \"x\"", "s(1..Index(s, To_Set(character'val(0))) - 1) & \"x\""},
    ExprRow{"LiteralsJoin", "\"ab\" + \"cd\"", "\"abcd\""},
    ExprRow{"CadenaComparison", "s = t",
            "s(1..Index(s, To_Set(character'val(0))) - 1) = t(1..Index(t, To_Set(character'val(0))) - 1)"},
    ExprRow{"Car", "car(65)", "character'Val(65)"},
    // Two literals alone could be of any character or string type: the left one names its type.
    ExprRow{"CharacterLiterals", "'a' < 'b'", "Character'('a') < 'b'"},
    ExprRow{"StringLiterals", "\"a\" < \"b\"", "String'(\"a\") < \"b\""},
    ExprRow{"EmptyStringLiterals", "\"\" = \"\"", "String'(\"\") = \"\""},
    ExprRow{"ControlCharacterLiteral", "'\t' = 'a'", "Character'Val(9) = 'a'"},
    ExprRow{"OneLiteral", "'a' = ch", "'a' = ch"}), rowName<ExprRow>);

// ** is written where the exponent is an entero literal, as in x ^ 2 or (a + 1) ^ 2.
// Pseudo.Numeros.Potencia is used otherwise: for a variable, a real, or a power as exponent, as in
// 2 ^ 3 ^ 2. car of a variable is reduced mod 256, while car(65) is not.
INSTANTIATE_TEST_SUITE_P(Groupings, AdaExpressions, testing::Values(
    // Forms Ada's grammar or the C++ build's meaning needs.
    ExprRow{"DivByProduct", "a div (b * c)", "a / (b * c)"},
    ExprRow{"ProductByQuotient", "a * (b div c)", "a * (b / c)"},
    ExprRow{"RightSum", "a + (b + c)", "a + (b + c)"},
    ExprRow{"PowerChain", "2 ^ 3 ^ 2", "Pseudo.Numeros.Potencia(2, 3**2)"},
    ExprRow{"PowerOfSum", "(a + 1) ^ 2", "(a + 1)**2"},
    ExprRow{"PowerVariableExponent", "a ^ b", "Pseudo.Numeros.Potencia(a, b)"},
    ExprRow{"PowerRealExponent", "a ^ 0.5", "Pseudo.Numeros.Potencia(Float(a), 0.5)"},
    ExprRow{"RealPowerEntero", "x ^ 2", "x**2"},
    ExprRow{"NotNot", "no no p", "not (not p)"},
    ExprRow{"LogicalUnderComparison", "(p y q) = p", "(p and q) = p"},
    ExprRow{"ComparisonUnderComparison", "(a < b) = (b < c)", "(a < b) = (b < c)"},
    ExprRow{"YOnEnteros", "a y b", "Pseudo.Numeros.Y(a, b)"},
    ExprRow{"OOnEnteros", "a o b + 1", "Pseudo.Numeros.O(a, b) + 1"},
    ExprRow{"UnaryPlus", "+a", "a"},
    ExprRow{"RealLiteralPoint", "3.", "3.0"},
    ExprRow{"Verdadero", "verdadero y falso", "True and False"},
    ExprRow{"StringWithTab", "\"a\tb\"", "\"a\" & Character'Val(9) & \"b\""},
    // A Character alone would be no String.
    ExprRow{"StringOfOneTab", "\"\t\"", "\"\" & Character'Val(9)"},
    // Read as code page 1252, the file keeps its bytes in literals.
    ExprRow{"StringWithEuroSign", "\"5\x80\"", "\"5\x80\""},
    ExprRow{"Longitud", "longitud(s)", "String'(s(1..Index(s, To_Set(character'val(0))) - 1))'Length"},
    ExprRow{"LongitudLiteral", "longitud(\"hola\")", "String'(\"hola\")'Length"},
    ExprRow{"CarWraps", "car(a)", "character'Val((a) mod 256)"},
    ExprRow{"ValorAscii", "valor_ascii(ch)", "character'Pos(ch)"}), rowName<ExprRow>);

// Indexes use parentheses, and a real index is truncated. A cadena field read as a value is cut at
// its character of value 0, while an element of an array field is not.
INSTANTIATE_TEST_SUITE_P(References, AdaExpressions, testing::Values(
    ExprRow{"Index", "v[a]", "v(a)"},
    ExprRow{"TwoIndexes", "m[a, b + 1]", "m(a, b + 1)"},
    ExprRow{"RealIndexTruncates", "v[x]", "v(Integer(Float'Truncation(x)))"},
    ExprRow{"CadenaCharacter", "s[2]", "s(2)"},
    ExprRow{"Field", "r.nombre", "r.nombre(1..Index(r.nombre, To_Set(character'val(0))) - 1)"},
    ExprRow{"FieldOfElement", "w[1].datos[2]", "w(1).datos(2)"}), rowName<ExprRow>);

// Cursor positions are passed one less than written. A colour from a variable is reduced mod 16,
// while a literal colour is not. Moving to the start or the end of a file takes a different call
// for a typed file and a text file.
TEST(AdaCalls, BuiltinTexts) {
    const char* decls = "tipo A es archivo de entero\ntipo T es archivo secuencial\nA fb\nT fa\nentero j\n";
    EXPECT_EQ(mainBodyOrError(program(decls,
                                      "llamar limpiar_pantalla\nllamar posicionar_cursor(10, 5)\n"
                                      "llamar color_texto(4)\nllamar color_fondo(j)\nllamar nueva_linea\n"
                                      "llamar ir_a(fb, 3)\nllamar ir_a_inicio(fb)\nllamar ir_a_inicio(fa)\n"
                                      "llamar ir_a_fin(fb)\nllamar ir_a_fin(fa)\nj <- posicion_actual(fb)")),
              "\tClear_Screen;\n\tGoto_XY(10-1, 5-1);\n\tSet_Foreground(Color_Type'Val(4));\n"
              "\tSet_Background(Color_Type'Val((j) mod 16));\n\tNew_Line;\n\tSet_Index(fb, 3);\n"
              "\tSet_Index(fb, 1);\n\tReset(fa);\n\tSet_Index(fb, Size(fb) + 1);\n\tGo_To_End(fa);\n"
              "\tj := Index(fb);\n");
    // fda on a text file becomes End_Of_File on it.
    EXPECT_EQ(expressionOrError(decls, "fda(fa)"), "End_Of_File(fa)");
    // aleatorio draws from the generator declared as Random_Gen.
    EXPECT_EQ(expressionOrError("", "aleatorio()"), "Random(Random_Gen)");
}

// Arguments are converted to each parameter's type: the real r to Integer by truncation, and the
// entero i to Float.
TEST(AdaCalls, UserCalls) {
    const char* decls =
        "entero i\nreal r\ncadena[8] s\n"
        "funcion f: entero\ninicio\nretorne 1\nfin\n"
        "funcion Suma(entero a, real b): real\ninicio\nretorne a + b\nfin\n"
        "procedimiento p(var entero x, cadena[5] s)\ninicio\nfin\n";
    // A function without parameters is called by its name alone; the name is written as declared.
    EXPECT_EQ(expressionOrError(decls, "f() + suma(r, i)"), "Float(f) + Suma(Integer(Float'Truncation(r)), Float(i))");
    // Ada cannot call a function as a statement. The translator therefore keeps the result in a
    // constant inside a declare block whose body is null. A cadena argument is passed cut at its
    // character of value 0.
    EXPECT_EQ(mainBodyOrError(program(decls, "llamar p(i, s + \"!\")\nllamar f")),
              "\tp(i, s(1..Index(s, To_Set(character'val(0))) - 1) & \"!\");\n"
              "\tdeclare\n\t\tXemo_Resultado : constant Integer := f;\n\tbegin\n\t\tnull;\n\tend;\n");
}

}  // namespace

// ---- lines longer than GNAT reads

namespace long_lines {

// The columns GNAT counts for a line: a TAB goes to the next multiple of 8.
size_t columns(const std::string& line) {
    // As an example, "ab\tc" counts 2 columns, the TAB moves to 8, and c makes 9.
    size_t n = 0;
    for (char c : line) n = c == '\t' ? (n / 8 + 1) * 8 : n + 1;
    return n;
}

}  // namespace long_lines

// The limit equals the longest line's columns: one TAB (8) plus 14 characters makes 22. A line of
// exactly the limit is therefore left whole.
TEST(AdaLongLines, ShortLinesStayAsTheyAre) {
    // The longest line here has 22 columns, its TAB counting 8.
    const std::string text = "\tPut(\"ab cd\");\n\tx := a + b;\n";
    EXPECT_EQ(ada::withLongLinesBroken(text, 22), text);
}

// Each case is broken to at most 60 columns, and each continuation line starts with two TABs.
TEST(AdaLongLines, BrokenAtBlanksAndInsideLiterals) {
    struct Case {
        const char* line;
        const char* broken;
    };
    const size_t longest = 60;
    // In the first case the kept part counts 8 + 5 + 46 = 59 columns. Adding " + hhhh;" would
    // reach 67, so the break falls before that operator.
    const Case cases[] = {
        // Between terms, the rest one step further in.
        {"\tx := aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh;",
         "\tx := aaaa + bbbb + cccc + dddd + eeee + ffff + gggg\n\t\t+ hhhh;"},
        // A literal is closed and joined to its rest with "&", leaving room for what follows it.
        {"\tPut(\"abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\");",
         "\tPut(\"abcdefghijklmnopqrstuvwxyz0123\"\n\t\t& \"456789ABCDEFGHIJKLMNOPQR\"\n\t\t& \"STUVWXYZ\");"},
        // A character literal holding a quote opens no string; a doubled quote is one character.
        {"\tPut('\"'); Put(\"ab\"\"cdefghijklmnopqrstuvwxyz0123456789\");",
         "\tPut('\"');\n\t\tPut(\"ab\"\"cdefghijklmnopqrst\"\n\t\t& \"uvwxyz0123456789\");"},
        // An attribute's tick is no character literal.
        {"\tx := Character'Val(9) & Character'Val(10) & Character'Val(11) & Character'Val(12);",
         "\tx := Character'Val(9) & Character'Val(10) &\n\t\tCharacter'Val(11) & Character'Val(12);"},
    };
    // Each case is followed by a "\tnull;" line, which must come back unchanged: only the long
    // line is broken.
    for (const Case& c : cases) {
        std::string broken = ada::withLongLinesBroken(std::string(c.line) + "\n\tnull;\n", longest);
        EXPECT_EQ(broken, std::string(c.broken) + "\n\tnull;\n") << c.line;
        // Every line of the result is measured with columns, counting TABs as GNAT does, against
        // the limit.
        size_t start = 0;
        for (size_t end; (end = broken.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LE(long_lines::columns(broken.substr(start, end - start)), longest) << c.line;
    }
}
