#pragma once
// Type descriptors of the source language and their compatibility.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace frontend {

class SymbolTable;
struct RecordTypeSymbol;

enum TypeKind : int {
    TY_ENTERO = 1000,
    TY_REAL = 1001,
    TY_CARACTER = 1002,
    TY_BOOLEANO = 1003,
    TY_CADENA = 1004,
    TY_ARREGLO = 1005,
    TY_REGISTRO = 1006,
    TY_NOMBRADO = 1007,
    TY_ARCHIVO = 1008,
};

enum FileMode : int {
    FILE_ANY = 0,  // only in built-in parameters: any kind of file
    FILE_SECUENCIAL = 100,
    FILE_TIPADO = 101,
};

struct TypeDescriptor {
    // Element types are kept by the symbol table for the whole run and shared by copies.
    using Ref = const TypeDescriptor*;

    int kind = TY_ENTERO;
    // Storage size in bytes: 4 entero/real/archivo, 1 caracter/booleano,
    // length + 1 for a cadena, the whole storage of an arreglo or registro.
    // Kept wide so that large declarations keep their real size.
    std::int64_t size = 0;
    std::string typeName;             // TY_REGISTRO, TY_NOMBRADO: the declared name
    std::vector<std::int64_t> dims;   // TY_ARREGLO: bounds in source order
    Ref elementType = nullptr;        // TY_ARREGLO
    int fileMode = FILE_ANY;          // TY_ARCHIVO
    Ref fileElementType = nullptr;    // TY_ARCHIVO with FILE_TIPADO

    int dimCount() const { return static_cast<int>(dims.size()); }
    bool is(int k) const { return kind == k; }
    bool isNumeric() const { return kind == TY_ENTERO || kind == TY_REAL; }
    bool isTypedFile() const { return kind == TY_ARCHIVO && fileMode == FILE_TIPADO; }

    // Makes this the descriptor simple(kind, size) gives, in place (no text is moved).
    void setSimple(int newKind, std::int64_t newSize) {
        kind = newKind;
        size = newSize;
        typeName.clear();
        dims.clear();
        elementType = nullptr;
        fileMode = FILE_ANY;
        fileElementType = nullptr;
    }

    static TypeDescriptor simple(int kind, std::int64_t size) {
        TypeDescriptor t;
        t.kind = kind;
        t.size = size;
        return t;
    }
    static TypeDescriptor entero() { return simple(TY_ENTERO, 4); }
    static TypeDescriptor real() { return simple(TY_REAL, 4); }
    static TypeDescriptor caracter() { return simple(TY_CARACTER, 1); }
    static TypeDescriptor booleano() { return simple(TY_BOOLEANO, 1); }
    static TypeDescriptor cadena(std::int64_t size) { return simple(TY_CADENA, size); }
};

// For a TY_NOMBRADO descriptor, the definition of its named type (followed until
// another kind is reached); other descriptors are returned as they are.
TypeDescriptor resolveNamedType(const TypeDescriptor& type, const SymbolTable& symbols);
// The same descriptor without a copy: `type` itself or one the symbol table keeps.
const TypeDescriptor& typeDefinition(const TypeDescriptor& type, const SymbolTable& symbols);

// Whether values of the two types fit each other; symmetric, never an error.
bool typesCompatible(const TypeDescriptor& a, const TypeDescriptor& b, const SymbolTable& symbols);

// a * b for sizes: absurd bounds saturate at the largest 32-bit size instead of overflowing.
std::int64_t multiplySizes(std::int64_t a, std::int64_t b);

// The most storage, in bytes, that the variables of the program together, the
// locals of one subprogram together, or one value of a type may take (error 110),
// counted as storageOf lays the values out.
// Every build holds it: a program's static data beyond 2 GB cannot be linked
// (x86-64 small code model) nor loaded by a 32-bit program, and the code and the
// kit need their share below that line.
constexpr std::int64_t kMaxStorage = std::int64_t(1) << 30;

// Bytes that one value takes in the largest layout a build gives it: every
// field at the alignment of its kind (4 for entero and real), a file as a
// 64-bit address, a record rounded up to its alignment. Larger than `size`
// when a record has padding.
struct Storage {
    std::int64_t size = 0;
    std::int64_t alignment = 1;
};
Storage storageOf(const TypeDescriptor& type, const SymbolTable& symbols);

// Where a field of `field` storage ends in a record whose fields end at `end`;
// and the record's storage from where its fields end.
std::int64_t storageAfterField(std::int64_t end, const Storage& field);
Storage recordStorage(const RecordTypeSymbol& record);

// Whether one value of the type takes more than kMaxStorage bytes, or has an
// arreglo bound beyond it (only beside a bound of 0, so the arreglo holds
// nothing; one past the largest entero does not even build in Ada).
bool exceedsStorage(const TypeDescriptor& type, const SymbolTable& symbols);

// The value of a literal's lexeme as the C library reads a decimal integer:
// optional sign, then the leading digits; 0 when there are none.
std::int64_t leadingInteger(const std::string& lexeme);

// Whether the text of a numeric literal, as a back end writes it (with the signs
// and parentheses of a prefix "-", a fraction, an exponent), is a number other
// than 0: a digit other than 0 before the exponent.
bool isNonZeroNumber(const std::string& literalText);

}  // namespace frontend
