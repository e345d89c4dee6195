/*
 * Turns translation error codes into message text and raises the errors. Codes 1 to 61 index
 * MessageTable, a few named codes have templates in a switch, and any other code gets an empty
 * template. fill then puts the error's arguments into the %s placeholders in order. errorLine and
 * consoleErrorLine both begin with "Error: <code>, Linea=<line>, ". The console form converts only
 * the template with platform::consoleText and inserts the arguments unconverted. Every reportError
 * overload throws a TranslationError, carrying zero, one or two arguments.
 */
#include "frontend/diagnostics.h"

#include "frontend/types.h"
#include "platform/messages.h"

namespace frontend {

// Accented letters are single code page 1252 bytes: \xe1 a-acute, \xe9 e-acute, \xf3 o-acute.
const char* const MessageTable[62] = {
    "",
    /*  1 */ "Se esperaba fin de linea",
    /*  2 */ "Se esperaba un identificador",
    /*  3 */ "Declaraci\xf3n duplicada de %s",
    /*  4 */ "Se esperaba la palabra 'es'",
    /*  5 */ "Se esperaba la palabra 'fin registro'",
    /*  6 */ "Se esperaba '['",
    /*  7 */ "Se esperaba un valor entero",
    /*  8 */ "Se esperaba ']'",
    /*  9 */ "Se esperaba la palabra 'de'",
    /* 10 */ "Se esperaba la palabra 'de' o 'secuancial'",
    /* 11 */ "El tipo de datos %s no ha sido definido",
    /* 12 */ "Se esperaba un tipo de datos",
    /* 13 */ "Declaraci\xf3n duplicada de %s",
    /* 14 */ "Declaraci\xf3n duplicada del subprograma %s",
    /* 15 */ "Se esperaban ':'",
    /* 16 */ "Se esperaba ')'",
    /* 17 */ "Tipo de datos imcompatibles en expresi\xf3n",
    /* 18 */ "Operaci\xf3n no v\xe1lidad para el tipo de datos",
    /* 19 */ "No se encontr\xf3 el subprograma %s",
    /* 20 */ "El subprograma %s debe ser una funci\xf3n",
    /* 21 */ "Error de sint\xe1xis en la expresi\xf3n",
    /* 22 */ "Variable %s no ha sido declarada",
    /* 23 */ "Variable %s debe ser de tipo arreglo o cadena",
    /* 24 */ "La expresi\xf3n de indice de arreglo deber ser una cadena",
    /* 25 */ "Dimensi\xf3n inv\xe1lida para el arreglo",
    /* 26 */ "La parte izquierda de .%s debe ser de tipo registro",
    /* 27 */ "%s' no es miembro de '%s'",
    /* 28 */ "La indizaci\xf3n requiere un tipo de arreglo o cadena",
    /* 29 */ "No se puede pasar una expresi\xf3n a un par\xe1metro por referencia",
    /* 30 */ "Tipo de datos imcompatible en paso de par\xe1metros",
    /* 31 */ "Cantidad incorrecta de par\xe1metros, en llamada a subprograma %s",
    /* 32 */ "Se esperaba la palabra 'inicio'",
    /* 33 */ "Se esperaba la palabra 'fin'",
    /* 34 */ "Se esperaba operador '<-'",
    /* 35 */ "Tipo de datos imcompatibles en asignaci\xf3n",
    /* 36 */ "La expresion en la sentencia 'si' debe evaluar a booleano",
    /* 37 */ "Se esperaba la palabra 'entonces'",
    /* 38 */ "Se esperaba la palabra 'fin si'",
    /* 39 */ "La variable del bloque caso debe ser de tipo Entero, Real, Caracter o Cadena",
    /* 40 */ "Se esperaba 'fin caso'",
    /* 41 */ "La expresion del ciclo mientras debe evaluar a booleano",
    /* 42 */ "Se esperaba la palabra 'haga'",
    /* 43 */ "Se esperaba 'fin mientras'",
    /* 44 */ "Se esperaba la palabra 'hasta'",
    /* 45 */ "Expresi\xf3n del ciclo repita debe evaluar a booleano",
    /* 46 */ "Error de sint\xe1xis en la proposici\xf3n",
    /* 47 */ "La variable del ciclo 'para' debe ser entera",
    /* 48 */ "La expresion del ciclo para debe ser num\xe9rica",
    /* 49 */ "Se esperaba la palabra 'fin para'",
    /* 50 */ "No se puede leer variables de ese tipo",
    /* 51 */ "No se puede escribir variables ese tipo",
    /* 52 */ "La instruccion 'retorne' solo puede aparecer dentro de una funci\xf3n o procedimiento",
    /* 53 */ "Funci\xf3n debe retornar un valor",
    /* 54 */ "El procedimiento no debe retornar un valor",
    /* 55 */ "El tipo de datos de la expresion de retorno no concuerda con el tipo de retorno de la funci\xf3n",
    /* 56 */ "Se esperaba la palabra 'como'",
    /* 57 */ "La variable %s debe ser de tipo 'archivo'",
    /* 58 */ "Se esperaba la palabra 'lectura' o 'escritura'",
    /* 59 */ "No puede especificar la misma operaci\xf3n dos veces",
    /* 60 */ "No se pudo abrir el archivo",
    /* 61 */ "El tipo de datos de la sentencia leer no concuerda con el tipo de la declaraci\xf3n del archivo",
};

// This ties the number written in the ERR_STORAGE_TOO_LARGE text to kMaxStorage, so changing the
// limit stops the build until that message is changed to match.
static_assert(kMaxStorage == 1073741824, "error 110 names the storage limit");

// The range check keeps the table index within its 62 entries. Code 0, a negative code and unknown
// codes fall through to the switch and end with an empty template.
std::string messageTemplate(int code) {
    if (code >= 1 && code <= 61) return MessageTable[code];
    switch (code) {
    case ERR_COMMENT_NOT_CLOSED: return "Comentario sin cerrar al final del archivo";
    case ERR_LITERAL_NOT_CLOSED: return "Literal sin cerrar antes del fin de linea";
    case ERR_BAD_CHAR_LITERAL: return "Un literal de caracter debe tener exactamente un caracter";
    case ERR_NESTING_TOO_DEEP: return "Anidamiento demasiado profundo";
    case ERR_UNMAPPABLE_CHARACTER: return "Caracter no admitido: no existe en la pagina de codigos 1252";
    case ERR_SOURCE_TOO_LARGE: return "Archivo fuente demasiado grande: mas de 64 MB";
    case ERR_VARIABLE_CHANGED_AND_USED:
        return "La variable %s se pasa a un par\xe1metro por referencia y se usa otra vez en la misma sentencia";
    case ERR_NUMBER_NOT_ACCEPTED: return "Numero no admitido: %s, %s";
    case ERR_STORAGE_TOO_LARGE: return "La declaraci\xf3n de %s pasa del l\xedmite de 1073741824 bytes de datos";
    default: return "";
    }
}

namespace {

// Replaces the placeholders of `text` in order; a message without placeholders
// ignores its arguments, a missing argument leaves the placeholder empty.
std::string fill(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 32);
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the pair %s counts as a placeholder, so a lone % or a % at the end is copied
        // unchanged. For example, "Variable %s no ha sido declarada" with the argument x gives
        // "Variable x no ha sido declarada".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            if (next < args.size()) out += args[next];
            // next moves on even when no argument is left, so every later placeholder stays empty
            // and earlier arguments are never reused. For example, message 27 given the single
            // argument campo becomes "campo' no es miembro de ''".
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string lineHead(const TranslationError& e) {
    return "Error: " + std::to_string(e.code) + ", Linea=" + std::to_string(e.line) + ", ";
}

}  // namespace

std::string formatMessage(int code, const std::vector<std::string>& args) {
    return fill(messageTemplate(code), args);
}

std::string errorLine(const TranslationError& e) { return lineHead(e) + formatMessage(e.code, e.args); }

// The template is converted for the console before it is filled, so the inserted arguments reach
// the console without that conversion.
std::string consoleErrorLine(const TranslationError& e) {
    return lineHead(e) + fill(platform::consoleText(messageTemplate(e.code)), e.args);
}

// None of these overloads returns normally. The code and line go into the thrown error, and the
// arguments fill the template's placeholders in order.
void reportError(int code, int line) { throw TranslationError(code, line, {}); }
void reportError(int code, int line, const std::string& arg) { throw TranslationError(code, line, {arg}); }
void reportError(int code, int line, const std::string& a, const std::string& b) {
    throw TranslationError(code, line, {a, b});
}

}  // namespace frontend
