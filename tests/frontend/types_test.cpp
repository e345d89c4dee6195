// Types: what fits what (typesCompatible), and what type specifications
// declare, seen through the C++ declarations and copies they produce.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "support/known.h"
#include "frontend/symbols.h"
#include "frontend/types.h"
#include "support/cpp_translation.h"

namespace {

using namespace frontend;

// Element types live as long as the descriptors that point at them.
const TypeDescriptor* kept(const TypeDescriptor& t) {
    // A deque keeps existing elements in place when it grows, so every pointer handed out stays
    // valid for the whole test run. A vector would move them and leave descriptors pointing at
    // freed memory.
    static std::deque<TypeDescriptor> store;
    store.push_back(t);
    return &store.back();
}

// The size is the element size times every bound. For example, {3, 4} of entero gives 4·3·4 = 48,
// and an array of arrays multiplies through the inner array's own size.
TypeDescriptor arrayOf(std::vector<std::int64_t> dims, const TypeDescriptor& element) {
    TypeDescriptor t;
    t.kind = TY_ARREGLO;
    t.dims = std::move(dims);
    t.size = element.size;
    for (auto d : t.dims) t.size *= d;
    t.elementType = kept(element);
    return t;
}
// Records are told apart only by typeName, so every record here gets the same size of 8.
TypeDescriptor record(const std::string& name) {
    TypeDescriptor t = TypeDescriptor::simple(TY_REGISTRO, 8);
    t.typeName = name;
    return t;
}
// When no element is given, fileElementType is left at its default, as sequential and FILE_ANY
// files need.
TypeDescriptor file(int mode, const TypeDescriptor* element = nullptr) {
    TypeDescriptor t = TypeDescriptor::simple(TY_ARCHIVO, 4);
    t.fileMode = mode;
    if (element) t.fileElementType = kept(*element);
    return t;
}
// A named type carries only its name. typesCompatible has to resolve it through the symbol table.
TypeDescriptor named(const std::string& name) {
    TypeDescriptor t = TypeDescriptor::simple(TY_NOMBRADO, 0);
    t.typeName = name;
    return t;
}

// One row: a label for failure output, the two types, and whether they must fit.
struct CompatCase {
    const char* what;
    TypeDescriptor a, b;
    bool compatible;
};

// The table defines Numero as entero and Vector as arreglo[3] de entero. The "named" rows resolve
// through it, in any case ("numero", "VECTOR").
TEST(TypesCompatible, FollowsTheRulesInBothOrders) {
    SymbolTable table;
    auto* tInt = table.create<NamedTypeSymbol>("Numero");
    tInt->type = TypeDescriptor::entero();
    table.insertSymbol("Numero", tInt);
    auto* tArr = table.create<NamedTypeSymbol>("Vector");
    tArr->type = arrayOf({3}, TypeDescriptor::entero());
    table.insertSymbol("Vector", tArr);

    const TypeDescriptor E = TypeDescriptor::entero(), R = TypeDescriptor::real(), C = TypeDescriptor::caracter(),
                         B = TypeDescriptor::booleano();
    // Across the rows, entero mixes with real, cadena lengths are ignored, and caracter matches
    // neither cadena nor entero. Arrays need the same bounds in the same order, with element types
    // checked recursively. Records match by name ignoring case, FILE_ANY fits every file, and
    // typed files fit whatever their elements.
    const CompatCase rows[] = {
        {"entero/real", E, R, true},
        {"entero/entero", E, E, true},
        {"real/real", R, R, true},
        {"cadena lengths differ", TypeDescriptor::cadena(6), TypeDescriptor::cadena(51), true},
        {"caracter/caracter", C, C, true},
        {"caracter/cadena[1]", C, TypeDescriptor::cadena(2), false},
        {"caracter/entero", C, E, false},
        {"booleano/booleano", B, B, true},
        {"booleano/entero", B, E, false},
        {"arrays of numbers", arrayOf({3}, E), arrayOf({3}, R), true},
        {"bounds differ", arrayOf({3}, E), arrayOf({4}, E), false},
        {"bounds swapped", arrayOf({2, 3}, E), arrayOf({3, 2}, E), false},
        {"same bounds", arrayOf({2, 3}, E), arrayOf({2, 3}, E), true},
        {"dimension count differs", arrayOf({3}, E), arrayOf({3, 1}, E), false},
        {"nested arrays", arrayOf({3}, arrayOf({2}, E)), arrayOf({3}, arrayOf({2}, R)), true},
        {"nested bounds differ", arrayOf({3}, arrayOf({2}, E)), arrayOf({3}, arrayOf({3}, E)), false},
        {"array/element", arrayOf({3}, E), E, false},
        {"element kinds differ", arrayOf({3}, C), arrayOf({3}, E), false},
        {"cadena arrays", arrayOf({2}, TypeDescriptor::cadena(10)), arrayOf({2}, TypeDescriptor::cadena(3)), true},
        {"same record any case", record("Persona"), record("PERSONA"), true},
        {"other record", record("Persona"), record("Otra"), false},
        {"record/entero", record("Persona"), E, false},
        {"sequential files", file(FILE_SECUENCIAL), file(FILE_SECUENCIAL), true},
        {"sequential/typed", file(FILE_SECUENCIAL), file(FILE_TIPADO, &E), false},
        {"any/sequential", file(FILE_ANY), file(FILE_SECUENCIAL), true},
        {"any/typed", file(FILE_ANY), file(FILE_TIPADO, &E), true},
        {"typed, elements not compared", file(FILE_TIPADO, &E), file(FILE_TIPADO, &C), true},
        {"file/entero", file(FILE_SECUENCIAL), E, false},
        {"named entero/real", named("Numero"), R, true},
        {"named entero/caracter", named("numero"), C, false},
        {"named array/array", named("Vector"), arrayOf({3}, R), true},
        {"named array/other bound", named("VECTOR"), arrayOf({4}, E), false},
    };
    // Each row is run with the arguments both ways round, so any asymmetry in typesCompatible
    // fails as "(swapped)".
    for (const CompatCase& row : rows) {
        EXPECT_EQ(typesCompatible(row.a, row.b, table), row.compatible) << row.what;
        EXPECT_EQ(typesCompatible(row.b, row.a, table), row.compatible) << row.what << " (swapped)";
    }
}

struct DeclCase {
    // The test appends "inicio\nfin\n", so source holds only declarations.
    const char* source;    // declarations; a main block is appended
    const char* expected;  // the C++ declarations, or the error line
    // When set, it names a known case that skipKnown may skip, with the note as the skip message.
    const char* known = nullptr;
};
// gtest calls this to print a failing parameter, so failures show the source rather than the
// struct's raw bytes.
void PrintTo(const DeclCase& c, std::ostream* os) { *os << c.source; }

class TypeSpecifications : public testing::TestWithParam<DeclCase> {};

TEST_P(TypeSpecifications, DeclareTheirCppTypes) {
    const DeclCase& c = GetParam();
    if (testsupport::skipKnown(c.known)) GTEST_SKIP() << c.known;
    // Declarations and errors come back as one string, so a case expecting C++ fails if the source
    // raises an error, and the reverse.
    EXPECT_EQ(testsupport::declarationsOrError(std::string(c.source) + "inicio\nfin\n"), c.expected);
}

// A cadena[n] takes n + 1 chars, and arrays of cadena gain that as their last dimension. A
// sequential file declares FILE* and a typed file int. Error lines count from 0, as the
// "\n\nPersona p" case shows with Linea=2. A type must be declared before its first use, and a
// record cannot name itself among its own fields.
INSTANTIATE_TEST_SUITE_P(Types, TypeSpecifications, testing::Values(
    DeclCase{"entero a\nreal b\ncaracter c\nbooleano d\n", "int a;\nfloat b;\nchar c;\nbool d;\n"},
    DeclCase{"cadena[20] s\n", "char s[21];\n"},
    DeclCase{"cadena[1E5] s\n", "char s[2];\n"},  // the length is the lexeme's leading digits
    DeclCase{"arreglo[3, 4] de entero m\n", "int m[3][4];\n"},
    DeclCase{"arreglo[2] de cadena[9] v\n", "char v[2][10];\n"},
    DeclCase{"arreglo[3, x] de entero m\n", "int m[3][0];\n"},  // a later bound is not checked
    DeclCase{"arreglo[2] de arreglo[3] de real m\n", "float m[2][3];\n"},
    DeclCase{"arreglo[3, 4] de cadena[9] m\n", "char m[3][4][10];\n"},
    DeclCase{"tipo S es archivo secuencial\ntipo T es archivo de entero\nS f\nT g\n", "FILE* f;\nint g;\n"},
    DeclCase{"tipo Nombre es cadena[5]\ntipo Lista es arreglo[3] de Nombre\nLista l\n", "char l[3][6];\n"},
    DeclCase{"registro Punto\nreal x, z\nfin registro\narreglo[2] de Punto p\n",
             "struct Punto {\n\tfloat x, z;\n};\nPunto p[2];\n"},
    DeclCase{"procedimiento p(archivo de entero f, archivo secuencial g)\ninicio\nfin\n",
             "void p(int f, FILE* g) {\n}\n\n"},
    // errors of type specifications, with the line where they are found
    DeclCase{"entero a\ncadena 5 s\n", "Error: 6, Linea=1, Se esperaba '['"},
    DeclCase{"arreglo 5 de entero v\n", "Error: 6, Linea=0, Se esperaba '['"},
    DeclCase{"cadena[x] s\n", "Error: 7, Linea=0, Se esperaba un valor entero"},
    DeclCase{"cadena[2.5] s\n", "Error: 7, Linea=0, Se esperaba un valor entero"},
    DeclCase{"arreglo[n] de entero v\n", "Error: 7, Linea=0, Se esperaba un valor entero"},
    DeclCase{"cadena[5 s\n", "Error: 8, Linea=0, Se esperaba ']'"},
    DeclCase{"arreglo[3 de entero v\n", "Error: 8, Linea=0, Se esperaba ']'"},
    DeclCase{"arreglo[3] entero v\n", "Error: 9, Linea=0, Se esperaba la palabra 'de'"},
    DeclCase{"tipo F es archivo\n", "Error: 10, Linea=1, Se esperaba la palabra 'de' o 'secuancial'"},
    DeclCase{"tipo F es archivo de\n", "Error: 12, Linea=1, Se esperaba un tipo de datos"},
    DeclCase{"\n\nPersona p\n", "Error: 11, Linea=2, El tipo de datos Persona no ha sido definido"},
    DeclCase{"T x\ntipo T es entero\n", "Error: 11, Linea=0, El tipo de datos T no ha sido definido"},
    DeclCase{"registro R\nR siguiente\nfin registro\n", "Error: 11, Linea=1, El tipo de datos R no ha sido definido"},
    DeclCase{"tipo T es 5\n", "Error: 12, Linea=0, Se esperaba un tipo de datos"},
    DeclCase{"procedimiento p(var 5 x)\ninicio\nfin\n", "Error: 12, Linea=0, Se esperaba un tipo de datos"}));

// Sizes show where whole values are copied: an array assignment copies the target's size.
TEST(TypeSizes, ArrayCopiesUseTheDeclaredSize) {
    // 3·4 enteros of 4 bytes give 48, and two cadena[9] of 10 bytes each give 20. Five booleanos
    // of 1 byte give 5, two H records of a char padded before an int give 2·8 = 16, and three
    // reals give 12.
    const std::pair<const char*, const char*> rows[] = {
        {"arreglo[3, 4] de entero m, n\ninicio\nm <- n\nfin\n", "\tmemmove(m, n, 48);\n"},
        {"arreglo[2] de cadena[9] v, w\ninicio\nv <- w\nfin\n", "\tmemmove(v, w, 20);\n"},
        {"arreglo[5] de booleano v, w\ninicio\nv <- w\nfin\n", "\tmemmove(v, w, 5);\n"},
        // records occupy their C++ size, padding included
        {"registro H\ncaracter c\nentero n\nfin registro\narreglo[2] de H v, w\ninicio\nv <- w\nfin\n",
         "\tmemmove(v, w, 16);\n"},
        {"tipo T es arreglo[3] de real\nT a\narreglo[3] de real b\ninicio\na <- b\nfin\n", "\tmemmove(a, b, 12);\n"},
    };
    // mainBodyOrError returns only the main block's C++ body, or the error line when translation
    // fails.
    for (const auto& [source, body] : rows) EXPECT_EQ(testsupport::mainBodyOrError(source), body) << source;
}

// A tipo name stands for a copy of its type: values of it mix like the type written out.
TEST(TypeSizes, NamedTypesFitTheirDefinitions) {
    // A name declared as entero takes a real with an (int) cast and its own type without one. An
    // array type with bound 3 rejects an array of 4. Records with identical fields but different
    // names are incompatible, while two values of the same record type assign. In both error rows
    // the reported line is the one after the failing assignment.
    const std::pair<const char*, const char*> rows[] = {
        {"tipo N es entero\nN x\nreal r\ninicio\nx <- r\nfin\n", "\tx = (int)r;\n"},
        {"tipo N es entero\nN x, z\ninicio\nx <- z\nfin\n", "\tx = z;\n"},
        {"tipo T es arreglo[3] de entero\nT a\narreglo[4] de entero b\ninicio\na <- b\nfin\n",
         "Error: 35, Linea=5, Tipo de datos imcompatibles en asignaci\xf3n"},
        {"registro R\nentero a\nfin registro\nregistro S\nentero a\nfin registro\nR r1, r2\nS s1\ninicio\nr1 <- r2\n"
         "r1 <- s1\nfin\n",
         "Error: 35, Linea=11, Tipo de datos imcompatibles en asignaci\xf3n"},
    };
    // As above, each row's source is streamed into its failure message.
    for (const auto& [source, body] : rows) EXPECT_EQ(testsupport::mainBodyOrError(source), body) << source;
}

}  // namespace
