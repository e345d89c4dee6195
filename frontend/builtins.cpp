/*
 * Builds the language's built-in routines from a fixed table and enters each one into the symbol
 * table as a SubprogramSymbol. Each row gives a name, a result kind, whether a call has effects,
 * and a parameter list. registerBuiltins turns every row into a symbol with a result type and a
 * ParamEntry per parameter, taking sizes from sizeOfKind, and inserts the symbols in table order.
 */
#include "frontend/builtins.h"

namespace frontend {

namespace {

// fileMode is copied into the parameter type's fileMode; rows use 0 for parameters that are not of
// kind archivo.
struct BuiltinParam {
    const char* name;
    int kind;
    int fileMode;
};

struct BuiltinRow {
    const char* name;
    int resultKind;  // 0 for a procedure
    bool effects;    // moves in a file, uses the console or the random numbers (SubprogramSymbol::hasEffects)
    std::vector<BuiltinParam> params;
};

// Gives the storage size for built-in result and parameter types: 1 for caracter and booleano, 0
// for cadena, and 4 for every other kind, entero, real and archivo included.
std::int64_t sizeOfKind(int kind) {
    switch (kind) {
    case TY_CARACTER:
    case TY_BOOLEANO: return 1;
    case TY_CADENA: return 0;  // a length-free string parameter
    default: return 4;
    }
}

}  // namespace

void registerBuiltins(SymbolTable& symbols) {
    static const BuiltinRow rows[] = {
        {"fda", TY_BOOLEANO, false, {{"archivo", TY_ARCHIVO, FILE_ANY}}},
        {"ir_a_inicio", 0, true, {{"archivo", TY_ARCHIVO, FILE_ANY}}},
        {"ir_a_fin", 0, true, {{"archivo", TY_ARCHIVO, FILE_ANY}}},
        {"ir_a", 0, true, {{"archivo", TY_ARCHIVO, FILE_TIPADO}, {"posicion", TY_ENTERO, 0}}},
        {"posicion_actual", TY_ENTERO, false, {{"archivo", TY_ARCHIVO, FILE_TIPADO}}},
        {"limpiar_pantalla", 0, true, {}},
        {"posicionar_cursor", 0, true, {{"columna", TY_ENTERO, 0}, {"linea", TY_ENTERO, 0}}},
        {"color_fondo", 0, true, {{"color", TY_ENTERO, 0}}},
        {"color_texto", 0, true, {{"color", TY_ENTERO, 0}}},
        {"car", TY_CARACTER, false, {{"valor_ascii", TY_ENTERO, 0}}},
        {"valor_ascii", TY_ENTERO, false, {{"caracter", TY_CARACTER, 0}}},
        {"obtener_caracter", TY_CARACTER, true, {}},
        {"longitud", TY_ENTERO, false, {{"cadena", TY_CADENA, 0}}},
        {"nueva_linea", 0, true, {}},
        {"aleatorio", TY_REAL, true, {}},
        {"inicializar_aleatorio", 0, true, {}},
    };
    for (const BuiltinRow& row : rows) {
        auto* sub = symbols.create<SubprogramSymbol>(row.name);
        sub->isBuiltin = true;
        sub->hasEffects = row.effects;
        // A row with resultKind 0 gets no resultType, so the symbol stays a procedure; the other
        // rows become functions.
        if (row.resultKind != 0)
            sub->resultType = std::make_unique<TypeDescriptor>(TypeDescriptor::simple(row.resultKind, sizeOfKind(row.resultKind)));
        for (const BuiltinParam& p : row.params) {
            ParamEntry param;
            param.name = p.name;
            param.type = TypeDescriptor::simple(p.kind, sizeOfKind(p.kind));
            param.type.fileMode = p.fileMode;
            sub->params.push_back(std::move(param));
        }
        // The symbol is fully built before insertion, so a lookup never sees a routine without its
        // parameters.
        symbols.insertSymbol(sub->name, sub);
    }
}

}  // namespace frontend
