/*
 * Follows named types to their definitions, decides whether two types fit each other, and counts
 * how many bytes a value takes with alignment. storageOf recurses through arreglo elements and
 * reads a record's layout from its symbol; exceedsStorage adds a check of bounds that a zero size
 * hides. Two helpers read numeric literal text.
 */
#include "frontend/types.h"

#include "frontend/scanner.h"
#include "frontend/symbols.h"

namespace frontend {

namespace {

// The definition behind a named type, without copying it.
const TypeDescriptor* definition(const TypeDescriptor* t, const SymbolTable& symbols) {
    // A chain of named types cannot loop: a name is entered only after its definition.
    while (t->kind == TY_NOMBRADO) {
        const NamedTypeSymbol* named = symbols.lookupNamedType(t->typeName);
        // An unknown name stops the walk, leaving the TY_NOMBRADO descriptor as the result.
        if (named == nullptr) break;
        t = &named->type;
    }
    return t;
}

}  // namespace

TypeDescriptor resolveNamedType(const TypeDescriptor& type, const SymbolTable& symbols) {
    return *definition(&type, symbols);
}

const TypeDescriptor& typeDefinition(const TypeDescriptor& type, const SymbolTable& symbols) {
    return *definition(&type, symbols);
}

bool typesCompatible(const TypeDescriptor& first, const TypeDescriptor& second, const SymbolTable& symbols) {
    const TypeDescriptor* a = definition(&first, symbols);
    const TypeDescriptor* b = definition(&second, symbols);
    // Arreglos fit when each level has the same bounds in order and the resolved element types
    // fit; an arreglo against a non-arreglo ends on differing kinds.
    while (a->kind == TY_ARREGLO && b->kind == TY_ARREGLO) {
        if (a->dims != b->dims || !a->elementType || !b->elementType) return false;
        a = definition(a->elementType, symbols);
        b = definition(b->elementType, symbols);
    }
    if (a->isNumeric() && b->isNumeric()) return true;
    if (a->kind == TY_CADENA && b->kind == TY_CADENA) return true;
    if (a->kind == TY_ARCHIVO && b->kind == TY_ARCHIVO)
        return a->fileMode == FILE_ANY || b->fileMode == FILE_ANY || a->fileMode == b->fileMode;
    // Registros fit by declared name, without regard to case, not by their fields.
    if (a->kind == TY_REGISTRO && b->kind == TY_REGISTRO) return equalsIgnoreCase(a->typeName, b->typeName);
    return a->kind == b->kind;
}

std::int64_t multiplySizes(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = 0x7fffffff;
    // For example 100000 * 100000 gives 0x7fffffff, since 100000 > 0x7fffffff / 100000 = 21474;
    // that is still above kMaxStorage, so the limit check sees it.
    if (a <= 0 || b <= 0) return 0;
    if (a > kMax / b) return kMax;
    return a * b;
}

namespace {

std::int64_t roundUp(std::int64_t n, std::int64_t alignment) { return (n + alignment - 1) / alignment * alignment; }

// A bound of 0 makes the arreglo's size 0, so bounds {0, 2000000000} pass the size test; this
// finds such a bound at any depth and checks a typed file's element fully.
bool boundBeyondStorage(const TypeDescriptor& type, const SymbolTable& symbols) {
    const TypeDescriptor* t = definition(&type, symbols);
    for (std::int64_t d : t->dims)
        if (d > kMaxStorage) return true;
    if (t->elementType != nullptr && boundBeyondStorage(*t->elementType, symbols)) return true;
    return t->fileElementType != nullptr && exceedsStorage(*t->fileElementType, symbols);
}

}  // namespace

Storage storageOf(const TypeDescriptor& type, const SymbolTable& symbols) {
    const TypeDescriptor* t = definition(&type, symbols);
    switch (t->kind) {
    case TY_ENTERO: case TY_REAL: return {4, 4};
    case TY_ARCHIVO: return {8, 8};
    case TY_ARREGLO: {
        if (t->elementType == nullptr) return {t->size, 1};
        Storage s = storageOf(*t->elementType, symbols);
        // The arreglo keeps its element's alignment; only the size is multiplied.
        for (std::int64_t d : t->dims) s.size = multiplySizes(s.size, d);
        return s;
    }
    case TY_REGISTRO: {
        const RecordTypeSymbol* record = symbols.lookupRecordType(t->typeName);
        return record != nullptr ? recordStorage(*record) : Storage{t->size, 1};
    }
    default: return {t->size, 1};  // caracter, booleano, cadena: bytes
    }
}

// A {4, 4} field after fields ending at 1 starts at 4 and ends at 8.
std::int64_t storageAfterField(std::int64_t end, const Storage& field) {
    return roundUp(end, field.alignment) + field.size;
}

// With storageEnd 9 and alignment 4 the record takes 12 bytes.
Storage recordStorage(const RecordTypeSymbol& record) {
    return {roundUp(record.storageEnd, record.storageAlignment), record.storageAlignment};
}

bool exceedsStorage(const TypeDescriptor& type, const SymbolTable& symbols) {
    return storageOf(type, symbols).size > kMaxStorage || boundBeyondStorage(type, symbols);
}

std::int64_t leadingInteger(const std::string& lexeme) {
    size_t i = 0;
    while (i < lexeme.size() && (lexeme[i] == ' ' || lexeme[i] == '\t')) ++i;
    bool negative = false;
    if (i < lexeme.size() && (lexeme[i] == '+' || lexeme[i] == '-')) negative = lexeme[i++] == '-';
    std::int64_t value = 0;
    for (; i < lexeme.size() && isDigit(lexeme[i]); ++i) {
        // Digits after the value reaches 2^58 are skipped, so it stays below 2^62 and cannot
        // overflow.
        if (value < (std::int64_t(1) << 58)) value = value * 10 + (lexeme[i] - '0');
    }
    return negative ? -value : value;
}

bool isNonZeroNumber(const std::string& literalText) {
    // The first e or E ends the search, so "0.0E5" is zero while "(-0.5)" is not.
    for (char c : literalText) {
        if (c == 'e' || c == 'E') return false;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

}  // namespace frontend
