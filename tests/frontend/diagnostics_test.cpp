// Diagnostics: the exact text of every message in code page 1252, how the
// placeholders are filled, and the error line "Error: %d, Linea=%d, %s".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/diagnostics.h"
#include "support/cpp_translation.h"

namespace {

using frontend::TranslationError;

struct Message {
    int code;
    const char* text;  // code page 1252 bytes
};

// The message table, copied from the language's error list.
const Message kMessages[] = {
        {1, "Se esperaba fin de linea"},
        {2, "Se esperaba un identificador"},
        {3, "Declaraci\xf3" "n duplicada de %s"},
        {4, "Se esperaba la palabra 'es'"},
        {5, "Se esperaba la palabra 'fin registro'"},
        {6, "Se esperaba '['"},
        {7, "Se esperaba un valor entero"},
        {8, "Se esperaba ']'"},
        {9, "Se esperaba la palabra 'de'"},
        {10, "Se esperaba la palabra 'de' o 'secuancial'"},
        {11, "El tipo de datos %s no ha sido definido"},
        {12, "Se esperaba un tipo de datos"},
        {13, "Declaraci\xf3" "n duplicada de %s"},
        {14, "Declaraci\xf3" "n duplicada del subprograma %s"},
        {15, "Se esperaban ':'"},
        {16, "Se esperaba ')'"},
        {17, "Tipo de datos imcompatibles en expresi\xf3" "n"},
        {18, "Operaci\xf3" "n no v\xe1" "lidad para el tipo de datos"},
        {19, "No se encontr\xf3" " el subprograma %s"},
        {20, "El subprograma %s debe ser una funci\xf3" "n"},
        {21, "Error de sint\xe1" "xis en la expresi\xf3" "n"},
        {22, "Variable %s no ha sido declarada"},
        {23, "Variable %s debe ser de tipo arreglo o cadena"},
        {24, "La expresi\xf3" "n de indice de arreglo deber ser una cadena"},
        {25, "Dimensi\xf3" "n inv\xe1" "lida para el arreglo"},
        {26, "La parte izquierda de .%s debe ser de tipo registro"},
        {27, "%s' no es miembro de '%s'"},
        {28, "La indizaci\xf3" "n requiere un tipo de arreglo o cadena"},
        {29, "No se puede pasar una expresi\xf3" "n a un par\xe1" "metro por referencia"},
        {30, "Tipo de datos imcompatible en paso de par\xe1" "metros"},
        {31, "Cantidad incorrecta de par\xe1" "metros, en llamada a subprograma %s"},
        {32, "Se esperaba la palabra 'inicio'"},
        {33, "Se esperaba la palabra 'fin'"},
        {34, "Se esperaba operador '<-'"},
        {35, "Tipo de datos imcompatibles en asignaci\xf3" "n"},
        {36, "La expresion en la sentencia 'si' debe evaluar a booleano"},
        {37, "Se esperaba la palabra 'entonces'"},
        {38, "Se esperaba la palabra 'fin si'"},
        {39, "La variable del bloque caso debe ser de tipo Entero, Real, Caracter o Cadena"},
        {40, "Se esperaba 'fin caso'"},
        {41, "La expresion del ciclo mientras debe evaluar a booleano"},
        {42, "Se esperaba la palabra 'haga'"},
        {43, "Se esperaba 'fin mientras'"},
        {44, "Se esperaba la palabra 'hasta'"},
        {45, "Expresi\xf3" "n del ciclo repita debe evaluar a booleano"},
        {46, "Error de sint\xe1" "xis en la proposici\xf3" "n"},
        {47, "La variable del ciclo 'para' debe ser entera"},
        {48, "La expresion del ciclo para debe ser num\xe9" "rica"},
        {49, "Se esperaba la palabra 'fin para'"},
        {50, "No se puede leer variables de ese tipo"},
        {51, "No se puede escribir variables ese tipo"},
        {52, "La instruccion 'retorne' solo puede aparecer dentro de una funci\xf3" "n o procedimiento"},
        {53, "Funci\xf3" "n debe retornar un valor"},
        {54, "El procedimiento no debe retornar un valor"},
        {55, "El tipo de datos de la expresion de retorno no concuerda con el tipo de retorno de la funci\xf3" "n"},
        {56, "Se esperaba la palabra 'como'"},
        {57, "La variable %s debe ser de tipo 'archivo'"},
        {58, "Se esperaba la palabra 'lectura' o 'escritura'"},
        {59, "No puede especificar la misma operaci\xf3" "n dos veces"},
        {60, "No se pudo abrir el archivo"},
        {61, "El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3" "n del archivo"},
};

// The template with each "%s" replaced in order by the given arguments.
std::string filled(std::string text, const std::vector<std::string>& args) {
    // `next` is the index of the argument to use next, and `pos` is where the search for "%s"
    // resumes. For example, filled("%s' no es miembro de '%s'", {"edad", "Persona"}) puts "edad"
    // at 0, moves `pos` to 4, then puts "Persona" in the second placeholder.
    size_t next = 0, pos = 0;
    // The loop stops when the placeholders or the arguments run out. Extra arguments are dropped,
    // and a "%s" left without an argument stays in the text as written.
    while ((pos = text.find("%s", pos)) != std::string::npos && next < args.size()) {
        text.replace(pos, 2, args[next]);
        // Moving past the inserted text means an argument that itself contains "%s" is never
        // filled again.
        pos += args[next++].size();
    }
    return text;
}

TEST(Diagnostics, EveryMessageHasItsExactText) {
    for (const Message& m : kMessages) {
        const std::vector<std::string> args = {"NOMBRE", "TIPO"};
        // The expected line is built from the table and filled(), so a wrong byte in any template
        // or a changed line format fails the row for that code.
        std::string expected = "Error: " + std::to_string(m.code) + ", Linea=7, " + filled(m.text, args);
        // The streamed code names the failing row, since one loop checks all of the table's
        // messages.
        EXPECT_EQ(frontend::errorLine(TranslationError(m.code, 7, args)), expected) << "code " << m.code;
    }
}

// Surplus arguments must not leak into a message that has no placeholder, nor add any separator or
// trailing text.
TEST(Diagnostics, AMessageWithoutPlaceholdersIgnoresItsArguments) {
    EXPECT_EQ(frontend::errorLine(TranslationError(1, 0, {"x", "y"})), "Error: 1, Linea=0, Se esperaba fin de linea");
}

// Code 27 has two placeholders, so swapped arguments would show up here. Code 3 checks that a
// one-placeholder message is filled by the first argument alone.
TEST(Diagnostics, PlaceholdersAreFilledInOrder) {
    EXPECT_EQ(frontend::errorLine(TranslationError(27, 12, {"edad", "Persona"})),
              "Error: 27, Linea=12, edad' no es miembro de 'Persona'");
    EXPECT_EQ(frontend::errorLine(TranslationError(3, 0, {"Persona"})),
              "Error: 3, Linea=0, Declaraci\xf3n duplicada de Persona");
}

// A 10000-character name must come back whole, so the message is not cut short at any fixed
// length.
TEST(Diagnostics, AVeryLongNameIsPrintedWhole) {
    std::string name(10000, 'x');
    EXPECT_EQ(frontend::errorLine(TranslationError(22, 4, {name})),
              "Error: 22, Linea=4, Variable " + name + " no ha sido declarada");
}

// The lexical errors have Spanish texts of their own in the same line format.
TEST(Diagnostics, LexicalErrorsHaveTheirOwnText) {
    // Codes 100, 101 and 102 are the scanner's errors. Only their shape is fixed here: the usual
    // head, more than ten characters of text after it, no unfilled '%' and no line break.
    for (int code : {100, 101, 102}) {
        std::string line = frontend::errorLine(TranslationError(code, 9, {}));
        std::string head = "Error: " + std::to_string(code) + ", Linea=9, ";
        // ASSERT_EQ ends the whole test on a wrong head, so the codes after it are not checked
        // once one fails.
        ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
        EXPECT_GT(line.size(), head.size() + 10) << line;
        EXPECT_EQ(line.find('%'), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// The line number is the scanner's count of line ends at the moment the error
// is found: a name is judged before its line end is read, an operand after it.
TEST(Diagnostics, ReportsTheLineWhereTheErrorIsFound) {
    const std::pair<const char*, const char*> rows[] = {
        {"entero a\ninicio\na <- 1\na <- 2\ntotal <- 1\nfin\n", "Error: 22, Linea=4, Variable total no ha sido declarada"},
        {"entero a\ninicio\na <- 1\na <- 2\na <- total\nfin\n", "Error: 22, Linea=5, Variable total no ha sido declarada"},
        {"", "Error: 32, Linea=0, Se esperaba la palabra 'inicio'"},
        {"entero a\ninicio\n", "Error: 33, Linea=2, Se esperaba la palabra 'fin'"},
        {"inicio\n/* uno\ndos */ a <- 1\nfin\n", "Error: 22, Linea=2, Variable a no ha sido declarada"},
        {"inicio\r\n\r\nescriba \"abc\r\nfin\r\n", "Error: 101, Linea=2, " },
    };
    for (const auto& [source, expected] : rows) {
        // Only the error text of the translation result is compared, so any output produced before
        // the error plays no part.
        std::string error = testsupport::translate(source).error;
        // A trailing blank marks a row whose message text is left to the scanner. For such a row
        // only the head is compared, cut to the expected length.
        std::string want = expected;
        // the lexical message text is the implementer's; compare the head only
        if (want.back() == ' ') error = error.substr(0, want.size());
        EXPECT_EQ(error, want) << source;
    }
}

}  // namespace
