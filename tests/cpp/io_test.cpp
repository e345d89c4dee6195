// Console input and output, retorne, and the file statements.

#include "translation_table.h"

namespace {

using cpptest::Row;

// The statements of a row start on line 39.
const char* const kDeclarations =
    "registro Persona\n"
    "cadena[19] nombre\n"
    "entero edad\n"
    "fin registro\n"
    "registro Otra\n"
    "entero k\n"
    "fin registro\n"
    "registro Hueco\n"
    "caracter c\n"
    "entero n\n"
    "fin registro\n"
    "tipo FS es archivo secuencial\n"
    "tipo FE es archivo de entero\n"
    "tipo FR es archivo de real\n"
    "tipo FP es archivo de Persona\n"
    "tipo FB es archivo de booleano\n"
    "tipo FC es archivo de cadena[9]\n"
    "tipo FH es archivo de Hueco\n"
    "tipo FK es archivo de caracter\n"
    "FS fa, fa2\n"
    "FE fe\n"
    "FR fr\n"
    "FP fp\n"
    "FB fb\n"
    "FC fc\n"
    "FH fh\n"
    "FK fk\n"
    "entero n, e\n"
    "real r\n"
    "cadena[20] s\n"
    "cadena[1] s1\n"
    "cadena[9] s9\n"
    "caracter ch\n"
    "booleano b\n"
    "Persona per\n"
    "Otra otra\n"
    "Hueco h\n"
    "arreglo[3] de entero v\n";

class Io : public testing::TestWithParam<Row> {};

// Translates the program built from kDeclarations and the row's source, then compares main's body
// or the error text with row.expected. Some rows hold two statements separated by a newline, which
// shows what consecutive statements share. The fgets buffer or the int/float write temporary is
// declared only by the first statement and reused by the second. Inside a si block, that
// declaration moves within the braces.
TEST_P(Io, GivesTheCppText) {
    const Row& row = GetParam();
    // Rows whose known note makes skipKnown return true are skipped, reporting the note.
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kDeclarations, row.source)), row.expected);
}

// lea reads the console with one C++ statement per variable, in source order. entero, real,
// caracter, single elements and fields use cin >>. A cadena skips leading white space and uses
// getline with capacity plus one (21 for cadena[20], 20 for per.nombre); on an overlong line it
// clears the fail state and discards the rest. A booleano goes through scanf into a temporary int,
// and any non-zero value gives true. Whole arrays, records and files are refused with error 50.
INSTANTIATE_TEST_SUITE_P(Lea, Io, testing::Values(
    Row{"lea n, s, b",
        "\tcin >> n;\n"
        "\tcin >> std::ws; cin.getline(s, 21); if (cin.fail() && !cin.eof()) { cin.clear(); cin.ignore(2147483647, '\\n'); }\n"
        "\t{ int nBoolToRead_997373 = 0; scanf(\"%d\", &nBoolToRead_997373); b = nBoolToRead_997373 != 0; }\n"},
    Row{"lea r, ch", "\tcin >> r;\n\tcin >> ch;\n"},
    Row{"lea v[2], s[1], per.edad", "\tcin >> v[1];\n\tcin >> s[0];\n\tcin >> per.edad;\n"},
    Row{"lea per.nombre",
        "\tcin >> std::ws; cin.getline(per.nombre, 20); if (cin.fail() && !cin.eof()) { cin.clear(); "
        "cin.ignore(2147483647, '\\n'); }\n"},
    Row{"lea v", "Error: 50, Linea=40, No se puede leer variables de ese tipo"},
    Row{"lea per", "Error: 50, Linea=40, No se puede leer variables de ese tipo"},
    Row{"lea n, fa", "Error: 50, Linea=40, No se puede leer variables de ese tipo"},
    Row{"lea 5", "Error: 2, Linea=39, Se esperaba un identificador"},
    Row{"lea n,", "Error: 2, Linea=40, Se esperaba un identificador"},
    Row{"lea n s", "Error: 1, Linea=39, Se esperaba fin de linea"},
    Row{"lea zz", "Error: 22, Linea=40, Variable zz no ha sido declarada"}));

INSTANTIATE_TEST_SUITE_P(Escriba, Io, testing::Values(
    Row{"escriba \"Total: \", n", "\tcprintf(\"Total: %d\", n);\n"},
    Row{"escriba 'x'", "\tcprintf(\"x\");\n"},
    Row{"escriba ch", "\tcprintf(\"%c\", ch);\n"},
    Row{"escriba b", "\tcprintf(\"%s\", b==1? \"VERDADERO\":\"FALSO\");\n"},
    Row{"escriba r", "\tcprintf(\"%.10f\", r);\n"},
    Row{"escriba s", "\tcprintf(\"%s\", s);\n"},
    Row{"escriba n, \" y \", r, ch, b",
        "\tcprintf(\"%d y %.10f%c%s\", n, r, ch, b==1? \"VERDADERO\":\"FALSO\");\n"},
    Row{"escriba n + 1, n > 2, verdadero", "\tcprintf(\"%d%s%s\", n + 1, n > 2==1? \"VERDADERO\":\"FALSO\", 1==1? \"VERDADERO\":\"FALSO\");\n"},
    Row{"escriba \"dijo 'hola'\"", "\tcprintf(\"dijo 'hola'\");\n"},
    Row{"escriba \"a\\b\"", "\tcprintf(\"a\\\\b\");\n"},
    Row{"escriba s[2], per.nombre", "\tcprintf(\"%c%s\", s[1], per.nombre);\n"},
    // what the program prints is what the source says: percent signs, quotes and backslashes included
    Row{"escriba \"50%\"", "\tcprintf(\"50%%\");\n"},
    Row{"escriba '%'", "\tcprintf(\"%%\");\n"},
    Row{"escriba '\"'", "\tcprintf(\"\\\"\");\n"},
    Row{"escriba '\\'", "\tcprintf(\"\\\\\");\n"},
    Row{"escriba s + s9", "\tcprintf(\"%s\", string(s) + string(s9));\n"},
    Row{"escriba v", "Error: 51, Linea=40, No se puede escribir variables ese tipo"},
    Row{"escriba n, per", "Error: 51, Linea=40, No se puede escribir variables ese tipo"},
    Row{"escriba fa", "Error: 51, Linea=40, No se puede escribir variables ese tipo"},
    Row{"escriba", "Error: 21, Linea=40, Error de sint\xe1xis en la expresi\xf3n"}));

// escriba writes its values in order: a value that calls a subprogram with
// effects (console, files, program variables, var arguments, random numbers)
// begins a cprintf of its own, and the value after it begins another; literals
// join the format before them. The rest share one cprintf, as they always did.
const char* const kOrderDeclarations =
    "tipo FS es archivo secuencial\n"
    "FS fa\n"
    "entero n, a, b\n"
    "cadena[10] s\n"
    "arreglo[3] de entero v\n"
    "funcion siguiente: entero\n"        // changes a program variable
    "inicio\n"
    "n <- n + 1\n"
    "retorne n\n"
    "fin\n"
    "funcion leer_n: entero\n"           // reads the console
    "entero x\n"
    "inicio\n"
    "lea x\n"
    "retorne x\n"
    "fin\n"
    "funcion doble(entero k): entero\n"  // only gives its result
    "entero d\n"
    "inicio\n"
    "d <- k * 2\n"
    "retorne d\n"
    "fin\n"
    "funcion mas(entero k): entero\n"    // through the funcion it calls
    "inicio\n"
    "retorne doble(k) + siguiente()\n"
    "fin\n"
    "funcion pone(var entero k): entero\n"  // changes its var argument
    "inicio\n"
    "k <- 1\n"
    "retorne k\n"
    "fin\n"
    "funcion mira(var entero k): entero\n"  // only reads it
    "inicio\n"
    "retorne k\n"
    "fin\n"
    "funcion anota: entero\n"           // writes a file
    "inicio\n"
    "escribir fa, 1\n"
    "retorne 0\n"
    "fin\n";

// Fixture for the order of escriba's values, with its own declarations: a sequential file, plain
// variables, and funciones that either have an effect or only compute. The effects are changing a
// program variable, reading the console, writing a file, changing a var argument, or calling a
// funcion that does one of these.
class EscribaOrder : public testing::TestWithParam<Row> {};

// Unlike the Io and Retorne tests, this one has no skipKnown check, so every row of the suite runs
// and is compared.
TEST_P(EscribaOrder, GivesTheCppText) {
    const Row& row = GetParam();
    EXPECT_EQ(testsupport::mainBodyOrError(testsupport::program(kOrderDeclarations, row.source)), row.expected);
}

// A cprintf is closed before each value that calls a subprogram with effects, and again before the
// next non-literal value after it; literals join whichever call is open. First row: "a=", a and "
// " share cprintf("a=%d ", a). siguiente() opens a second call that takes " fin", and b opens a
// third. A call left empty is not emitted, as with the leading "" row. getch and rand split like
// effectful calls, while doble, mira, div and indexing stay in one call.
INSTANTIATE_TEST_SUITE_P(Escriba, EscribaOrder, testing::Values(
    Row{"escriba \"a=\", a, \" \", siguiente(), \" fin\", b",
        "\tcprintf(\"a=%d \", a);\n\tcprintf(\"%d fin\", siguiente());\n\tcprintf(\"%d\", b);\n"},
    Row{"escriba siguiente(), \" \", siguiente(), \" \", siguiente()",
        "\tcprintf(\"%d \", siguiente());\n\tcprintf(\"%d \", siguiente());\n\tcprintf(\"%d\", siguiente());\n"},
    Row{"escriba \"a=\", leer_n(), \" b=\", leer_n()",
        "\tcprintf(\"a=\");\n\tcprintf(\"%d b=\", leer_n());\n\tcprintf(\"%d\", leer_n());\n"},
    // inside a larger value, an index or an argument
    Row{"escriba \"x\", doble(siguiente()) + 1, a",
        "\tcprintf(\"x\");\n\tcprintf(\"%d\", doble(siguiente()) + 1);\n\tcprintf(\"%d\", a);\n"},
    Row{"escriba \"x\", v[siguiente()], n", "\tcprintf(\"x\");\n\tcprintf(\"%d\", v[siguiente() - 1]);\n\tcprintf(\"%d\", n);\n"},
    Row{"escriba \"x\", mas(1), pone(a), anota()",
        "\tcprintf(\"x\");\n\tcprintf(\"%d\", mas(1));\n\tcprintf(\"%d\", pone(a));\n\tcprintf(\"%d\", anota());\n"},
    Row{"escriba \"\", siguiente()", "\tcprintf(\"%d\", siguiente());\n"},
    Row{"escriba \"tecla \", obtener_caracter(), obtener_caracter(), \" \", aleatorio()",
        "\tcprintf(\"tecla \");\n\tcprintf(\"%c\", getch());\n\tcprintf(\"%c \", getch());\n"
        "\tcprintf(\"%.10f\", ((float)rand()/(float)RAND_MAX));\n"},
    // nothing whose order can show: one cprintf (pseudocpp's text has no checks)
    Row{"escriba \"doble \", doble(a), \" \", mira(b), \" \", a div n, v[a]",
        "\tcprintf(\"doble %d %d %d%d\", doble(a), mira(b), a / n, v[a - 1]);\n"},
    Row{"escriba longitud(s), car(65), valor_ascii('a'), fda(fa)",
        "\tcprintf(\"%d%c%d%s\", strlen(s), (char)(65), (int)('a'), feof(fa)==1? \"VERDADERO\":\"FALSO\");\n"}));

// abrir binds a file variable. A sequential file gets fopen with mode "r" by default or for
// lectura, "w" for escritura, "r+" for lectura, escritura and "w+" for escritura, lectura, so word
// order matters. A typed file gets open with a binary flag: _O_RDONLY, _O_WRONLY, or _O_RDWR for
// both words in either order. The name must be a cadena expression; a number or caracter gives
// error 17, and naming one mode twice gives 59.
INSTANTIATE_TEST_SUITE_P(Abrir, Io, testing::Values(
    Row{"abrir \"datos.txt\" como fa para escritura", "\tfa = fopen(\"datos.txt\", \"w\");\n"},
    Row{"abrir \"datos.txt\" como fa", "\tfa = fopen(\"datos.txt\", \"r\");\n"},
    Row{"abrir \"datos.txt\" como fa para lectura", "\tfa = fopen(\"datos.txt\", \"r\");\n"},
    Row{"abrir \"datos.txt\" como fa para lectura, escritura", "\tfa = fopen(\"datos.txt\", \"r+\");\n"},
    Row{"abrir \"datos.txt\" como fa para escritura, lectura", "\tfa = fopen(\"datos.txt\", \"w+\");\n"},
    Row{"abrir s como fa", "\tfa = fopen(s, \"r\");\n"},
    Row{"abrir \"d.dat\" como fe", "\tfe = open(\"d.dat\", _O_RDONLY|_O_BINARY);\n"},
    Row{"abrir \"d.dat\" como fe para lectura", "\tfe = open(\"d.dat\", _O_RDONLY|_O_BINARY);\n"},
    Row{"abrir \"d.dat\" como fe para escritura", "\tfe = open(\"d.dat\", _O_WRONLY|_O_BINARY);\n"},
    Row{"abrir \"d.dat\" como fe para lectura, escritura", "\tfe = open(\"d.dat\", _O_RDWR|_O_BINARY);\n"},
    Row{"abrir \"d.dat\" como fp para escritura, lectura", "\tfp = open(\"d.dat\", _O_RDWR|_O_BINARY);\n"},
    Row{"abrir per.nombre como fp", "\tfp = open(per.nombre, _O_RDONLY|_O_BINARY);\n"},
    Row{"abrir s + \".txt\" como fa", "\tfa = fopen(string(s) + \".txt\", \"r\");\n"},
    Row{"abrir s + \".dat\" como fe", "\tfe = open(string(s) + \".dat\", _O_RDONLY|_O_BINARY);\n"},
    Row{"abrir 5 como fa", "Error: 17, Linea=39, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"abrir ch como fa", "Error: 17, Linea=39, Tipo de datos imcompatibles en expresi\xf3n"},
    Row{"abrir \"x\" fa", "Error: 56, Linea=39, Se esperaba la palabra 'como'"},
    Row{"abrir \"x\" como 5", "Error: 2, Linea=39, Se esperaba un identificador"},
    Row{"abrir \"x\" como n para lectura", "Error: 57, Linea=39, La variable n debe ser de tipo 'archivo'"},
    Row{"abrir \"x\" como fa para lectura, lectura", "Error: 59, Linea=39, No puede especificar la misma operaci\xf3n dos veces"},
    Row{"abrir \"x\" como fe para escritura, escritura", "Error: 59, Linea=39, No puede especificar la misma operaci\xf3n dos veces"},
    Row{"abrir \"x\" como fa para lectura,", "Error: 58, Linea=40, Se esperaba la palabra 'lectura' o 'escritura'"},
    Row{"abrir \"x\" como fa para x", "Error: 58, Linea=39, Se esperaba la palabra 'lectura' o 'escritura'"},
    Row{"abrir \"x\" como fa para", "Error: 58, Linea=40, Se esperaba la palabra 'lectura' o 'escritura'"}));

INSTANTIATE_TEST_SUITE_P(Cerrar, Io, testing::Values(
    Row{"cerrar fa", "\tfclose(fa);\n"},
    Row{"cerrar fe", "\tclose(fe);\n"},
    Row{"cerrar n", "Error: 57, Linea=40, La variable n debe ser de tipo 'archivo'"},
    Row{"cerrar 5", "Error: 2, Linea=39, Se esperaba un identificador"}));

// From a sequential file, a scalar uses fscanf and then fgetc, which takes one more character
// after the value. A booleano reads a line into a 15-byte buffer and is true when it starts with
// verdadero in any case. A cadena uses fgets with capacity plus one and removes a newline only if
// one was read; otherwise, unless at end of file, it skips the rest of the line. A typed file
// reads whole records by C++ size: 24 for Persona (20 + 4) and 8 for padded Hueco.
INSTANTIATE_TEST_SUITE_P(Leer, Io, testing::Values(
    Row{"leer fa, n", "\tfscanf(fa, \"%d\", &n);\n\tfgetc(fa);\n"},
    Row{"leer fa, r", "\tfscanf(fa, \"%f\", &r);\n\tfgetc(fa);\n"},
    Row{"leer fa, ch", "\tfscanf(fa, \"%c\", &ch);\n\tfgetc(fa);\n"},
    Row{"leer fa, v[1]", "\tfscanf(fa, \"%d\", &v[0]);\n\tfgetc(fa);\n"},
    Row{"leer fa, b\nleer fa2, b",
        "\tchar pBuf_XEMO[15];\n\tfgets(pBuf_XEMO, 15, fa);\n\tb = strnicmp(pBuf_XEMO, \"verdadero\", 9)==0? 1:0;\n"
        "\tfgets(pBuf_XEMO, 15, fa2);\n\tb = strnicmp(pBuf_XEMO, \"verdadero\", 9)==0? 1:0;\n"},
    Row{"si b entonces\nleer fa, b\nfin si",
        "\tif (b) {\n\t\tchar pBuf_XEMO[15];\n\t\tfgets(pBuf_XEMO, 15, fa);\n"
        "\t\tb = strnicmp(pBuf_XEMO, \"verdadero\", 9)==0? 1:0;\n\t}\n"},
    // a line read into a cadena: only a line end that is there is removed
    Row{"leer fa, s",
        "\tif (fgets(s, 21, fa) == NULL) s[0] = '\\0';\n"
        "\tif (strchr(s, '\\n') != NULL) s[strcspn(s, \"\\n\")] = '\\0'; else if (!feof(fa)) { int cSkip_997373; "
        "while ((cSkip_997373 = fgetc(fa)) != '\\n' && cSkip_997373 != EOF) {} }\n"},
    Row{"leer fa, s1",
        "\tif (fgets(s1, 2, fa) == NULL) s1[0] = '\\0';\n"
        "\tif (strchr(s1, '\\n') != NULL) s1[strcspn(s1, \"\\n\")] = '\\0'; else if (!feof(fa)) { int cSkip_997373; "
        "while ((cSkip_997373 = fgetc(fa)) != '\\n' && cSkip_997373 != EOF) {} }\n"},
    Row{"leer fp, per", "\tread(fp, (void*)&per, 24);\n"},
    Row{"leer fe, n", "\tread(fe, (void*)&n, 4);\n"},
    Row{"leer fb, b", "\tread(fb, (void*)&b, 1);\n"},
    Row{"leer fc, s9", "\tread(fc, (void*)&s9, 10);\n"},
    // records move whole: the C++ size, padding included
    Row{"leer fh, h", "\tread(fh, (void*)&h, 8);\n"},
    Row{"leer fe, r", "\t{ int recToRead_997373; read(fe, (void*)&recToRead_997373, 4); r = (float)recToRead_997373; }\n"},
    Row{"leer fr, n", "\t{ float recToRead_997373; read(fr, (void*)&recToRead_997373, 4); n = (int)recToRead_997373; }\n"},
    Row{"leer fp, otra", "Error: 61, Linea=40, El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo"},
    Row{"leer fe, s", "Error: 61, Linea=40, El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo"},
    Row{"leer fa, v", "Error: 50, Linea=40, No se puede leer variables de ese tipo"},
    Row{"leer fa, per", "Error: 50, Linea=40, No se puede leer variables de ese tipo"},
    Row{"leer n, n", "Error: 57, Linea=39, La variable n debe ser de tipo 'archivo'"},
    Row{"leer fa, 5", "Error: 2, Linea=39, Se esperaba un identificador"},
    Row{"leer fa n", "Error: 2, Linea=40, Se esperaba un identificador"},
    Row{"leer fa n n", "\tfscanf(fa, \"%d\", &n);\n\tfgetc(fa);\n"}));

// To a sequential file, escribir is fprintf with the matching format and a trailing newline. A
// booleano is written as verdadero or falso, and a literal is passed as a %s argument, so its
// percent signs stay single. To a typed file, a variable of the file's type is written from its
// own address with its C++ size. Converted numbers and values without an address go through a
// temporary. bool, char and cadena use a block-local copy; the cadena copy is zero-filled and
// strncpy'd up to 9.
INSTANTIATE_TEST_SUITE_P(Escribir, Io, testing::Values(
    Row{"escribir fa, \"hola\"", "\tfprintf(fa, \"%s\\n\", \"hola\");\n"},
    Row{"escribir fa, b", "\tfprintf(fa, \"%s\\n\", b==1? \"verdadero\":\"falso\");\n"},
    Row{"escribir fa, n", "\tfprintf(fa, \"%d\\n\", n);\n"},
    Row{"escribir fa, n * 2", "\tfprintf(fa, \"%d\\n\", n * 2);\n"},
    Row{"escribir fa, r", "\tfprintf(fa, \"%f\\n\", r);\n"},
    Row{"escribir fa, ch", "\tfprintf(fa, \"%c\\n\", ch);\n"},
    Row{"escribir fa, 'x'", "\tfprintf(fa, \"%c\\n\", 'x');\n"},
    Row{"escribir fa, '\\'", "\tfprintf(fa, \"%c\\n\", '\\\\');\n"},
    Row{"escribir fa, s", "\tfprintf(fa, \"%s\\n\", s);\n"},
    Row{"escribir fa, \"50%\"", "\tfprintf(fa, \"%s\\n\", \"50%\");\n"},
    Row{"escribir fa, s + s9", "\tfprintf(fa, \"%s\\n\", string(s) + string(s9));\n"},
    Row{"escribir fe, n * 2",
        "\tint nIntToWrite_997373;\tnIntToWrite_997373 = (int)(n * 2);\n\t_write(fe, (void*)&nIntToWrite_997373, 4);\n"},
    Row{"escribir fe, n * 2\nescribir fe, n + 1",
        "\tint nIntToWrite_997373;\tnIntToWrite_997373 = (int)(n * 2);\n\t_write(fe, (void*)&nIntToWrite_997373, 4);\n"
        "\tnIntToWrite_997373 = (int)(n + 1);\n\t_write(fe, (void*)&nIntToWrite_997373, 4);\n"},
    Row{"escribir fe, r",
        "\tint nIntToWrite_997373;\tnIntToWrite_997373 = (int)(r);\n\t_write(fe, (void*)&nIntToWrite_997373, 4);\n"},
    Row{"escribir fe, 5",
        "\tint nIntToWrite_997373;\tnIntToWrite_997373 = (int)(5);\n\t_write(fe, (void*)&nIntToWrite_997373, 4);\n"},
    Row{"escribir fe, n", "\t_write(fe, (void*)&n, 4);\n"},
    Row{"escribir fr, r", "\t_write(fr, (void*)&r, 4);\n"},
    Row{"escribir fr, n",
        "\tfloat nFloatToWrite_997373;\tnFloatToWrite_997373 = (float)(n);\n\t_write(fr, (void*)&nFloatToWrite_997373, 4);\n"},
    Row{"escribir fr, 2.5",
        "\tfloat nFloatToWrite_997373;\tnFloatToWrite_997373 = (float)(2.5);\n\t_write(fr, (void*)&nFloatToWrite_997373, 4);\n"},
    Row{"escribir fr, r * 2\nescribir fr, r + 1",
        "\tfloat nFloatToWrite_997373;\tnFloatToWrite_997373 = (float)(r * 2);\n\t_write(fr, (void*)&nFloatToWrite_997373, 4);\n"
        "\tnFloatToWrite_997373 = (float)(r + 1);\n\t_write(fr, (void*)&nFloatToWrite_997373, 4);\n"},
    Row{"si b entonces\nescribir fe, 1\nfin si",
        "\tif (b) {\n\t\tint nIntToWrite_997373;\t\tnIntToWrite_997373 = (int)(1);\n\t\t_write(fe, (void*)&nIntToWrite_997373, 4);\n\t}\n"},
    Row{"escribir fp, per", "\t_write(fp, (void*)&per, 24);\n"},
    Row{"escribir fh, h", "\t_write(fh, (void*)&h, 8);\n"},
    Row{"escribir fb, b", "\t_write(fb, (void*)&b, 1);\n"},
    Row{"escribir fc, s9", "\t_write(fc, (void*)&s9, 10);\n"},
    // values without an address of their own are written through a record-sized copy
    Row{"escribir fb, verdadero", "\t{ bool recToWrite_997373 = 1; _write(fb, (void*)&recToWrite_997373, 1); }\n"},
    Row{"escribir fb, n > 1", "\t{ bool recToWrite_997373 = n > 1; _write(fb, (void*)&recToWrite_997373, 1); }\n"},
    Row{"escribir fk, 'a'", "\t{ char recToWrite_997373 = 'a'; _write(fk, (void*)&recToWrite_997373, 1); }\n"},
    Row{"escribir fc, \"hola\"",
        "\t{ char recToWrite_997373[10] = {0}; strncpy(recToWrite_997373, \"hola\", 9); "
        "_write(fc, (void*)recToWrite_997373, 10); }\n"},
    Row{"escribir fc, s",
        "\t{ char recToWrite_997373[10] = {0}; strncpy(recToWrite_997373, s, 9); "
        "_write(fc, (void*)recToWrite_997373, 10); }\n"},
    Row{"escribir fe, \"x\"", "Error: 61, Linea=40, El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo"},
    Row{"escribir fe, b", "Error: 61, Linea=40, El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo"},
    Row{"escribir fp, otra", "Error: 61, Linea=40, El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo"},
    Row{"escribir fa, v", "Error: 51, Linea=40, No se puede escribir variables ese tipo"},
    Row{"escribir fa, per", "Error: 51, Linea=40, No se puede escribir variables ese tipo"},
    Row{"escribir n, 1", "Error: 57, Linea=39, La variable n debe ser de tipo 'archivo'"},
    Row{"fa <- fe", "Error: 35, Linea=40, Tipo de datos imcompatibles en asignaci\xf3n"},
    Row{"escribir fa, zz", "Error: 22, Linea=40, Variable zz no ha sido declarada"}));

// retorne, in whole programs: the subprogram's text, or the error line.
class Retorne : public testing::TestWithParam<Row> {};

// Fixture for retorne, which needs whole programs. Each source is a complete program whose
// subprograms come before the main inicio ... fin. declarationsOrError yields the C++ of those
// subprograms, each followed by a blank line, or the error text.
TEST_P(Retorne, GivesTheCppText) {
    const Row& row = GetParam();
    if (testsupport::skipKnown(row.known)) GTEST_SKIP() << row.known;
    // In the expected text, a funcion's retorne value is parenthesised, as in return (x + 1);, and
    // a procedimiento's bare retorne becomes return;.
    EXPECT_EQ(testsupport::declarationsOrError(row.source), row.expected);
}

// retorne in the main block is error 52. A funcion must give a value (53), and a procedimiento
// must not (54). A funcion with no retorne at all fails at its closing fin, even when a funcion or
// the main block follows. One whose only retorne sits inside mientras is accepted. The value's
// type must match the declared result (55), though an entero funcion accepts 1.5 and writes return
// (1.5);.
INSTANTIATE_TEST_SUITE_P(Statements, Retorne, testing::Values(
    Row{"procedimiento p\ninicio\nretorne\nfin\ninicio\nfin\n", "void p() {\n\treturn;\n}\n\n"},
    Row{"funcion f(entero x): entero\ninicio\nretorne x + 1\nfin\ninicio\nfin\n", "int f(int x) {\n\treturn (x + 1);\n}\n\n"},
    Row{"funcion f: caracter\ninicio\nretorne 'a'\nfin\ninicio\nfin\n", "char f() {\n\treturn ('a');\n}\n\n"},
    Row{"funcion f: caracter\ninicio\nretorne '\\'\nfin\ninicio\nfin\n", "char f() {\n\treturn ('\\\\');\n}\n\n"},
    Row{"funcion f: cadena[5]\ninicio\nretorne \"fin\"\nfin\ninicio\nfin\n", "string f() {\n\treturn (\"fin\");\n}\n\n"},
    Row{"funcion f: entero\ninicio\nretorne 1.5\nfin\ninicio\nfin\n", "int f() {\n\treturn (1.5);\n}\n\n"},
    Row{"funcion f: booleano\ninicio\nsi verdadero entonces\nretorne falso\nfin si\nretorne verdadero\nfin\ninicio\nfin\n",
        "bool f() {\n\tif (1) {\n\t\treturn (0);\n\t}\n\treturn (1);\n}\n\n"},
    Row{"inicio\nretorne 1\nfin\n", "Error: 52, Linea=1, La instruccion 'retorne' solo puede aparecer dentro de una funci\xf3n o procedimiento"},
    Row{"inicio\nretorne\nfin\n", "Error: 52, Linea=1, La instruccion 'retorne' solo puede aparecer dentro de una funci\xf3n o procedimiento"},
    Row{"funcion f: entero\ninicio\nretorne\nfin\ninicio\nfin\n", "Error: 53, Linea=3, Funci\xf3n debe retornar un valor"},
    // a funcion without any retorne: at its closing fin, whatever follows it
    Row{"funcion f: entero\ninicio\nescriba 1\nfin\ninicio\nfin\n", "Error: 53, Linea=3, Funci\xf3n debe retornar un valor"},
    Row{"funcion f(entero x): entero\nentero z\ninicio\n\n   z <- x\n   fin // sin retorne\ninicio\nfin\n",
        "Error: 53, Linea=5, Funci\xf3n debe retornar un valor"},
    Row{"funcion f: entero\ninicio\nfin", "Error: 53, Linea=2, Funci\xf3n debe retornar un valor"},
    Row{"funcion f: booleano\ninicio\nmientras verdadero haga\nretorne falso\nfin mientras\nfin\ninicio\nfin\n",
        "bool f() {\n\twhile (1) {\n\t\treturn (0);\n\t}\n}\n\n"},
    Row{"procedimiento p\ninicio\nfin\nfuncion f: entero\ninicio\nfin\ninicio\nfin\n",
        "Error: 53, Linea=5, Funci\xf3n debe retornar un valor"},
    Row{"procedimiento p\ninicio\nretorne 1\nfin\ninicio\nfin\n", "Error: 54, Linea=3, El procedimiento no debe retornar un valor"},
    Row{"procedimiento p\ninicio\nretorne zz + 1\nfin\ninicio\nfin\n", "Error: 22, Linea=2, Variable zz no ha sido declarada"},
    Row{"funcion f: entero\ninicio\nretorne verdadero\nfin\ninicio\nfin\n",
        "Error: 55, Linea=3, El tipo de datos de la expresion de retorno no concuerda con el tipo de retorno de la funci\xf3n"},
    Row{"funcion f: cadena[5]\ninicio\nretorne 'a'\nfin\ninicio\nfin\n",
        "Error: 55, Linea=3, El tipo de datos de la expresion de retorno no concuerda con el tipo de retorno de la funci\xf3n"}));

}  // namespace
